// The comfort settings: saved under their own keys, back after a restart, and a damaged saved
// value never becomes a setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/game_world.h"
#include "game/shared/comfort_settings.h"
#include "platform/save/save_store.h"

namespace vorn {
namespace {

// Runs the settings against a store in a real directory, so that values can outlive the world that
// wrote them. A restart is one GameWorld closed by its scope and a second opened on the same
// directory. The process id in the path keeps test runs side by side apart, and TearDown clears
// the directory for the next test.
class ComfortSaves : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir);
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vorn-comfort-saves-" + std::to_string(::getpid()));
};

TEST_F(ComfortSaves, ChangesSurviveARestart) {
  {
    testing::GameWorld g(false, dir);
    ComfortSettings& s = ComfortSettings::of(g.world);
    EXPECT_FLOAT_EQ(s.sensitivity(), 1);
    EXPECT_TRUE(s.rumble());
    EXPECT_FALSE(s.leftHanded());
    s.setSensitivity(1.75f);
    s.setRumble(false);
    s.setLeftHanded(true);
  }
  testing::GameWorld g(false, dir);
  ComfortSettings& s = ComfortSettings::of(g.world);
  EXPECT_FLOAT_EQ(s.sensitivity(), 1.75f);
  EXPECT_FALSE(s.rumble());
  EXPECT_TRUE(s.leftHanded());
  SaveStore& store = SaveStore::get(g.world);
  // Changing settings must not create the wallet's or the wardrobe's keys.
  EXPECT_FALSE(store.hasKey("money"));
  EXPECT_FALSE(store.hasKey("tick"));
}

// Text that is not wholly a finite number gives the default 1, so "1.5x", "nan" and "inf" do. A
// finite number out of range goes to the nearer limit: "1e30" to the largest, "-3" to the
// smallest.
TEST_F(ComfortSaves, ADamagedSensitivityIsReadAsTheDefaultOrClampedIntoRange) {
  struct Case {
    const char* saved;
    float read;
  } cases[] = {{"1.5", 1.5f},  {"abc", 1},    {"", 1},         {"nan", 1},
               {"inf", 1},     {"1e30", ComfortSettings::kMaxSensitivity},
               {"-3", ComfortSettings::kMinSensitivity}, {"1.5x", 1}};
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir);
    {
      testing::GameWorld g(false, dir);
      // Saved as raw text, because setSensitivity would bring the value into range before it
      // reached the store.
      SaveStore::get(g.world).saveText(ComfortSettings::kSensitivityKey, c.saved);
    }
    testing::GameWorld g(false, dir);
    EXPECT_FLOAT_EQ(ComfortSettings::of(g.world).sensitivity(), c.read) << c.saved;
  }
}

TEST_F(ComfortSaves, ASensitivityIsKeptWithinItsRange) {
  testing::GameWorld g(false, dir);
  ComfortSettings& s = ComfortSettings::of(g.world);
  // NAN compares false with everything, so both checks would fail if it were kept.
  for (float v : {-1.0f, 0.0f, 100.0f, NAN}) {
    s.setSensitivity(v);
    EXPECT_GE(s.sensitivity(), ComfortSettings::kMinSensitivity) << v;
    EXPECT_LE(s.sensitivity(), ComfortSettings::kMaxSensitivity) << v;
  }
}

}  // namespace
}  // namespace vorn
