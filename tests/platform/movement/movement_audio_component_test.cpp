// Movement audio on a walking, jumping hero: which sounds play through its source.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/audio/audio.h"
#include "platform/audio/module.h"
#include "platform/movement/fakes.h"
#include "platform/movement/movement_audio.h"

namespace vorn {
namespace {

struct CountingBackend : AudioBackend {
  // Belongs to the test, which goes on reading the counts after the audio service has taken over
  // the backend.
  std::map<std::string, int>* starts;
  explicit CountingBackend(std::map<std::string, int>* s) : starts(s) {}
  const char* name() const override { return "counting"; }
  void start(VoiceId, const std::shared_ptr<const AudioClip>& clip, float, bool) override {
    ++(*starts)[clip->name()];
  }
  void stop(VoiceId) override {}
  void setGain(VoiceId, float) override {}
  void setMasterGain(float) override {}
};

TEST(MovementAudio, FootstepsWhileWalkingJumpAndLandSounds) {
  // Starts 3 m up, so the first sound is a landing with no jump before it.
  test::HeroScene s(3);
  audio::install(s.world);
  std::map<std::string, int> starts;
  s.world.service<Audio>()->setBackend(std::make_unique<CountingBackend>(&starts));
  auto& sounds = s.hero->addComponent<MovementAudio>();
  ASSERT_NE(sounds.audioSource(), nullptr);
  s.run(1.5f);
  EXPECT_EQ(starts["land"], 1);
  EXPECT_EQ(starts["footstep"], 0);

  s.input->v = 1;
  s.run(3);  // about 21 m
  // 3 s at 7 m/s is 21 m. A stride of 1.8 m would give 11.7 steps; the margin of 2 covers setting
  // off and part strides.
  EXPECT_NEAR(starts["footstep"], 21 / sounds.footstepDistance, 2);

  s.input->v = 0;
  // Lets the hero come to rest before the count is saved, or a last step while slowing down would
  // spoil the later comparisons.
  s.run(0.5f);
  int steps = starts["footstep"];
  s.input->jump = true;
  s.run(0.1f);
  // Released while still in the air, so the landing does not start a second jump.
  s.input->jump = false;
  s.run(2);
  EXPECT_EQ(starts["jump"], 1);
  EXPECT_EQ(starts["land"], 2);
  EXPECT_EQ(starts["footstep"], steps);  // none while standing or flying

  s.walker->setEnabled(false);  // swinging: the walker's sounds stop with it
  s.input->v = 1;
  s.run(1);
  EXPECT_EQ(starts["footstep"], steps);
}

}  // namespace
}  // namespace vorn
