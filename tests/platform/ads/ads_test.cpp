/*
 * Drives the ads service through a fixture that moves time with seconds() and frames(), and checks
 * when ads become ready, when one covers the game and when callbacks arrive. The usual path is to
 * initialise, wait for loading, show, close, and then run one frame, because a callback is queued
 * at the close and delivered at the next frame start. Callbacks write into logs local to the test,
 * so the log sizes reveal missing as well as repeated deliveries. Hand-written networks that
 * answer from their own threads then check the same delivery rules without the house network's
 * timing.
 */
#include "platform/ads/ads.h"

#include <gtest/gtest.h>

#include <thread>

#include <nlohmann/json.hpp>

#include "platform/ads/ads_fixture.h"
#include "platform/core/core.h"

namespace vorn {
namespace {

using testing::AdsTest;

// The two lists grow together: entry i of `frames` is the frame count seen when entry i of
// `advertisers` was delivered.
struct ClosedLog {
  std::vector<std::string> advertisers;
  std::vector<uint64_t> frames;
};

// Holds references to the log and the world, and runs in a later frame than the show, so both must
// still exist when that frame starts.
InterstitialClosedFn recordInto(ClosedLog& log, World& world) {
  return [&log, &world](std::string advertiser) {
    log.advertisers.push_back(std::move(advertiser));
    log.frames.push_back(world.time().frameCount);
  };
}

// A list rather than a single result, so that no delivery and a double delivery both show up in
// its size.
struct RewardLog {
  std::vector<std::pair<bool, std::string>> results;
};

// Picked over the other overload by the type of the log, which it holds by reference and which
// must therefore outlive the delivery.
RewardedDoneFn recordInto(RewardLog& log) {
  return [&log](bool completed, std::string advertiser) { log.results.emplace_back(completed, std::move(advertiser)); };
}

TEST_F(AdsTest, InitialiseStartsLoadingAndOnlyTheFirstCallDoesAnything) {
  seconds(3);  // nothing loads before initialise
  EXPECT_FALSE(ads().interstitialAvailable());
  EXPECT_FALSE(ads().rewardedVideoAvailable());
  EXPECT_FALSE(house().started());

  ads().initialise();
  EXPECT_TRUE(ads().initialised());
  // The second call comes 0.8 s into loading and the ad must be ready 0.3 s later, at 1.1 s. Had
  // that call restarted the load, it would be only 0.3 s old by then and nothing would be ready.
  seconds(0.8f);
  ads().initialise();  // must not restart the loading
  EXPECT_FALSE(ads().interstitialAvailable());
  seconds(0.3f);
  EXPECT_TRUE(ads().interstitialAvailable());
  EXPECT_TRUE(ads().rewardedVideoAvailable());
  // With ads already loaded, another call must not throw them away.
  ads().initialise();
  EXPECT_TRUE(ads().interstitialAvailable());
}

TEST_F(AdsTest, ShowWithNothingReadyReturnsAndNeverCallsBack) {
  ClosedLog closed;
  RewardLog reward;
  // Not initialised, then initialised but still loading, then with fill switched off.
  auto tryBoth = [&] {
    // All three attempts write to the same two logs, so a stray callback from any of them is still
    // found by the checks at the end.
    ads().showInterstitial(recordInto(closed, launch->world));
    ads().showRewardedVideo(recordInto(reward));
    EXPECT_FALSE(ads().covering());
    seconds(0.5f);
  };
  tryBoth();
  ads().initialise();
  tryBoth();
  // Loading is only 0.5 s old here, less than the 0.8 s at which the first test still finds
  // nothing ready. Fill therefore goes off before an ad can arrive, and the 3 s that follow would
  // have been long enough for one.
  house().setFill(AdKind::Interstitial, false);
  house().setFill(AdKind::Rewarded, false);
  seconds(3);
  EXPECT_FALSE(ads().interstitialAvailable());
  EXPECT_FALSE(ads().rewardedVideoAvailable());
  tryBoth();
  // Leaves time for a late callback to arrive before the logs are checked.
  seconds(10);
  EXPECT_TRUE(closed.advertisers.empty());
  EXPECT_TRUE(reward.results.empty());
  EXPECT_EQ(ads().interstitialsShown() + ads().rewardedShown(), 0);
}

TEST_F(AdsTest, InterstitialCoversUntilClosedThenCallsBackOnceAtTheNextFrameStart) {
  initialiseAndLoad();
  ClosedLog closed;
  ads().showInterstitial(recordInto(closed, launch->world));
  ASSERT_TRUE(ads().covering());
  EXPECT_FALSE(ads().interstitialAvailable());
  // A second show while one is on screen finds nothing ready and never calls back.
  ClosedLog second;
  ads().showInterstitial(recordInto(second, launch->world));

  auto o = ads().overlay();
  ASSERT_TRUE(o);
  EXPECT_EQ(o->kind, AdKind::Interstitial);
  EXPECT_EQ(o->advertiser, HouseNetwork::kName);
  // Taken while covered; both the frozen frame count and the delivery frame below are measured
  // against it.
  uint64_t frameBefore = launch->world.time().frameCount;
  seconds(30);  // the player looks at it: the game does not advance
  EXPECT_EQ(launch->world.time().frameCount, frameBefore);
  EXPECT_TRUE(ads().covering());

  EXPECT_FALSE(ads().click(0.5f, 0.5f));  // not the close button
  // The small offset lands just inside the button's corner instead of on its edge.
  EXPECT_TRUE(ads().click(o->closeButton.x + 0.01f, o->closeButton.y + 0.01f));
  EXPECT_FALSE(ads().covering());
  EXPECT_TRUE(closed.advertisers.empty()) << "called back from inside the close, not at a frame start";
  EXPECT_EQ(ads().pendingCallbacks(), 1u);
  frames(1);
  EXPECT_EQ(closed.advertisers, std::vector<std::string>{HouseNetwork::kName});
  // The 30 covered seconds added no frames, and the count has already moved on when the callback
  // runs, so the one frame after the close gives exactly frameBefore + 1.
  EXPECT_EQ(closed.frames, std::vector<uint64_t>{frameBefore + 1});
  seconds(5);
  EXPECT_EQ(closed.advertisers.size(), 1u);
  EXPECT_TRUE(second.advertisers.empty());
  // The refused second show must not be counted.
  EXPECT_EQ(ads().interstitialsShown(), 1);
}

// Records, in each update, whether the ad callback had already run by then.
class UpdateProbe : public Component {
  VORN_COMPONENT(UpdateProbe)

 public:
  // Adds one entry per update, so the length of the list also tells how many updates ran.
  void update() override { sawCallback.push_back(*called); }
  // Read through on each update, so it has to point at the test's flag before the first frame
  // runs.
  bool* called = nullptr;
  std::vector<bool> sawCallback;
};

TEST_F(AdsTest, CallbackRunsBeforeTheUpdatesOfItsFrame) {
  initialiseAndLoad();
  bool called = false;
  auto& probe = launch->world.createObject("Probe").addComponent<UpdateProbe>();
  probe.called = &called;
  frames(1);
  ads().showInterstitial([&](std::string) { called = true; });
  frames(3);  // covered: no updates
  // Four frames have been asked for, but only the one before the show updated the probe; the three
  // covered ones added no entry.
  EXPECT_EQ(probe.sawCallback, std::vector<bool>{false});
  ads().pressClose();
  frames(1);
  // The single new entry is already true. If updates ran ahead of the delivery, it would be false
  // and the flag would be seen one frame late.
  EXPECT_EQ(probe.sawCallback, (std::vector<bool>{false, true}));
}

TEST_F(AdsTest, NetworkReloadsAfterEachShow) {
  initialiseAndLoad();
  for (int round = 0; round < 3; ++round) {
    ClosedLog closed;
    ASSERT_TRUE(ads().interstitialAvailable()) << round;
    ads().showInterstitial(recordInto(closed, launch->world));
    ads().pressClose();
    // One frame is enough to deliver the callback while the log of this round still exists, and
    // too short for the reload to finish.
    frames(1);
    EXPECT_EQ(closed.advertisers.size(), 1u);
    EXPECT_FALSE(ads().interstitialAvailable()) << "reloading takes its delay";
    seconds(1.1f);
  }
  EXPECT_EQ(ads().interstitialsShown(), 3);
}

TEST_F(AdsTest, RewardedVideoCountsDownAndReportsWhetherItWasWatchedToTheEnd) {
  struct Case {
    const char* name;
    float watch;  // seconds watched before the close button
    // Ends the video through the network, which counts as watched however little time has passed.
    bool complete; // the script's `ads complete` instead of the close button
    bool expected;
  };
  const Case cases[] = {
      {"closed at once", 0, false, false},
      {"closed a second before the end", 4, false, false},
      {"closed after the end", 5.2f, false, true},
      {"played to its end", 1, true, true},
  };
  initialiseAndLoad();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RewardLog reward;
    ASSERT_TRUE(ads().rewardedVideoAvailable());
    ads().showRewardedVideo(recordInto(reward));
    ASSERT_TRUE(ads().covering());
    EXPECT_EQ(ads().overlay()->kind, AdKind::Rewarded);
    EXPECT_FLOAT_EQ(ads().overlay()->secondsLeft, 5.0f);
    seconds(c.watch);
    auto o = ads().overlay();
    // Clamped at zero for the case that watches past the end: 4 s leaves 1 s, while 5.2 s leaves 0
    // and not -0.2. The tolerance allows for time moving in whole frames.
    EXPECT_NEAR(o->secondsLeft, std::max(0.0f, 5.0f - c.watch), 0.02f);
    // Follows the time watched alone. In the last case it is still false after 1 s, and
    // completeShowing() below is what makes the result true.
    EXPECT_EQ(o->rewardEarned, c.watch >= 5.0f);
    EXPECT_FALSE(o->message.empty());
    if (c.complete)
      house().completeShowing();
    else
      ads().pressClose();
    // Neither way of ending the video may call back directly; the result waits for the next frame
    // start.
    EXPECT_TRUE(reward.results.empty());
    frames(1);
    ASSERT_EQ(reward.results.size(), 1u);
    EXPECT_EQ(reward.results[0], std::make_pair(c.expected, std::string(HouseNetwork::kName)));
    seconds(1.1f);  // reloaded
  }
  EXPECT_EQ(ads().rewardedShown(), 4);
  // Two of the four cases end with the reward: the one closed after 5.2 s and the one completed by
  // the network.
  EXPECT_EQ(ads().rewardedCompleted(), 2);
}

// The countdown rounds up: 5.0 s and 4.5 s left both read 5, and 3.5 s left reads 4. Rounding down
// would already show 4 after the first half second.
TEST_F(AdsTest, CountdownShowsWholeSecondsLeft) {
  initialiseAndLoad();
  ads().showRewardedVideo(nullptr);
  EXPECT_EQ(ads().overlay()->message, "Reward in 5 s");
  seconds(0.5f);
  EXPECT_EQ(ads().overlay()->message, "Reward in 5 s");
  seconds(1.0f);
  EXPECT_EQ(ads().overlay()->message, "Reward in 4 s");
  seconds(4.0f);
  EXPECT_TRUE(ads().overlay()->rewardEarned);
  EXPECT_FLOAT_EQ(ads().overlay()->progress, 1.0f);
  ads().pressClose();
  frames(1);  // a null callback is fine
  EXPECT_EQ(ads().rewardedCompleted(), 1);
}

TEST_F(AdsTest, ConsentIsStoredApartFromTheGameKeysAndSurvivesARestart) {
  EXPECT_FALSE(ads().userConsentSet());
  ads().setCCPAConsent(true);
  EXPECT_FALSE(ads().userConsentSet()) << "CCPA is a separate answer";
  ads().setUserConsent(false);
  EXPECT_TRUE(ads().userConsentSet()) << "a refusal is an answer too";
  ads().setUserConsent(true);
  // The answers were stored, yet the game's own save entries stay empty, so code that lists or
  // clears those keys does not meet them.
  EXPECT_TRUE(SaveStore::get(launch->world).entries().empty());

  restart();
  EXPECT_TRUE(ads().userConsentSet());
  EXPECT_EQ(ads().privacy().userConsent, true);
  EXPECT_EQ(ads().privacy().ccpaConsent, true);
  EXPECT_FALSE(ads().initialised()) << "a new launch starts uninitialised";
  ads().initialise();
  // Both answers were given in the previous launch, so the network can only have them from
  // storage, handed over by the time initialise returns.
  EXPECT_FALSE(house().privacy().limited());
  EXPECT_TRUE(house().privacy().personalisedAds());
}

TEST_F(AdsTest, LimitedUntilAnsweredAndAnAnswerAfterInitialiseReachesTheNetworkAtOnce) {
  initialiseAndLoad();
  EXPECT_TRUE(house().privacy().limited());
  EXPECT_FALSE(house().privacy().personalisedAds());
  EXPECT_FALSE(house().privacy().readsDeviceId());
  // privacy() holds the answers the network has now, while requestPrivacy() holds those in force
  // when the ad of that kind was requested. The two differ once an answer changes after loading.
  EXPECT_TRUE(house().requestPrivacy(AdKind::Interstitial).limited());

  ads().setUserConsent(true);  // no frame in between
  EXPECT_EQ(house().privacy().userConsent, true);
  EXPECT_TRUE(house().privacy().readsDeviceId());
  EXPECT_TRUE(house().privacy().personalisedAds());
  ads().setCCPAConsent(false);
  EXPECT_EQ(house().privacy().ccpaConsent, false);
  EXPECT_FALSE(house().privacy().personalisedAds()) << "a CCPA opt-out turns personalised ads off";

  // The next ad is requested under the answers given.
  ads().setCCPAConsent(true);
  ads().showInterstitial(nullptr);
  EXPECT_TRUE(ads().overlay()->personalised == false) << "this one was loaded before the answer";
  ads().pressClose();
  // Long enough for a replacement to be requested and loaded after the close, now under both
  // granted answers.
  seconds(1.2f);
  EXPECT_TRUE(house().requestPrivacy(AdKind::Interstitial).personalisedAds());
}

TEST_F(AdsTest, FillSwitchesDriveTheHouseNetwork) {
  house().setFill(AdKind::Interstitial, false);
  ads().initialise();
  seconds(2);
  EXPECT_FALSE(ads().interstitialAvailable());
  EXPECT_TRUE(ads().rewardedVideoAvailable());
  house().setFill(AdKind::Interstitial, true);
  EXPECT_TRUE(ads().interstitialAvailable()) << "switching fill on makes one ready at once";
  // Switching fill off also withdraws a video that was already loaded.
  house().setFill(AdKind::Rewarded, false);
  EXPECT_FALSE(ads().rewardedVideoAvailable());
  // Off while showing: the one on screen finishes, then nothing reloads.
  ads().showInterstitial(nullptr);
  house().setFill(AdKind::Interstitial, false);
  EXPECT_TRUE(ads().covering());
  ads().pressClose();
  // Well beyond the reload delay, so an ad would be back by now if fill were still on.
  seconds(3);
  EXPECT_FALSE(ads().interstitialAvailable());
}

TEST_F(AdsTest, OneInstanceLivesAcrossSceneLoads) {
  World& world = launch->world;
  world.registerScene("Scene 01", [](World& w) { w.createObject("Menu"); });
  // Comparing addresses catches a service that was rebuilt by a scene load; the initialised flag
  // and the loaded ad checked at the end show that its state was kept too.
  Ads* before = &Ads::get(world);
  initialiseAndLoad();
  ads().setUserConsent(true);
  // Covers both ways of changing scene: one that reports success on return, and one that is
  // requested and then given frames to happen.
  ASSERT_TRUE(world.loadSceneNow("Scene 01"));
  world.loadScene("Scene 01");
  frames(2);
  EXPECT_EQ(&Ads::get(world), before);
  EXPECT_TRUE(ads().initialised());
  EXPECT_TRUE(ads().interstitialAvailable());
}

TEST_F(AdsTest, DumpShowsInitialisationConsentCountsAndWhatIsShowing) {
  // Runs just the "ads" section into a new object on each call. If no section had that name the
  // result would stay null, and the comparison of "initialised" with false would fail.
  auto dump = [&] {
    nlohmann::json out;
    for (auto& [name, fn] : launch->world.dumpSections())
      if (name == "ads") fn(out);
    return out;
  };
  nlohmann::json first = dump();
  EXPECT_EQ(first["initialised"], false);
  // Null means not answered yet, which must stay distinct from false, a refusal.
  EXPECT_TRUE(first["consent"]["user"].is_null());
  EXPECT_EQ(first["limited"], true);
  EXPECT_EQ(first["showing"], "none");

  initialiseAndLoad();
  ads().setUserConsent(true);
  ads().showRewardedVideo(nullptr);
  nlohmann::json d = dump();
  EXPECT_EQ(d["initialised"], true);
  EXPECT_EQ(d["consent"]["user"], true);
  // The user consent alone lifts the limit; the CCPA question is still unanswered here.
  EXPECT_EQ(d["limited"], false);
  EXPECT_EQ(d["showing"], "rewarded");
  EXPECT_EQ(d["shown"]["rewarded"], 1);
  EXPECT_EQ(d["interstitialAvailable"], true);
  ASSERT_EQ(d["networks"].size(), 1u);
  EXPECT_EQ(d["networks"][0]["name"], HouseNetwork::kName);
  EXPECT_EQ(d["networks"][0]["rewarded"], "showing");
  EXPECT_EQ(d["networks"][0]["interstitial"], "ready");
}

// A network of another kind, to check the mediation contract itself.
class ThreadedNetwork : public AdNetwork {
 public:
  std::string name() const override { return "Threaded"; }
  // Only counts; the answers passed here are not kept, so `privacy` changes through setPrivacy()
  // alone.
  void start(const AdPrivacy&) override { ++starts; }
  void setPrivacy(const AdPrivacy& p) override { privacy = p; }
  // One flag serves both kinds and is not cleared by a show, so another ad is ready straight away.
  bool interstitialReady() const override { return ready; }
  bool rewardedReady() const override { return ready; }
  // Closes at once from its own thread, and (wrongly) twice.
  void showInterstitial(InterstitialClosedFn closed) override {
    // The join makes both calls finish before the show returns, so the result arrives from another
    // thread while the caller is still inside its own show call.
    std::thread([closed] {
      closed("Threaded");
      closed("Threaded again");
    }).join();
  }
  void showRewarded(RewardedDoneFn done) override {
    std::thread([done] { done(true, "Threaded"); }).join();
  }
  int starts = 0;
  // Never changed by a show, unlike the house network, which has to reload.
  bool ready = true;
  AdPrivacy privacy;
};

TEST_F(AdsTest, CallbacksFromOtherThreadsRunOnceOnTheMainThread) {
  auto net = std::make_shared<ThreadedNetwork>();
  // With the house network empty, the shows below can only be served by the threaded one.
  house().setFill(AdKind::Interstitial, false);
  house().setFill(AdKind::Rewarded, false);
  ads().addNetwork(net);
  ads().initialise();
  ads().initialise();
  EXPECT_EQ(net->starts, 1);

  std::vector<std::thread::id> threads;
  std::vector<std::string> names;
  // The lists have no lock, which relies on the callbacks being run by the thread that runs the
  // frames.
  ads().showInterstitial([&](std::string advertiser) {
    threads.push_back(std::this_thread::get_id());
    names.push_back(advertiser);
  });
  ads().showRewardedVideo([&](bool completed, std::string advertiser) {
    threads.push_back(std::this_thread::get_id());
    names.push_back(advertiser + (completed ? " completed" : ""));
  });
  // Both ads have already reported from their threads, but nothing may reach the game before a
  // frame starts.
  EXPECT_TRUE(names.empty());
  frames(1);
  // Delivery keeps the order of the shows, and the second close, "Threaded again", is dropped.
  EXPECT_EQ(names, (std::vector<std::string>{"Threaded", "Threaded completed"}));
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());

  // A network added after initialise starts at once, with the answers stored so far.
  ads().setUserConsent(true);
  auto late = std::make_shared<ThreadedNetwork>();
  ads().addNetwork(late);
  EXPECT_EQ(late->starts, 1);
  // The consent was set after this network had started, so it must have been passed on through
  // setPrivacy().
  EXPECT_EQ(net->privacy.userConsent, true);
}

TEST_F(AdsTest, CallbackThatShowsTheNextAdRunsAtTheFollowingFrame) {
  // A network that closes every ad at once: a callback that shows again queues the next one,
  // which must wait for the next frame instead of looping inside this delivery.
  auto net = std::make_shared<ThreadedNetwork>();
  house().setFill(AdKind::Interstitial, false);
  ads().addNetwork(net);
  ads().initialise();
  int closes = 0;
  // A named std::function, because the callback has to refer to itself. It is still queued when
  // the loop ends, so it is declared outside the loop.
  std::function<void(std::string)> again = [&](std::string) {
    ++closes;
    ads().showInterstitial(again);
  };
  ads().showInterstitial(again);
  for (int i = 1; i <= 3; ++i) {
    frames(1);
    EXPECT_EQ(closes, i);
    // Each frame runs the one waiting callback, whose show queues the next: after frame 2 there
    // have been 2 closes and 1 is waiting. Draining the queue until empty would never finish.
    EXPECT_EQ(ads().pendingCallbacks(), 1u);
  }
}

}  // namespace
}  // namespace vorn
