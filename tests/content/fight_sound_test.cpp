// A fight in "Scene 01" recorded through SDL's disk audio driver, in real time: punch
// flurries, kicks and claps among a gang never drive the mix to full scale.
#ifdef VORN_HAS_SDL_MIXER
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "content/fight_scene.h"
#include "game/combat/health_script.h"
#include "game/combat/thunder_clap.h"
#include "game/shared/fight_button.h"
#include "game/shared/my_button.h"
#include "platform/audio/sdl/sdl_mixer_backend.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

struct Recording {
  std::vector<float> samples;
  int clipped = 0;  // samples at full scale
  float peakDb() const {
    float p = 0;
    for (float s : samples) p = std::max(p, std::fabs(s));
    return 20 * std::log10(std::max(p, 1e-9f));
  }
};

class FightSound : public testing::FightScene {
 protected:
  void SetUp() override {
    file_ = fs::temp_directory_path() / ("vorn_fight_" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    FightScene::SetUp();
    ASSERT_TRUE(audio::useSdlMixer(g.world));
    int freq = 0, channels = 0;
    Mix_QuerySpec(&freq, &format_, &channels);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    fs::remove(file_);
  }
  // Plays `seconds` at 60 frames a second in real time (the driver writes in real time).
  void play(float seconds) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(1.0 / 60.0);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      g.world.step(1.0f / 60.0f);
      next_ += std::chrono::duration_cast<Clock::duration>(frame);
      std::this_thread::sleep_until(next_);
    }
  }
  // Ends the recording (the mixer closes) and reads what the driver wrote.
  Recording stop() {
    g.world.service<Audio>()->setBackend(nullptr);
    std::ifstream in(file_, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Recording r;
    if (format_ == AUDIO_F32SYS) {
      r.samples.resize(raw.size() / sizeof(float));
      std::memcpy(r.samples.data(), raw.data(), r.samples.size() * sizeof(float));
    } else {  // 16-bit: the mixer's own default
      const auto* s16 = reinterpret_cast<const int16_t*>(raw.data());
      for (size_t i = 0; i < raw.size() / 2; ++i) r.samples.push_back(static_cast<float>(s16[i]) / 32768.0f);
    }
    for (float s : r.samples) r.clipped += std::fabs(s) >= 32767.0f / 32768.0f ? 1 : 0;
    return r;
  }
  void ring() {
    const float deg[] = {0, 120, 240};
    for (int i = 1; i <= 3; ++i) {
      float a = deg[i - 1] * math::kDeg2Rad;
      thug(i).transform().setPosition(hero().transform().position() + Vec3(std::sin(a), 0, std::cos(a)) * 1.0f);
      thug(i).getComponent<EnemyMovement>()->setEnabled(true);
      thug(i).getComponent<HealthScript>()->health = 1000;  // tough enough to last the fight
    }
  }

  fs::path file_;
  Uint16 format_ = 0;
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

TEST_F(FightSound, AFlurryOfBlowsAndClapsStaysBelowFullScale) {
  ring();
  auto& punch = *buttons().Punch->getComponent<FightButton>();
  auto& kick = *buttons().Kick->getComponent<FightButton>();
  auto& clap = *buttons().Clap->getComponent<MyButton>();
  auto* power = hero().getComponent<ThunderClap>();
  next_ = std::chrono::steady_clock::now();
  for (int round = 0; round < 2; ++round) {
    for (int blow = 0; blow < 8; ++blow) {
      (blow % 3 == 2 ? kick : punch).buttonPressed = true;
      play(0.2f);
    }
    power->powerMeter = 100;
    clap.buttonPressed = true;
    play(1.4f);
    ring();
  }
  Recording r = stop();
  ASSERT_GT(r.samples.size(), 44100u * 2 * 4);  // four seconds and more were written
  EXPECT_EQ(r.clipped, 0);
  EXPECT_LT(r.peakDb(), -1.0f);
  EXPECT_GT(r.peakDb(), -12.0f);  // the fight was heard
}

}  // namespace
}  // namespace vorn
#endif
