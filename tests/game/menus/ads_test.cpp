// The game's side of ads: interstitials on every fifth counted event, the reward dialog with its
// video and its pay, and the consent panel.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/game_world.h"
#include "game/menus/ad_controller.h"
#include "game/menus/consent_form.h"
#include "game/menus/reward_ad_script.h"
#include "game/progress/money_control.h"
#include "platform/ads/ads.h"
#include "platform/save/save_store.h"
#include "platform/ui/text.h"

namespace vorn {
namespace {

// Plays the game's ad code against a house network whose supply of ads the tests switch on and off
// by hand. They call the button and callback methods directly, step frames so that the components
// can react, and then read the package's counters, the log, the labels and the store. RewardDialog
// adds a money label and a dialog to the same world. The ads package has to be started before an
// ad can be expected; in the last test the consent panel does that.
class AdsGame : public ::testing::Test {
 protected:
  Ads& ads() { return Ads::get(g.world); }
  HouseNetwork& house() { return *ads().house(); }
  bool logged(const std::string& text) {
    for (const std::string& l : Log::lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  testing::GameWorld g{false};
};

TEST_F(AdsGame, EveryFifthCountedEventOffersOneInterstitialAndAnOfferWithNoneReadyIsDropped) {
  auto& pacing = g.world.createObject("Menu").addComponent<AdController>();
  ads().initialise();
  g.frames(1);
  auto shown = [&] { return ads().interstitialsShown(); };
  for (int call = 1; call <= 4; ++call) pacing.adsCounter();
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(pacing.adsCount, 4);
  pacing.adsCounter();  // the fifth, with nothing ready
  EXPECT_EQ(shown(), 0);
  EXPECT_FALSE(pacing.show_ad) << "dropped, not carried over";
  // An ad becomes ready only between the fifth and the sixth call. Had the dropped offer been
  // kept, the sixth call would show it; instead the next offer comes at the tenth.
  house().setFill(AdKind::Interstitial, true);
  pacing.adsCounter();  // the sixth, with one ready
  EXPECT_EQ(shown(), 0);
  for (int call = 7; call <= 9; ++call) pacing.adsCounter();
  EXPECT_EQ(shown(), 0);
  pacing.adsCounter();  // the tenth
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(ads().covering());
  ads().pressClose();
  g.frames(1);
  EXPECT_TRUE(logged("Interstitial closed from: House Ads -> Resume Game "));
}

class RewardDialog : public AdsGame {
 protected:
  // The wallet starts at 1200, which balance() reads back from the label with std::stoi, so the
  // label must hold a plain number. The TextBox exists before the script is added, and the one
  // frame lets the components run before a test presses OK.
  void SetUp() override {
    GameObject& wallet = g.world.createObject("Money");
    wallet.setTag("MoneyUI");
    wallet.addComponent<Text>().text = "1200";
    wallet.addComponent<MoneyControl>();
    dialog = &g.world.createObject("Rewards");
    g.world.createObject("TextBox", &dialog->transform()).addComponent<Text>().text = "Watch to earn";
    reward = &dialog->addComponent<RewardAdScript>();
    ads().initialise();
    g.frames(1);
  }
  std::string status() { return g.find("Rewards/TextBox").getComponent<Text>()->text; }
  int balance() { return std::stoi(g.find("Money").getComponent<Text>()->text); }

  GameObject* dialog = nullptr;
  RewardAdScript* reward = nullptr;
};

TEST_F(RewardDialog, WithAVideoReadyOkHidesTheDialogAndStartsItAtOnce) {
  house().setFill(AdKind::Rewarded, true);
  reward->ok_btn();
  g.frames(1);
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_EQ(status(), "An Ad will be Shown for Reward");
  EXPECT_TRUE(ads().covering());
  EXPECT_EQ(ads().rewardedShown(), 1);
}

TEST_F(RewardDialog, ItSaysLoadingUntilAVideoIsReadyAndCancelKeepsTheRequest) {
  EXPECT_EQ(status(), "Watch to earn");
  reward->ok_btn();
  g.frames(3);
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_EQ(status(), "Loading Ads ...");
  reward->cancel_btn();
  EXPECT_FALSE(dialog->activeSelf());
  g.frames(2);
  house().setFill(AdKind::Rewarded, true);
  g.frames(2);
  EXPECT_EQ(ads().rewardedShown(), 0) << "nothing while the dialog is hidden";
  // The video is taken away before the dialog returns; left ready, it could start in the next
  // frame and the wait could not be seen.
  house().setFill(AdKind::Rewarded, false);
  dialog->setActive(true);  // shown again: straight back to waiting, no second OK
  g.frames(1);
  EXPECT_EQ(status(), "Loading Ads ...");
  house().setFill(AdKind::Rewarded, true);
  g.frames(1);
  EXPECT_EQ(ads().rewardedShown(), 1);
  EXPECT_FALSE(dialog->activeSelf());
}

TEST_F(RewardDialog, AWatchedVideoPays300To399AndOneClosedEarlyPaysNothing) {
  house().setFill(AdKind::Rewarded, true);
  // Closed early: logged, not paid.
  reward->ok_btn();
  g.frames(1);
  ads().pressClose();
  g.frames(1);
  EXPECT_TRUE(logged("Closed rewarded from: House Ads -> Completed False"));
  EXPECT_TRUE(logged("Reward Not Completed"));
  EXPECT_EQ(balance(), 1200);
  // Watched to the end, many times over: every pay within 300..399, into the label and the store.
  std::set<int> pays;
  // Calling the callback directly skips the video, so 400 pays need no frames. The pay is the rise
  // of the label over its value before the call, since the balance keeps growing. An even draw
  // from 100 amounts would give about 98 different ones in 400 tries, well above the 50 asked for.
  for (int i = 0; i < 400; ++i) {
    int before = balance();
    reward->CompleteMethod(true, "House Ads");
    pays.insert(balance() - before);
  }
  EXPECT_GE(*pays.begin(), 300);
  EXPECT_LE(*pays.rbegin(), 399);
  EXPECT_GT(pays.size(), 50u) << "spread over the range";
  EXPECT_EQ(SaveStore::get(g.world).loadText("money"), std::to_string(balance()));
  // The earlier OK hid the dialog, so it is shown again before the run that ends with a completed
  // video.
  dialog->setActive(true);
  reward->ok_btn();
  g.frames(1);
  house().completeShowing();
  g.frames(1);
  EXPECT_TRUE(logged("Closed rewarded from: House Ads -> Completed True"));
}

TEST_F(AdsGame, TheConsentPanelAsksUntilAcceptedOnceAndTheNetworksLearnTheAnswer) {
  g.world.registerScene("Launch", [](World& w) { w.createObject("Consent").addComponent<ConsentForm>(); });
  ASSERT_TRUE(g.world.loadSceneNow("Launch"));
  ads().initialise();  // the menu may start the package first
  g.frames(1);
  EXPECT_TRUE(g.find("Consent").activeSelf());
  EXPECT_FALSE(house().privacy().readsDeviceId()) << "no identifier before the answer";
  EXPECT_FALSE(house().requestPrivacy(AdKind::Interstitial).personalisedAds());
  g.find("Consent").getComponent<ConsentForm>()->ConsentButton();
  EXPECT_FALSE(g.find("Consent").activeSelf());
  EXPECT_TRUE(ads().userConsentSet());
  EXPECT_EQ(ads().privacy().ccpaConsent, true);
  EXPECT_TRUE(house().privacy().readsDeviceId()) << "passed on at once";
  // The second load builds a new ConsentForm in the same world, so it can know the answer only
  // from what outlived the first scene.
  ASSERT_TRUE(g.world.loadSceneNow("Launch"));  // a later launch
  g.frames(1);
  EXPECT_FALSE(g.find("Consent").activeSelf()) << "hidden in the first frame";
}

TEST_F(AdsGame, WithConsentAlreadyGivenThePanelStartsThePackageItself) {
  ads().setUserConsent(true);
  g.world.createObject("Consent").addComponent<ConsentForm>();
  g.frames(1);
  EXPECT_FALSE(g.find("Consent").activeSelf());
  EXPECT_TRUE(ads().initialised());
}

}  // namespace
}  // namespace vorn
