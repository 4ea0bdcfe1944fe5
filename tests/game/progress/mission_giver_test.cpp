// The mission banner: the fill, the label shown only near full, the entry and end banners that
// hide 2 s after they are full, and the outside countdown with its failure flag.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/progress/mission_giver.h"
#include "platform/ui/image.h"
#include "platform/core/field_json.h"
#include "platform/ui/text.h"
#include "content/game_world.h"

namespace vorn {
namespace {

using testing::kFrame;

class Banner : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& root = g.world.createObject("Banner");
    strip = &g.world.createObject("Strip", &root.transform());
    strip->addComponent<Image>().type = ImageType::Filled;
    label = &g.world.createObject("Label", &root.transform());
    label->addComponent<Text>();
    giver = &root.addComponent<MissionGiver>();
    giver->image = strip;
    giver->textMesh = label;
    g.frames(1);
  }
  std::string shown() const { return label->activeSelf() ? label->getComponent<Text>()->text : std::string(); }
  float countdown() const { return readField(*giver, "CountdownValue")->get<float>(); }

  testing::GameWorld g{false};
  GameObject* strip = nullptr;
  GameObject* label = nullptr;
  MissionGiver* giver = nullptr;
};

TEST_F(Banner, StartsHiddenAndEmpty) {
  EXPECT_FALSE(strip->activeSelf());
  EXPECT_FALSE(label->activeSelf());
  EXPECT_EQ(giver->fillAmount(), 0.0f);
  EXPECT_FALSE(giver->MissionStart || giver->MissionOver || giver->MissionOutside || giver->MissionOutsideFailed);
}

TEST_F(Banner, EntryAndEndBannersShowTheirTextNearFullAndHideTwoSecondsAfterFull) {
  for (bool end : {false, true}) {
    SCOPED_TRACE(end ? "end banner" : "entry banner");
    giver->MissionText = end ? "Mission Passed" : "Fight the Enemies";
    (end ? giver->MissionOver : giver->MissionStart) = true;
    int labelAt = -1, fullAt = -1, hiddenAt = -1;
    for (int f = 1; f <= 60 * 4 && hiddenAt < 0; ++f) {
      g.frames(1);
      if (labelAt < 0 && label->activeSelf()) labelAt = f;
      if (fullAt < 0 && giver->fillAmount() == 1.0f) fullAt = f;
      if (fullAt > 0 && !strip->activeSelf()) hiddenAt = f;
    }
    // The label waits for a fill above 0.9: about 0.59 s of the 0.65 s fill.
    EXPECT_EQ(labelAt, 37);
    EXPECT_EQ(fullAt, 40);
    EXPECT_FALSE(end ? giver->MissionOver : giver->MissionStart);
    EXPECT_NEAR((hiddenAt - fullAt) * kFrame, 2.0f, 1.5f * kFrame);
    EXPECT_EQ(giver->timeElapsed, 0.0f);
    EXPECT_FALSE(label->activeSelf());
  }
}

TEST_F(Banner, TwoRequestsAtOnceShareTheFillAndFinishInHalfTheTime) {
  giver->MissionStart = giver->MissionOver = true;
  int frames = 0;
  while (giver->fillAmount() < 1.0f && frames < 60) {
    g.frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 20);  // each request adds the frame time: 0.65 s of fill in 0.33 s
  // The end banner filled it last; the entry banner ends against the same full fill next frame.
  EXPECT_FALSE(giver->MissionOver);
  g.frames(1);
  EXPECT_FALSE(giver->MissionStart);
  EXPECT_TRUE(giver->isInvoking("Restty"));
}

TEST_F(Banner, CountdownShowsWholeSecondsFromFifteenToZeroThenRaisesTheFailure) {
  giver->MissionText = "Come Back And Save The City in ";
  giver->MissionOutside = true;
  std::vector<std::pair<std::string, int>> runs;  // each text shown, and for how many frames
  int frames = 0;
  while (!giver->MissionOutsideFailed && frames < 60 * 20) {
    g.frames(1);
    ++frames;
    std::string s = shown();
    if (s.empty()) continue;
    if (runs.empty() || runs.back().first != s) runs.push_back({s, 0});
    ++runs.back().second;
  }
  ASSERT_TRUE(giver->MissionOutsideFailed);
  // The fill's last frames show the bare text, then 15 .. 0, never a negative number.
  ASSERT_EQ(runs.size(), 17u);
  EXPECT_EQ(runs[0].first, "Come Back And Save The City in ");
  for (int i = 0; i <= 15; ++i) EXPECT_EQ(runs[size_t(16 - i)].first, "Come Back And Save The City in " + std::to_string(i));
  EXPECT_NEAR(runs[1].second, 30, 1);   // 15 for its first half second
  for (size_t i = 2; i < 16; ++i) EXPECT_NEAR(runs[i].second, 60, 1) << runs[i].first;
  EXPECT_NEAR(runs[16].second, 30, 1);  // 0 for its last half second
  // Hidden in the frame the value dropped below 0, ready for the next departure.
  EXPECT_FALSE(strip->activeSelf());
  EXPECT_FALSE(label->activeSelf());
  EXPECT_FALSE(giver->MissionOutside);
  EXPECT_EQ(countdown(), MissionGiver::kCountdown);
}

TEST_F(Banner, AnInterruptedCountdownKeepsItsSecondsAndRefillsBeforeCountingOn) {
  giver->MissionText = "Back in ";
  giver->MissionOutside = true;
  g.seconds(4);
  float left = countdown();
  EXPECT_NEAR(left, 15 - (4 - 0.65f), 0.05f);
  // The hero comes back: the arena stops and hides the countdown.
  giver->MissionOutside = false;
  giver->Restty();
  g.seconds(2);
  EXPECT_EQ(countdown(), left);
  EXPECT_FALSE(strip->activeSelf());
  // Out again: 0.65 s of filling, then on from where it stood.
  giver->MissionOutside = true;
  g.seconds(0.6f);
  EXPECT_EQ(countdown(), left);
  g.seconds(1);
  EXPECT_NEAR(countdown(), left - (1.6f - 0.65f), 0.05f);
}

TEST_F(Banner, AnEntryBannersDelayedHideStillCutsIntoACountdownBegunMeanwhile) {
  giver->MissionText = "Fight";
  giver->MissionStart = true;
  g.seconds(1);  // full at 0.65 s: its hide is due at 2.65 s
  giver->MissionText = "Back in ";
  giver->MissionOutside = true;  // the fill is already full: the count starts at once
  g.seconds(1.6f);
  EXPECT_TRUE(strip->activeSelf());
  EXPECT_LT(countdown(), MissionGiver::kCountdown - 1.5f);
  g.seconds(0.1f);  // hidden and emptied; the countdown banner fills again from nothing
  EXPECT_LT(giver->fillAmount(), 0.2f);
  float held = countdown();
  g.seconds(0.4f);
  EXPECT_EQ(countdown(), held);
  g.seconds(0.5f);
  EXPECT_LT(countdown(), held);
}

}  // namespace
}  // namespace vorn
