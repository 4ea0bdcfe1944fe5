// The settings dialog: its two toggles, the pause while it is up, the way back to the menu; and
// DeactivateObjects, which removes short-lived objects.
#include <gtest/gtest.h>

#include <string>

#include "content/game_world.h"
#include "game/menus/deactivate_objects.h"
#include "game/menus/settings_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"

namespace vorn {
namespace {

constexpr const char* kLevel = "Scene 01";  // the scene the menu button loads

void buildStage(World& w) {
  w.createObject("Ears").addComponent<AudioListener>();
  auto& music = w.createObject("Music").addComponent<AudioSource>();
  music.clip = std::make_shared<AudioClip>("theme", 1000, 1, std::vector<int16_t>(60000, 0));
  music.loop = true;
  music.bus = AudioBus::Music;
  GameObject& dialog = w.createObject("Settings");
  auto& s = dialog.addComponent<SettingsController>();
  s.Music = &music;
  for (const char* toggle : {"MUSIC", "SFX"}) {
    GameObject& holder = w.createObject(toggle, &dialog.transform());
    GameObject& on = w.createObject("ON", &holder.transform());
    GameObject& off = w.createObject("OFF", &holder.transform());
    off.setActive(false);
    (std::string(toggle) == "MUSIC" ? s.MUSIC_ON : s.SFX_ON) = &on;
    (std::string(toggle) == "MUSIC" ? s.MUSIC_OFF : s.SFX_OFF) = &off;
  }
  dialog.setActive(false);
}

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    g.world.registerScene(kLevel, buildStage);
    ASSERT_TRUE(g.world.loadSceneNow(kLevel));
    g.frames(1);
  }
  SettingsController& settings() { return *g.find("Settings").getComponent<SettingsController>(); }
  bool musicPlays() { return g.find("Music").getComponent<AudioSource>()->isPlaying(); }
  bool effectsMuted() { return g.world.service<Audio>()->busMuted(AudioBus::Effects); }
  // "MUSIC on" / "MUSIC off" and the same for SFX: which face each toggle shows.
  std::string faces() {
    std::string out;
    for (const char* t : {"MUSIC", "SFX"}) {
      bool on = g.find(std::string("Settings/") + t + "/ON").activeSelf();
      bool off = g.find(std::string("Settings/") + t + "/OFF").activeSelf();
      out += std::string(out.empty() ? "" : ", ") + t + (on && !off ? " on" : !on && off ? " off" : " both?");
    }
    return out;
  }

  testing::GameWorld g{false};
};

TEST_F(Settings, EachToggleSwitchesItsOwnSoundAndShowsItsOtherFace) {
  ASSERT_TRUE(musicPlays());
  struct Step {
    bool pressOn;        // the on face (switch_on) or the off face (switch_off)
    const char* toggle;  // a path or a name
    bool music, muted;
    const char* faces;
  } steps[] = {
      {true, "SFX", true, true, "MUSIC on, SFX off"},               // the effects go quiet, the music plays on
      {true, "Settings/MUSIC", false, true, "MUSIC off, SFX off"},  // named by its path
      {false, "SFX", false, false, "MUSIC off, SFX on"},
      {false, "MUSIC", true, false, "MUSIC on, SFX on"},
      {true, "RADIO", false, false, "MUSIC on, SFX on"},  // another name: the music only
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.pressOn ? "on face of " : "off face of ") + s.toggle);
    if (s.pressOn)
      settings().switch_on(s.toggle);
    else
      settings().switch_off(s.toggle);
    g.frames(1);
    EXPECT_EQ(musicPlays(), s.music);
    EXPECT_EQ(effectsMuted(), s.muted);
    EXPECT_EQ(faces(), s.faces);
  }
}

TEST_F(Settings, ALoadOfTheSceneStartsFromTheFacesAndSoundsItSets) {
  settings().switch_on("SFX");
  settings().switch_on("MUSIC");
  ASSERT_TRUE(g.world.loadSceneNow(kLevel));
  g.frames(1);
  EXPECT_TRUE(musicPlays());
  EXPECT_FALSE(effectsMuted());
  EXPECT_EQ(faces(), "MUSIC on, SFX on");
}

TEST_F(Settings, TimeStandsStillWhileTheDialogIsUpAndRunsAsBeforeAfterIt) {
  for (float before : {1.0f, 0.0f}) {  // playing, and frozen by the hero's end
    SCOPED_TRACE(before);
    g.world.setTimeScale(before);
    settings().open_dialog();
    settings().open_dialog();  // pressed twice: still one pause
    EXPECT_TRUE(g.find("Settings").activeSelf());
    EXPECT_EQ(g.world.timeScale(), 0.0f);
    settings().close_dialog();
    EXPECT_FALSE(g.find("Settings").activeSelf());
    EXPECT_EQ(g.world.timeScale(), before);
  }
}

TEST_F(Settings, MainMenuLoadsTheSceneOneSecondLaterEvenFromAPauseAndCannotBeCancelled) {
  g.world.setTimeScale(0);  // the hero's end
  settings().open_dialog();
  GameObject* old = &g.find("Settings");
  settings().Main_menu();
  settings().close_dialog();  // Escape: the way back has begun
  EXPECT_TRUE(old->activeSelf());
  ObjectRef oldRef = old;
  g.seconds(0.9f);
  EXPECT_TRUE(oldRef) << "not yet";
  g.seconds(0.2f);
  EXPECT_FALSE(oldRef) << "the scene was loaded again";
  EXPECT_EQ(g.world.sceneName(), kLevel);
  EXPECT_EQ(g.world.timeScale(), 1.0f);
  EXPECT_FALSE(g.find("Settings").activeSelf());
}

TEST(DeactivateObjects, AnObjectIsGoneItsTimerAfterItsFirstFrame) {
  testing::GameWorld g{false};
  for (float timer : {2.0f, 0.5f}) {
    SCOPED_TRACE(timer);
    GameObject& fx = g.world.createObject("Effect");
    if (timer == 2.0f)
      fx.addComponent<DeactivateObjects>();  // the default
    else
      fx.addComponent<DeactivateObjects>(timer);
    ObjectRef ref = &fx;
    g.frames(1);
    g.seconds(timer - 0.05f);
    EXPECT_TRUE(ref);
    g.seconds(0.1f);
    EXPECT_FALSE(ref) << "destroyed, not merely switched off";
  }
}

}  // namespace
}  // namespace vorn
