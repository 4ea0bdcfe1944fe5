// The main menu's panels, its start button, the ads package it starts, and the share sheet it
// sends through the Java bridge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game_world.h"
#include "game/menus/main_ui_controller.h"
#include "platform/ads/ads.h"
#include "platform/android/recording_bridge.h"
#include "platform/android/share_sequence.h"
#include "platform/audio/audio_listener.h"

namespace vorn {
namespace {

// Presses the main menu's buttons by calling the controller's methods and checks which panels are
// visible afterwards. SetUp puts the controller and an audio listener on one object and hands the
// controller four empty panels, of which only Title starts visible. For the share tests recorder()
// replaces the Java bridge with one that notes its calls, and the notes are read after a frame has
// run, because the share goes out at the frame's end.
class MainMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& menu = g.world.createObject("Menu");
    listener = &menu.addComponent<AudioListener>();
    controller = &menu.addComponent<MainUIController>();
    controller->title = &panel("Title", true);
    controller->ShopUIcontrol = &panel("Shop", false);
    controller->RewardsScreen = &panel("Rewards", false);
    controller->LoadingScreen = &panel("Loading", false);
  }
  GameObject& panel(const char* name, bool shown) {
    GameObject& p = g.world.createObject(name);
    p.setActive(shown);
    return p;
  }
  // Lists the visible panels in a fixed order, whatever the order of the presses, so one string
  // can be compared; an empty string means that none is visible.
  std::string shown() {
    std::string out;
    for (const char* p : {"Title", "Shop", "Rewards", "Loading"})
      if (g.find(p).activeSelf()) out += std::string(out.empty() ? "" : " ") + p;
    return out;
  }
  // Call this before share_btn(), or the share goes to the bridge that was there before. The
  // service keeps the recorder alive, so the returned reference must not be used once another
  // bridge has been put in its place.
  RecordingBridge& recorder() {
    auto r = std::make_shared<RecordingBridge>(testing::androidLikeRecorder());
    g.world.service<JavaBridgeService>()->bridge = r;
    return *r;
  }

  testing::GameWorld g{false};
  MainUIController* controller = nullptr;
  AudioListener* listener = nullptr;
};

TEST_F(MainMenu, ButtonsSwitchPanelsAsTheirNamesSay) {
  // The buttons by name (a table of member pointers trips GCC's vptr sanitizer).
  auto press = [this](const std::string& button) {
    if (button == "Shop") controller->Shop_BTN();
    else if (button == "Home") controller->Home_BTN();
    else if (button == "GetCoins") controller->GetCoins_BTN();
    else if (button == "CloseAll") controller->CloseAll();
    else FAIL() << "no button " << button;
  };
  struct Case {
    std::vector<std::string> presses;
    const char* shown;
  } cases[] = {
      {{"Shop"}, "Shop"},
      {{"Shop", "Home"}, "Title"},
      {{"Shop", "GetCoins"}, "Shop Rewards"},
      {{"GetCoins", "Shop"}, "Shop"},
      {{"GetCoins", "CloseAll"}, ""},
  };
  for (const Case& c : cases) {
    // All cases run in one world, so Home first brings the menu back to Title. From there Shop and
    // then GetCoins end as "Shop Rewards", since GetCoins opens its panel over the shop, while
    // GetCoins and then Shop leave only "Shop".
    press("Home");
    for (const std::string& button : c.presses) press(button);
    EXPECT_EQ(shown(), c.shown) << ::testing::PrintToString(c.presses);
  }
}

TEST_F(MainMenu, StartShowsTheLoadingScreenAndStopsTheMenusEarsAndTheMenuStartsTheAds) {
  EXPECT_FALSE(Ads::get(g.world).initialised());
  g.frames(1);
  EXPECT_TRUE(Ads::get(g.world).initialised()) << "before the menu's first frame";
  controller->Start_BTN();
  EXPECT_EQ(shown(), "Title Loading");
  EXPECT_FALSE(listener->enabled());
}

TEST_F(MainMenu, ShareSendsTheMessageAndTheLinkThroughTheShareSheetAtTheEndOfTheFrame) {
  RecordingBridge& r = recorder();
  g.frames(1);
  controller->share_btn();
  EXPECT_TRUE(r.calls().empty()) << "not before the end of the frame";
  g.frames(1);
  const std::string subject = "Hey I am playing this awesome new game called Vorn Game,do give it try and enjoy \n";
  ASSERT_EQ(subject.size(), 82u);
  EXPECT_EQ(r.lines(), testing::shareLines(subject, "https://play.google.com/store/apps/details?id="));
}

TEST_F(MainMenu, TwoPressesInAFrameShareTwiceAndAFailingBridgeEndsTheShareAndTheGameGoesOn) {
  RecordingBridge& r = recorder();
  g.frames(1);
  controller->share_btn();
  controller->share_btn();
  g.frames(1);
  // One share makes 14 bridge calls, so two presses in the same frame make 28; fewer would mean
  // that the presses were merged.
  EXPECT_EQ(r.calls().size(), 28u) << "two whole share requests";
  // Off Android the bridge fails at its first call: the share ends there.
  g.world.service<JavaBridgeService>()->bridge = makePlatformBridge();
  controller->share_btn();
  g.frames(2);
  EXPECT_EQ(shown(), "Title");
  bool said = false;
  for (const std::string& l : Log::lines()) said |= l.find("Java bridge: not available") != std::string::npos;
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace vorn
