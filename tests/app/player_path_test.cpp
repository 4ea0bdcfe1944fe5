// End to end, as a player goes: the real binary launched twice on one save folder. The first
// launch asks for consent, earns coins with a video, buys a skin in the shop, plays with it on,
// and falls off the world, which restarts the game; the second launch asks nothing and plays with
// the skin still on and the money as it was. And a saved "tick" that names no shop item leaves
// the hero in his own look.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/run_vorn.h"
#include "platform/save/save_store.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

constexpr const char* kItems = "MainMenu/MenuCanvas/ShopUI/Characters/";

struct Saves {
  Saves() : dir(fs::temp_directory_path() / ("vorn_player_path_" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Saves() { fs::remove_all(dir); }
  // Runs a launch of the game on this folder with `script`; the exit code and what it said.
  test::RunResult launch(const std::string& name, const std::string& script) {
    fs::path file = dir / (name + ".vs");
    std::ofstream(file) << script;
    return test::runVorn("--headless --seed 11 --save-dir '" + (dir / "saves").string() + "' --script '" +
                         file.string() + "'");
  }
  fs::path dir;
};

TEST(PlayerPath, ConsentShopBuyPlayRestartAndTheSkinIsStillWorn) {
  Saves saves;
  const std::string items = kItems;
  test::RunResult first = saves.launch("first", std::string() +
                                                    "frames 1\n"
                                                    "expect Consent active\n"
                                                    "tap Accept\n"
                                                    "frames 2\n"
                                                    "expect Consent inactive\n"
                                                    // 990 to start with: a video first, then the suit.
                                                    "tap GetCoins\n"
                                                    "frames 2\n"
                                                    "ads rewarded on\n"
                                                    "tap OK\n"
                                                    "frames 3\n"
                                                    "expect-ad on-screen\n"
                                                    "ads complete\n"
                                                    "frames 2\n"
                                                    "expect #MoneyUI Text text >= 1290\n"
                                                    "tap Shop\n"
                                                    "frames 2\n"
                                                    "tap Crimson\n"
                                                    "frames 2\n"
                                                    "expect " +
                                                    items +
                                                    "Crimson/Wearing active\n"
                                                    "expect #MoneyUI Text text < 390\n"
                                                    "tap Home\n"
                                                    "frames 2\n"
                                                    "tap Start\n"
                                                    "seconds 1.3\n"
                                                    "expect Player active\n"
                                                    "expect Player/PlayerData/CrimsonModel active\n"
                                                    "expect Player/PlayerData/HeroModel missing\n"
                                                    "joystick 0 1\n"
                                                    "seconds 0.5\n"
                                                    "joystick release\n"
                                                    // Off the world: the game starts over at its menu.
                                                    "place Player 0 -40 40\n"
                                                    "frames 3\n"
                                                    "expect MainMenu active\n"
                                                    "expect Player inactive\n"
                                                    "expect Consent inactive\n");
  ASSERT_EQ(first.code, 0) << first.err;

  test::RunResult second = saves.launch("second",
                                        "frames 1\n"
                                        "expect Consent inactive\n"
                                        "expect #MoneyUI Text text < 390\n"
                                        "expect #MoneyUI Text text >= 290\n"
                                        "tap Start\n"
                                        "seconds 1.3\n"
                                        "expect Player active\n"
                                        "expect Player/PlayerData/CrimsonModel active\n"
                                        "expect Player/PlayerData/HeroModel missing\n"
                                        "tap SettingsButton\n"
                                        "frames 2\n"
                                        "tap Settings/SettingsDialog/Panel/MainMenu\n"
                                        "seconds 1.1\n"
                                        "tap Shop\n"
                                        "frames 2\n"
                                        "expect " +
                                            items +
                                            "Crimson/Wearing active\n"
                                            "expect " +
                                            items + "Classic/NotBought active\n");
  EXPECT_EQ(second.code, 0) << second.err;
}

TEST(PlayerPath, ASavedTickNamingNoItemPlaysTheScenesOwnCharacter) {
  Saves saves;
  {
    SaveStore store;
    store.open(saves.dir / "saves");
    ASSERT_TRUE(store.saveBool("Crimson", true));
    ASSERT_TRUE(store.saveText("tick", "Nobody"));
  }
  test::RunResult r = saves.launch("tick",
                                   "frames 1\n"
                                   "tap Accept\n"
                                   "frames 2\n"
                                   "tap Start\n"
                                   "seconds 1.3\n"
                                   "expect Player/PlayerData/HeroModel active\n"
                                   "expect Player/PlayerData/CrimsonModel missing\n"
                                   "expect " +
                                       std::string(kItems) + "Crimson CharacterBuying Is_Already_Owned == true\n");
  EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
}  // namespace vorn
