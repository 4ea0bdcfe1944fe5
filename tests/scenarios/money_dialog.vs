# scene: arena_street.json
# A spend larger than the balance is refused: the not-enough-money dialog shows for one second
# and nothing else changes. A spend of the whole balance pays.
frames 2
expect Canvas/MoneyDialog inactive
call #MoneyUI MoneyControl ReduceMoney 991
frames 1
expect Canvas/MoneyDialog active
expect #MoneyUI Text text == 990
expect-save money missing
seconds 0.95
expect Canvas/MoneyDialog active
seconds 0.1
expect Canvas/MoneyDialog inactive
expect #MoneyUI Text text == 990
expect-save money missing
call #MoneyUI MoneyControl ReduceMoney 990
frames 1
expect Canvas/MoneyDialog inactive
expect #MoneyUI Text text == 0
expect-save money == 0
