trace-saves
# The session the save-kill test runs (save_kill_test.cpp beside it) in "Scene 01": the game
# earns and spends through its wallet and buys and wears skins in its shop, each change written
# through the save store, while it is killed at random moments (up to its 200th save). It plays
# on whatever the kills before left: consent given or not, skins owned or not. `trace-saves`
# stays first, so the test sees every value just before it is written.
frames 2
call Consent ConsentForm ConsentButton
frames 2
# Round 1 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 2 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 3 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 4 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 5 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 6 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 7 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 8 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 9 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 10 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 11 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 12 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 13 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 14 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 15 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 16 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 17 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Round 18 of earning, buying and wearing.
call #MoneyUI MoneyControl AddMoney 3
frames 1
call #MoneyUI MoneyControl AddMoney 337
frames 1
call #MoneyUI MoneyControl AddMoney 4
call #MoneyUI MoneyControl AddMoney 2500
frames 1
tap Shop
frames 2
tap Crimson
frames 2
call #MoneyUI MoneyControl AddMoney 1
tap Shadow
frames 2
call #MoneyUI MoneyControl ReduceMoney 250
call #MoneyUI MoneyControl AddMoney 2
frames 1
tap Classic
frames 2
call #MoneyUI MoneyControl AddMoney 361
tap Crimson
frames 2
call #MoneyUI MoneyControl ReduceMoney 2990
frames 1
call #MoneyUI MoneyControl AddMoney 3
tap Home
frames 2
# Playing on until the test's kill comes.
seconds 120
