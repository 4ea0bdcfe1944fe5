// A world with the audio module, a listener, and an output that writes down what it is told.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/module.h"
#include "platform/audio/synth.h"
#include "platform/core/core.h"

namespace vorn::test {

class RecordingBackend : public AudioBackend {
 public:
  // Only a reference is kept, so the vector has to outlive the backend.
  explicit RecordingBackend(std::vector<std::string>& out) : out_(out) {}
  const char* name() const override { return "recording"; }
  void start(VoiceId id, const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override {
    // A looping voice reads like "start 1 music 1.00 loop"; tests compare these lines as exact
    // text, so a change of format breaks them.
    out_.push_back("start " + std::to_string(id) + " " + clip->name() + " " + fmt(gain) + (loop ? " loop" : ""));
  }
  void stop(VoiceId id) override { out_.push_back("stop " + std::to_string(id)); }
  void setGain(VoiceId id, float gain) override { out_.push_back("gain " + std::to_string(id) + " " + fmt(gain)); }
  void setMasterGain(float gain) override { out_.push_back("master " + fmt(gain)); }
  void setPaused(bool paused) override { out_.push_back(paused ? "pause" : "resume"); }

 private:
  static std::string fmt(float g) {
    char b[16];
    // Two decimals keep float noise out of the comparisons, but gains that round to the same
    // hundredth look equal.
    std::snprintf(b, sizeof b, "%.2f", g);
    return b;
  }
  std::vector<std::string>& out_;
};

inline int countLines(const std::string& needle) {
  int n = 0;
  // A line counts once however often the needle occurs in it, and an empty needle matches every
  // line.
  for (const auto& l : Log::lines())
    if (l.find(needle) != std::string::npos) ++n;
  return n;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is shared by the whole process, so lines from an earlier test would otherwise be
    // counted in this one.
    Log::clear();
    Log::setEcho(false);
    // The audio service is looked up in the world right after this, so the module has to be
    // installed first.
    audio::install(world);
    audio = world.service<Audio>();
    audio->setBackend(std::make_unique<RecordingBackend>(calls));
    world.createObject("Camera").addComponent<AudioListener>();
    body = &world.createObject("Body");
    source = &body->addComponent<AudioSource>();
    // Cleared last, so that a test sees only the calls it causes itself and not those made during
    // setup.
    calls.clear();
  }
  // A silent mono clip `seconds` long.
  static std::shared_ptr<AudioClip> clip(const std::string& name, float seconds) {
    // At 1000 frames a second, 5 seconds is 5000 samples; a fraction of a sample is cut off.
    return std::make_shared<AudioClip>(name, 1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 0));
  }
  // Steps the whole world, so with the default step frames(2) moves time on by 0.2 seconds.
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
  std::vector<std::string> voiceClips() const {
    std::vector<std::string> out;
    // A one-shot gets a star after its clip name, which tells it from a source's main voice
    // playing the same clip.
    for (const Voice& v : audio->voices()) out.push_back(v.clip->name() + (v.oneShot ? "*" : ""));
    return out;
  }

  std::vector<std::string> calls;  // before the world, which still talks to the output as it goes
  World world;
  Audio* audio = nullptr;
  GameObject* body = nullptr;
  AudioSource* source = nullptr;
};

}  // namespace vorn::test
