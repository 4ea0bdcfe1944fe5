// What a source plays, for how long, and what its channel does when told to play again.
#include <nlohmann/json.hpp>

#include "fixture.h"
#include "param_names.h"
#include "platform/animation/field_probe.h"

namespace vorn::test {
namespace {

// A frame here is 0.1 s, so two frames leave the 0.25 s clip playing and the third ends it. The
// recorded calls give the voice number, then the clip name and volume for a start.
TEST_F(AudioTest, AClipPlaysForItsLengthThenStops) {
  source->clip = clip("thud", 0.25f);
  source->play();
  EXPECT_TRUE(source->isPlaying());
  frames(2);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
  frames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(calls, (std::vector<std::string>{"start 1 thud 1.00", "stop 1"}));
}

TEST_F(AudioTest, ALoopingClipWrapsAndGoesOn) {
  source->clip = clip("glide", 0.25f);
  source->loop = true;
  source->play();
  frames(7);
  EXPECT_TRUE(source->isPlaying());
  // Two whole passes take 0.5 s, which leaves 0.7 - 0.5 = 0.2 s into the third.
  EXPECT_NEAR(source->time(), 0.2f, 1e-4f);  // 0.7 s into a 0.25 s loop
  // The loop is handed to the output with the one start; wrapping round sends no further call.
  EXPECT_EQ(calls, (std::vector<std::string>{"start 1 glide 1.00 loop"}));
}

TEST_F(AudioTest, PlayCutsTheChannelAndTheVolumeStaysAsLastSet) {
  // One channel for all of a body's sounds: each sound replaces the one before.
  auto whoosh = clip("whoosh", 1), fall = clip("fall", 1), dead = clip("dead", 1);
  source->volume = 0.2f;
  source->clip = whoosh;
  source->play();
  frames(1);
  source->clip = fall;
  // play() ends the channel's current voice before it starts the next, and both calls go out at
  // once, with no frame between. The new voice gets a new number.
  source->play();
  EXPECT_EQ(voiceClips(), (std::vector<std::string>{"fall"}));
  // Volume belongs to the source and not to the clip, which is why "fall" was still started at
  // 0.20; it changes only when it is set.
  source->volume = 1;
  source->clip = dead;
  source->play();
  EXPECT_EQ(calls, (std::vector<std::string>{"start 1 whoosh 0.20", "stop 1", "start 2 fall 0.20", "stop 2",
                                             "start 3 dead 1.00"}));
}

TEST_F(AudioTest, LoopOffAndStopEndTheGlideAtOnceWhateverPlays) {
  source->clip = clip("web", 2);
  source->play();
  // Turning the loop off would by itself let the clip run to its end; stop() is what ends it here,
  // without waiting for a frame.
  source->loop = false;
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio->voices().empty());
}

TEST_F(AudioTest, TurningLoopOffLetsThePassFinish) {
  source->clip = clip("glide", 0.5f);
  source->loop = true;
  source->play();
  frames(7);  // 0.2 into the second pass
  source->loop = false;
  // These frames reach 0.4 of the 0.5 s pass, so the sound must still be there; the one after them
  // completes it.
  frames(2);
  EXPECT_TRUE(source->isPlaying());
  frames(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, TurningLoopOnAfterTheStartPlaysTheClipAgainAtItsEnd) {
  source->clip = clip("hum", 0.25f);
  source->play();
  // The voice has already been started without a loop, so the output will not repeat it by itself.
  source->loop = true;
  frames(3);
  EXPECT_TRUE(source->isPlaying());
  // At the end of the first pass the source starts the clip again under the same voice number,
  // this time as a loop, and no stop comes between.
  EXPECT_EQ(calls, (std::vector<std::string>{"start 1 hum 1.00", "start 1 hum 1.00 loop"}));
}

TEST_F(AudioTest, OneShotsOverlapTheChannelAndEachOtherAndStopEndsAll) {
  source->clip = clip("music", 5);
  source->volume = 0.5f;
  source->play();
  // The scale is multiplied by the source's volume, 0.5 * 0.5, which gives the 0.25 checked at the
  // end.
  source->playOneShot(clip("coin", 1), 0.5f);
  source->playOneShot(clip("coin2", 0.15f));
  frames(2);
  // One-shots carry a star in this list, and voices stand in the order they started. coin2 lasts
  // 0.15 s and is gone after 0.2 s.
  EXPECT_EQ(voiceClips(), (std::vector<std::string>{"music", "coin*"}));
  source->play();  // a new start of the channel leaves one-shots alone
  // Music now comes last, as its restart made a new voice behind the running coin.
  EXPECT_EQ(voiceClips(), (std::vector<std::string>{"coin*", "music"}));
  EXPECT_TRUE(source->isPlaying());
  // Unlike play(), stop() ends the one-shots as well as the channel.
  source->stop();
  EXPECT_TRUE(audio->voices().empty());
  EXPECT_EQ(calls[1], "start 2 coin 0.25");
}

// One way of silencing a source. The callback gets both the object and the component, since some
// ways act on the one and some on the other.
struct OffCase {
  const char* what;
  std::function<void(GameObject&, AudioSource&)> turnOff;
};
// Labels a failing case by its text; GoogleTest looks it up through the argument's namespace.
void PrintTo(const OffCase& c, std::ostream* os) { *os << c.what; }


class TurnedOff : public AudioTest, public ::testing::WithParamInterface<OffCase> {};

TEST_P(TurnedOff, StopsEverythingTheSourcePlays) {
  source->clip = clip("music", 5);
  source->loop = true;
  source->play();
  source->playOneShot(clip("coin", 1));
  // In one case the component is destroyed, so it is watched through a Ref, which then tests
  // false; reading through the raw `source` pointer would be invalid.
  Ref<AudioSource> ref(source);
  GetParam().turnOff(*body, *source);
  EXPECT_FALSE(ref && ref->isPlaying()) << GetParam().what;
  EXPECT_TRUE(audio->voices().empty()) << GetParam().what;
  frames(1);
  nlohmann::json dump;
  audio->dump(dump);
  // An untouched json value is null, and empty() is true for that as well as for an empty array,
  // so either form of "nothing plays" passes.
  EXPECT_TRUE(dump.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, TurnedOff,
                         ::testing::Values(OffCase{"disabled", [](GameObject&, AudioSource& s) { s.setEnabled(false); }},
                                           OffCase{"object inactive", [](GameObject& o, AudioSource&) { o.setActive(false); }},
                                           OffCase{"destroyed", [](GameObject& o, AudioSource&) {
                                             o.world().destroy(o);
                                             // The step lets the world carry out the destruction
                                             // before the checks look at the voices.
                                             o.world().step(0.01f);
                                           }}),
                         NameFromWhat());

TEST_F(AudioTest, EnablingASourceThatPlaysOnAwakeStartsItsClipAgain) {
  source->clip = clip("music", 5);
  source->loop = true;
  // playOnAwake has not been touched yet, so the restart below relies on its being on by default.
  // Disabling does not pause the clip: enabling starts it anew.
  source->setEnabled(false);
  source->setEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  // With the flag off, disabling still ends the sound, but enabling no longer brings it back.
  source->playOnAwake = false;
  source->setEnabled(false);
  source->setEnabled(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayOnADisabledSourceIsLoggedOnceAndDoesNothing) {
  source->clip = clip("thud", 1);
  source->setEnabled(false);
  source->play();
  source->play();
  source->playOneShot(clip("x", 1));
  EXPECT_TRUE(audio->voices().empty());
  // Three refused calls, one of them a one-shot, share a single log line.
  EXPECT_EQ(countLines("cannot play while it is disabled"), 1);
}

TEST_F(AudioTest, PlayWithNoClipStopsTheChannelAndStartsNothing) {
  source->clip = clip("a", 1);
  source->play();
  source->clip = nullptr;
  // The missing clip does not make play() return early: the voice of the earlier clip is still
  // cut. A one-shot without a clip simply adds nothing.
  source->play();
  source->playOneShot(nullptr);
  EXPECT_TRUE(audio->voices().empty());
}

TEST_F(AudioTest, SoundRunsOnRealTimeWhenTheGameIsPaused) {
  source->clip = clip("dead", 0.25f);
  source->play();
  // Game time stands still from here, yet three frames of 0.1 s still carry the 0.25 s clip to its
  // end.
  world.setTimeScale(0);
  frames(3);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, VolumeAndMuteChangesReachTheOutputAtTheEndOfTheFrame) {
  source->clip = clip("music", 5);
  source->play();
  // Assigning the field sends nothing by itself; the new gain goes out when the frame ends.
  source->volume = 0.3f;
  frames(1);
  source->mute = true;
  frames(1);
  frames(1);  // nothing new to send
  // Muting is sent as a gain of 0 and not as a stop, so the voice keeps running. The third frame
  // adds no call, because the gain has not changed since the last one sent.
  EXPECT_EQ(calls, (std::vector<std::string>{"start 1 music 1.00", "gain 1 0.30", "gain 1 0.00"}));
}

// The settings' toggles: a muted bus silences its sources, now and later ones, and leaves the
// other bus alone; a scene load lifts the mutes, as the scene's own toggles start over.
TEST_F(AudioTest, AMutedBusSilencesItsSourcesUntilTheNextSceneLoad) {
  // An empty scene is enough here, since only the act of loading matters.
  world.registerScene("Level", [](World&) {});
  auto& music = world.createObject("Music").addComponent<AudioSource>();
  music.bus = AudioBus::Music;
  music.clip = clip("theme", 60);
  music.loop = true;
  music.play();
  source->clip = clip("punch", 5);
  source->play();
  frames(1);
  // Drops the two starts, music as voice 1 and punch as voice 2, so that the next check sees only
  // what the mute sends.
  calls.clear();
  audio->setBusMuted(AudioBus::Effects, true);
  // A bus mute goes out at once, without waiting for the end of a frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"gain 2 0.00"})) << "only the effect";
  source->playOneShot(clip("coin", 1));
  EXPECT_EQ(calls.back(), "start 3 coin 0.00") << "an effect started later is silent too";
  nlohmann::json dump;
  audio->dump(dump);
  EXPECT_EQ(dump[0]["bus"], "Music");
  // The key is written only for voices on a muted bus, so its absence means not muted.
  EXPECT_FALSE(dump[0].contains("busMuted"));
  EXPECT_EQ(dump[1]["busMuted"], true);
  calls.clear();
  world.loadSceneNow("Level");  // the old scene's sources go, and the mutes with them
  EXPECT_FALSE(audio->busMuted(AudioBus::Effects));
  auto& next = world.createObject("Next").addComponent<AudioSource>();
  next.clip = clip("punch", 5);
  next.play();
  // Full volume shows that the mute is gone for new sources too, and the number 4 that voices keep
  // counting across scenes.
  EXPECT_EQ(calls.back(), "start 4 punch 1.00");
}

TEST_F(AudioTest, TheDumpListsWhatPlaysWithPathClipVolumeAndLoop) {
  // The source sits on a child object so that the dump has to give the whole path, "Body/Voice".
  auto& child = world.createObject("Voice", &body->transform()).addComponent<AudioSource>();
  child.clip = clip("glide", 2);
  child.loop = true;
  child.volume = 0.2f;
  child.play();
  source->playOneShot(clip("coin", 2), 0.5f);
  frames(1);
  nlohmann::json dump;
  audio->dump(dump);
  ASSERT_EQ(dump.size(), 2u);
  EXPECT_EQ(dump[0]["path"], "Body/Voice");
  EXPECT_EQ(dump[0]["clip"], "glide");
  EXPECT_NEAR(dump[0]["volume"].get<float>(), 0.2f, 1e-6f);
  EXPECT_EQ(dump[0]["loop"], true);
  EXPECT_EQ(dump[1]["path"], "Body");
  EXPECT_EQ(dump[1]["clip"], "coin");
  EXPECT_EQ(dump[1]["oneShot"], true);
  // The volume listed for a one-shot includes its scale: source volume 1 * 0.5.
  EXPECT_NEAR(dump[1]["volume"].get<float>(), 0.5f, 1e-6f);
  bool found = false;
  // The world must also offer the section under the name "audio", or a full state dump would leave
  // the sounds out.
  for (auto& [name, fn] : world.dumpSections()) found = found || name == "audio";
  EXPECT_TRUE(found);
}

TEST_F(AudioTest, OutputIsSilentWhenMutedOrWithNoListener) {
  source->clip = clip("music", 5);
  source->play();
  audio->setMuted(true);
  EXPECT_FALSE(audio->audible());
  audio->setMuted(false);
  // With no active listener the master gain drops to 0, just as it does for a mute.
  world.find("Camera")->setActive(false);  // the only listener
  EXPECT_FALSE(audio->audible());
  auto& canvas = world.createObject("Canvas").addComponent<AudioListener>();
  EXPECT_TRUE(audio->audible());
  EXPECT_EQ(audio->listener(), &canvas);
  EXPECT_TRUE(source->isPlaying());  // state goes on whatever is heard
  // The four master calls are mute, unmute, camera off and canvas on. Music has one start and no
  // stop, because only the master gain changes.
  EXPECT_EQ(calls, (std::vector<std::string>{"start 1 music 1.00", "master 0.00", "master 1.00", "master 0.00",
                                             "master 1.00"}));
}

TEST_F(AudioTest, TwoListenersAtOnceAreLoggedOnce) {
  // The camera already has a listener, so this is the second and Canvas the third; the message
  // still appears once, and the first listener stays in use.
  world.createObject("Menu").addComponent<AudioListener>();
  world.createObject("Canvas").addComponent<AudioListener>();
  EXPECT_EQ(countLines("audio listeners are active at once"), 1);
  EXPECT_EQ(audio->listener()->gameObject().name(), "Camera");
}

TEST_F(AudioTest, ANewOutputTakesOverWhatPlays) {
  source->clip = clip("music", 5);
  source->loop = true;
  source->play();
  std::vector<std::string> second;
  // The swap stops the voice on the old output and starts it on the new one with its number,
  // volume and loop kept. The master gain is sent as well, since a fresh output knows nothing of
  // it.
  audio->setBackend(std::make_unique<RecordingBackend>(second));
  EXPECT_EQ(calls.back(), "stop 1");
  EXPECT_EQ(second, (std::vector<std::string>{"start 1 music 1.00 loop", "master 1.00"}));
  audio->setBackend(nullptr);  // back to silence before `second` goes
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

TEST_F(AudioTest, AScriptSetsTheClipByAssetName) {
  auto music = clip("music", 1);
  world.addAsset<AudioClip>("music", music);
  FieldProbe set;
  // The probe swaps the field's text while reflect() runs, and the source then looks up the asset
  // of that name; the check below expects the very same clip object.
  set.writes["clip"] = "music";
  source->reflect(set);
  EXPECT_EQ(source->clip, music);
  FieldProbe bad;
  bad.writes["clip"] = "nothing";
  source->reflect(bad);
  // An unknown name leaves the clip as it was instead of clearing it.
  EXPECT_EQ(source->clip, music);
  EXPECT_EQ(countLines("no audio clip asset named 'nothing'"), 1);
}

}  // namespace
}  // namespace vorn::test
