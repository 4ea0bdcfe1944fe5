/*
 * Keeps the list of playing voices and mirrors it to an output backend. The list is the authority:
 * play positions are counted here in advance() and never read back from the backend. Volume, mute
 * and loop are read from the source each time they are needed, and sync() finds changes by
 * comparing the result with what was last sent. Voices are ended in two steps, marked by
 * endVoice() and erased later by compact(), so loops over the list can end voices as they go.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace vorn {

// A null backend becomes the silent one, here and in setBackend(), so backend_ can be used without
// a check.
Audio::Audio(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()) {
  // Room for a fight's worth of blows sounding at once, so the first busy moment does not grow it.
  constexpr size_t kVoicesRoom = 64;
  voices_.reserve(kVoicesRoom);
}

Audio::~Audio() = default;

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
  for (Voice& v : voices_)
    if (!v.ended) backend_->stop(v.id);
  backend_ = backend ? std::move(backend) : std::make_unique<SilentBackend>();
  if (paused()) backend_->setPaused(true);
  // Gains are never negative, so -1 matches no master value and makes the sync() below send it to
  // the new backend.
  sentMaster_ = -1;
  for (Voice& v : voices_)
    if (!v.ended) startVoice(v);
  sync();
}

void Audio::setMuted(bool muted) {
  muted_ = muted;
  sync();
}

// Reasons form a set: giving one twice counts once, and the backend hears only of the first hold
// and the last release. With "ad" and "background" both held, releasing "ad" changes nothing.
void Audio::setPaused(std::string_view reason, bool paused) {
  const bool was = this->paused();
  if (paused) pausedBy_.emplace(reason);
  else if (auto it = pausedBy_.find(reason); it != pausedBy_.end()) pausedBy_.erase(it);
  if (this->paused() != was) backend_->setPaused(this->paused());
}

void Audio::setMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  sync();
}

// The bus value indexes busMuted_ directly, so a new bus needs a larger array there and a name in
// kAudioBusNames.
void Audio::setBusMuted(AudioBus bus, bool muted) {
  busMuted_[static_cast<int>(bus)] = muted;
  sync();
}

AudioListener* Audio::listener() const {
  for (const auto& l : listeners_)
    if (AudioListener* p = l.get()) return p;
  return nullptr;
}

bool Audio::audible() const { return !muted_ && listener() != nullptr; }

float Audio::gainOf(const Voice& v) const {
  const AudioSource* s = v.source.get();
  if (!s || s->mute || busMuted(s->bus)) return 0;
  return std::clamp(s->volume, 0.0f, 1.0f) * std::max(0.0f, v.volumeScale);
}

bool Audio::loops(const Voice& v) const {
  const AudioSource* s = v.source.get();
  return !v.oneShot && s && s->loop;
}

// Records the loop flag and gain as sent; advance() and sync() depend on them to notice later
// changes.
void Audio::startVoice(Voice& v) {
  v.backendLoops = loops(v);
  v.sentGain = gainOf(v);
  backend_->start(v.id, v.clip, v.sentGain, v.backendLoops);
}

void Audio::endVoice(Voice& v) {
  if (v.ended) return;
  v.ended = true;
  backend_->stop(v.id);
}

void Audio::play(AudioSource& s) {
  if (!s.isActiveAndEnabled()) {
    Log::once("audio-disabled:" + s.gameObject().path(),
              "AudioSource on '" + s.gameObject().path() + "' cannot play while it is disabled or inactive");
    return;
  }
  // Stopping comes before the clip check, so playing with no clip still silences the channel.
  stop(s, /*oneShotsToo=*/false);
  if (!s.clip) return;
  Voice& v = voices_.emplace_back();
  v.id = nextId_++;
  v.source = &s;
  v.clip = s.clip;
  startVoice(v);
}

void Audio::playOneShot(AudioSource& s, std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  if (!s.isActiveAndEnabled()) {
    Log::once("audio-disabled:" + s.gameObject().path(),
              "AudioSource on '" + s.gameObject().path() + "' cannot play while it is disabled or inactive");
    return;
  }
  Voice& v = voices_.emplace_back();
  v.id = nextId_++;
  v.source = &s;
  v.clip = std::move(clip);
  v.oneShot = true;
  v.volumeScale = volumeScale;
  startVoice(v);
}

void Audio::stop(AudioSource& s, bool oneShotsToo) {
  for (Voice& v : voices_)
    if (v.source.id() == s.handleId() && (oneShotsToo || !v.oneShot)) endVoice(v);
  compact();
}

// The pointer leads into voices_ and is good only until a voice is added or compacted away.
const Voice* Audio::channel(const AudioSource& s) const {
  for (const Voice& v : voices_)
    if (!v.ended && !v.oneShot && v.source.id() == s.handleId()) return &v;
  return nullptr;
}

void Audio::addListener(AudioListener& l) {
  listeners_.push_back(&l);
  // Dropping dead references first keeps the count below honest and front() safe to dereference.
  std::erase_if(listeners_, [](const Ref<AudioListener>& r) { return !r; });
  if (listeners_.size() > 1) {
    Log::once("audio-listeners", "Audio: " + std::to_string(listeners_.size()) +
                                     " audio listeners are active at once; only the first one ('" +
                                     listeners_.front()->gameObject().path() + "') is used");
  }
  sync();
}

void Audio::removeListener(AudioListener& l) {
  std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return !r || r.get() == &l; });
  sync();
}

void Audio::advance(float dt) {
  if (paused()) return;
  for (Voice& v : voices_) {
    if (v.ended) continue;
    if (!v.source) {  // the source went away without stopping (it cannot, but be safe)
      endVoice(v);
      continue;
    }
    const double len = v.clip->length();
    v.position += std::max(0.0f, dt);
    if (v.position < len) continue;
    // A backend told to loop would carry on after `loop` is turned off, so endVoice() stops it
    // here. An empty clip ends even when looping, which keeps a zero length out of fmod.
    if (!loops(v) || len <= 0) {
      endVoice(v);
      continue;
    }
    // Keeps the overshoot: in a 2 s clip, 1.9 s plus a 0.3 s step gives 2.2 and wraps to 0.2.
    v.position = std::fmod(v.position, len);
    // Looping was switched on after the start: the backend played one pass; play it again.
    if (!v.backendLoops) startVoice(v);
  }
  compact();
}

void Audio::sync() {
  // Without a listener or while muted only the master drops to 0; voices keep advancing and are
  // heard mid-clip afterwards.
  const float master = audible() ? masterVolume_ : 0.0f;
  if (master != sentMaster_) {
    backend_->setMasterGain(master);
    sentMaster_ = master;
  }
  for (Voice& v : voices_) {
    if (v.ended) continue;
    const float g = gainOf(v);
    if (g != v.sentGain) {
      backend_->setGain(v.id, g);
      v.sentGain = g;
    }
  }
  backend_->update();
}

void Audio::compact() {
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void Audio::dump(nlohmann::json& out) const {
  out = nlohmann::json::array();
  for (const Voice& v : voices_) {
    const AudioSource* s = v.source.get();
    if (v.ended || !s) continue;
    nlohmann::json e;
    e["path"] = s->gameObject().path();
    e["clip"] = v.clip->name();
    // Leaves mutes out, unlike gainOf(): volume 0.8 at scale 0.5 shows 0.4 even when muted, with
    // the mutes listed separately.
    e["volume"] = std::clamp(s->volume, 0.0f, 1.0f) * v.volumeScale;
    e["loop"] = loops(v);
    e["time"] = v.position;
    if (v.oneShot) e["oneShot"] = true;
    if (s->mute) e["mute"] = true;
    if (s->bus != AudioBus::Effects) e["bus"] = kAudioBusNames[static_cast<int>(s->bus)];
    if (busMuted(s->bus)) e["busMuted"] = true;
    out.push_back(std::move(e));
  }
}

}  // namespace vorn
