// What the game relies on from each operation of the ads package, against the house network.
// Operations of the same shape (the two kinds of ad, the two consent answers) share one table.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/ads/ads_fixture.h"

namespace vorn {
namespace {

using testing::AdsTest;

// One kind of full-screen ad, as the game reaches it.
struct AdKindCase {
  const char* name;
  AdKind kind;
  // Plain function pointers are enough because the lambdas in the table capture nothing.
  bool (*available)(Ads&);
  // Shows one, recording each callback as "<advertiser>" or "<advertiser> completed|not completed".
  void (*show)(Ads&, std::vector<std::string>&);
};

// Each row hides the different callback signatures of the two kinds, so the tests below can run
// one body over both.
const AdKindCase kAdKinds[] = {
    {"interstitial", AdKind::Interstitial, [](Ads& a) { return a.interstitialAvailable(); },
     [](Ads& a, std::vector<std::string>& out) {
       // The callback holds the list by reference and runs in a later frame, so the caller's
       // vector must live until then.
       a.showInterstitial([&out](std::string advertiser) { out.push_back(advertiser); });
     }},
    {"rewarded video", AdKind::Rewarded, [](Ads& a) { return a.rewardedVideoAvailable(); },
     [](Ads& a, std::vector<std::string>& out) {
       a.showRewardedVideo([&out](bool completed, std::string advertiser) {
         out.push_back(advertiser + (completed ? " completed" : " not completed"));
       });
     }},
};

// Lets one test run many table rows, each from a clean start, since SetUp by itself runs once per
// test and not once per row.
class AdsRows : public AdsTest {
 protected:
  // A first launch on an empty save folder.
  void fresh() {
    // The old launch goes first, so its world and store are destroyed before the folder under them
    // is emptied. SetUp then builds a new launch there.
    launch.reset();
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    SetUp();
  }
  // The other kind never gets in the way of the one under test.
  void onlyKind(AdKind kind) {
    // The setting belongs to the current launch's network, so this has to come after fresh(),
    // which replaces it.
    house().setFill(kind == AdKind::Interstitial ? AdKind::Rewarded : AdKind::Interstitial, false);
  }
};

TEST_F(AdsRows, AvailableOnlyWhileSomeNetworkHasOneReady) {
  for (const AdKindCase& c : kAdKinds) {
    SCOPED_TRACE(c.name);
    fresh();
    onlyKind(c.kind);
    EXPECT_FALSE(c.available(ads())) << "before initialise";
    ads().initialise();
    EXPECT_FALSE(c.available(ads())) << "still loading";
    // The fixture sets loading to 1 second; 1.1 seconds is 66 frames of a sixtieth, just past it.
    seconds(1.1f);
    EXPECT_TRUE(c.available(ads())) << "loaded";
    EXPECT_TRUE(c.available(ads())) << "asking does not use it up";
    std::vector<std::string> calls;
    c.show(ads(), calls);
    EXPECT_FALSE(c.available(ads())) << "on screen";
    ads().pressClose();
    // One frame is far less than the 1 second of loading, so the next ad cannot be ready yet.
    frames(1);
    EXPECT_FALSE(c.available(ads())) << "reloading after the show";
    seconds(1.1f);
    EXPECT_TRUE(c.available(ads())) << "reloaded";
    // Turning the fill off takes effect at once, even for an ad that was already loaded.
    house().setFill(c.kind, false);
    EXPECT_FALSE(c.available(ads())) << "no network has one";
  }
}

TEST_F(AdsRows, ShowWithNothingReadyReturnsAndNeverCallsBackEvenOnceOneLoads) {
  for (const AdKindCase& c : kAdKinds) {
    SCOPED_TRACE(c.name);
    fresh();
    onlyKind(c.kind);
    // One list collects from both refused shows, so a late callback from either would be seen.
    std::vector<std::string> calls;
    c.show(ads(), calls);  // not initialised
    ads().initialise();
    c.show(ads(), calls);  // loading
    EXPECT_FALSE(ads().covering());
    seconds(1.1f);
    ASSERT_TRUE(c.available(ads()));
    EXPECT_FALSE(ads().covering()) << "a refused show is not kept for later";
    // Ten more seconds leave time for a show or callback that was wrongly queued to come out.
    seconds(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ads().pendingCallbacks(), 0u);
    EXPECT_EQ(ads().interstitialsShown() + ads().rewardedShown(), 0);
  }
}

TEST_F(AdsRows, ShowCoversTheGameAndCallsBackOnceWithTheAdvertiserAtTheNextFrameStart) {
  struct Ending {
    const char* name;
    float watchSeconds;
    const char* rewardedResult;  // what a rewarded video reports for this ending
  };
  // The fixture's rewarded video lasts 5 seconds. Zero seconds steps no frame at all, and 5.1
  // seconds is 306 frames, just past the end.
  const Ending endings[] = {{"closed at once", 0, " not completed"},
                            {"closed after its end", 5.1f, " completed"}};
  for (const AdKindCase& c : kAdKinds) {
    for (const Ending& e : endings) {
      SCOPED_TRACE(std::string(c.name) + ", " + e.name);
      fresh();
      onlyKind(c.kind);
      initialiseAndLoad();
      std::vector<std::string> calls;
      c.show(ads(), calls);
      ASSERT_TRUE(ads().covering());
      EXPECT_EQ(ads().overlay()->kind, c.kind);
      EXPECT_EQ(ads().overlay()->advertiser, HouseNetwork::kName);
      // The world is still stepped while the ad covers it, so an unchanged count shows that the
      // game was held, not that nothing ran.
      uint64_t frame = launch->world.time().frameCount;
      seconds(e.watchSeconds);
      EXPECT_EQ(launch->world.time().frameCount, frame) << "the game does not advance under an ad";
      ads().pressClose();
      EXPECT_FALSE(ads().covering());
      EXPECT_TRUE(calls.empty()) << "not from inside the close";
      frames(1);
      std::string expected = HouseNetwork::kName;
      // An interstitial reports just the advertiser, so both endings expect the same text from it.
      if (c.kind == AdKind::Rewarded) expected += e.rewardedResult;
      EXPECT_EQ(calls, std::vector<std::string>{expected});
      // Three seconds also cover the reload of the next ad, which must not repeat the callback.
      seconds(3);
      EXPECT_EQ(calls.size(), 1u) << "exactly once";
    }
  }
}

// One of the two consent answers, as the game sets it.
struct ConsentCase {
  const char* name;
  void (*set)(Ads&, bool);
  // A pointer to member, so the same test can read either answer from the network's privacy or
  // from the package's own. An empty optional means not answered.
  std::optional<bool> AdPrivacy::*answer;
  bool countsAsUserConsent;  // what `user consent set` answers once only this one is given
};

const ConsentCase kConsents[] = {
    {"user consent", [](Ads& a, bool v) { a.setUserConsent(v); }, &AdPrivacy::userConsent, true},
    {"CCPA consent", [](Ads& a, bool v) { a.setCCPAConsent(v); }, &AdPrivacy::ccpaConsent, false},
};

TEST_F(AdsRows, ConsentAnswersSurviveARestartAndReachEveryNetworkAtOnceAfterInitialise) {
  for (const ConsentCase& c : kConsents) {
    for (bool accept : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (accept ? " accepted" : " refused"));
      // Needed for each of the four combinations, because an answer saved by the previous one
      // would make the checks for "not answered" fail.
      fresh();
      EXPECT_FALSE(ads().userConsentSet());
      ads().initialise();
      EXPECT_EQ(house().privacy().*c.answer, std::nullopt) << "nothing answered yet";
      // The opposite answer goes first, so a package that kept the first answer would fail for
      // both accept and refuse.
      c.set(ads(), !accept);
      c.set(ads(), accept);  // the last answer counts
      EXPECT_EQ(house().privacy().*c.answer, accept) << "reaches the network without a frame";
      EXPECT_EQ(ads().userConsentSet(), c.countsAsUserConsent);
      EXPECT_TRUE(SaveStore::get(launch->world).entries().empty()) << "not among the game's keys";

      // Keeps the folder, unlike fresh(), so whatever the new launch knows was read from the saved
      // files.
      restart();
      EXPECT_EQ(ads().userConsentSet(), c.countsAsUserConsent);
      EXPECT_EQ(ads().privacy().*c.answer, accept);
      // The stored answer is already readable from the package, though the network has not
      // started; it gets the answer at initialise.
      EXPECT_FALSE(house().started());
      ads().initialise();
      EXPECT_EQ(house().privacy().*c.answer, accept) << "a later launch starts with the stored answer";
    }
  }
}

TEST_F(AdsRows, UntilTheUserAnswersTheNetworksRunLimited) {
  // Given before initialise, so the network starts with this answer already there and still has to
  // run limited.
  ads().setCCPAConsent(true);  // CCPA alone does not lift it
  ads().initialise();
  EXPECT_TRUE(house().privacy().limited());
  EXPECT_FALSE(house().privacy().personalisedAds());
  EXPECT_FALSE(house().privacy().readsDeviceId());
  // Limited depends on whether the user has answered, not on what was said. A refusal lifts it,
  // while personalised ads and the device id stay off until consent is given.
  ads().setUserConsent(false);
  EXPECT_FALSE(house().privacy().limited()) << "answered, though refused";
  EXPECT_FALSE(house().privacy().personalisedAds());
  EXPECT_FALSE(house().privacy().readsDeviceId());
  ads().setUserConsent(true);
  EXPECT_TRUE(house().privacy().personalisedAds());
  EXPECT_TRUE(house().privacy().readsDeviceId());
}

}  // namespace
}  // namespace vorn
