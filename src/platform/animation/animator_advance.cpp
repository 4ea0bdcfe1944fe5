// The Animator's frame: time, animation events, transitions.
#include <algorithm>
#include <cmath>
#include <span>

#include "platform/animation/animator.h"
#include "platform/animation/blend_weights.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scratch.h"

namespace vorn {

namespace {
// Shortest pass a state is given, so a clip with no length still moves on.
constexpr float kMinLength = 1.0f / 60.0f;
// Passes over a looping clip in one frame that still fire events (a huge frame step).
constexpr int kMaxPasses = 64;
}  // namespace

// Gives one weight per child, in child order; a blend kind that is neither 1D nor 2D gets the
// single weight 1.
void Animator::weights(int state, std::vector<float>& out) const {
  const AnimatorState& s = bound_->states()[static_cast<size_t>(state)];
  const BlendTree& b = s.blend;
  // A negative index stands for an axis with no parameter and reads as 0 instead of indexing
  // values_.
  auto value = [&](int i) { return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f; };
  if (b.kind == BlendKind::Simple1D) {
    blendWeights1D(b.children, value(b.indexX), out);
  } else if (b.kind == BlendKind::Freeform2D) {
    blendWeights2D(b.children, Vec2(value(b.indexX), value(b.indexY)), out);
  } else {
    out.assign(1, 1.0f);
  }
}

float Animator::stateLength(int state) const {
  const AnimatorState& s = bound_->states()[static_cast<size_t>(state)];
  if (!s.isBlendTree()) return std::max(kMinLength, s.clip ? s.clip->length() : 0.0f);
  std::vector<float>& w = scratchWeights_;
  weights(state, w);
  float len = 0;
  // The length is the weighted sum of the children's played lengths: clips of 1 s and 2 s at
  // weight 0.5 each, the second at timeScale 2, give 0.5 + 0.5 = 1 s.
  for (size_t i = 0; i < s.blend.children.size(); ++i) {
    const BlendChild& c = s.blend.children[i];
    float scale = c.timeScale > 0 ? c.timeScale : 1.0f;
    len += w[i] * (c.clip ? c.clip->length() : 0.0f) / scale;
  }
  return std::max(kMinLength, len);
}

float Animator::stateSpeed(int state) const {
  const AnimatorState& s = bound_->states()[static_cast<size_t>(state)];
  float k = s.speedIndex >= 0 ? values_[static_cast<size_t>(s.speedIndex)].f : 1.0f;
  return s.speed * k;
}

// Moves `p` by a share of its length: 0.5 s in a state 2 s long adds 0.25. A zero or negative step
// leaves `norm` alone, so the window from prevNorm to norm that events and exit times use is never
// reversed.
void Animator::advanceTime(Playing& p, float dt, double& prevNorm) {
  prevNorm = p.norm;
  float step = dt * stateSpeed(p.state);
  if (step > 0) p.norm += step / stateLength(p.state);
}

void Animator::advance(float dt) {
  if (!ready()) return;
  // The fade timer takes this scaled step too, so the animator's speed also stretches or shortens
  // cross-fades.
  dt *= speed;
  // The fade is settled first: clearing previous_ when it ends lets a transition be tried in this
  // same frame.
  if (previous_.state >= 0) {
    double ignored;
    advanceTime(previous_, dt, ignored);
    fadeTime_ += dt;
    if (fadeTime_ >= fadeDuration_) previous_ = Playing{};
  }
  // An event may destroy or disable this animator or switch its state, so the handle and the
  // serial are taken before firing and checked after it.
  Ref<Animator> self(this);
  const uint64_t serial = enterSerial_;
  const bool inclusive = current_.entered;
  double prevNorm;
  advanceTime(current_, dt, prevNorm);
  // Cleared before the events run, so that what an event's play() stores in current_ is not
  // overwritten afterwards.
  current_.entered = false;
  fireEvents(current_.state, prevNorm, current_.norm, inclusive);
  if (!self || !isActiveAndEnabled() || !bound_) return;
  // If an event switched the state, prevNorm belongs to the state left behind and must not be
  // tested against the new one's transitions.
  if (enterSerial_ == serial && previous_.state < 0 && tryTransitions(prevNorm)) {
    // The new state's events at its very start belong to this frame.
    current_.entered = false;
    // A window of no width that includes its start: only events lying exactly at the entry time
    // fire.
    fireEvents(current_.state, current_.norm, current_.norm, true);
    if (!self || !isActiveAndEnabled() || !bound_) return;
  }
  pose();
}

// --- transitions ---

bool Animator::conditionsHold(const Transition& t) const {
  // Every condition must hold; a transition without conditions passes here and depends on its exit
  // time alone.
  for (const Condition& c : t.conditions) {
    const Value& v = values_[static_cast<size_t>(c.index)];
    const bool isInt = bound_->parameters()[static_cast<size_t>(c.index)].type == ParameterType::Int;
    const float x = isInt ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v.b; break;
      case ConditionMode::IfNot: ok = !v.b; break;
      case ConditionMode::Greater: ok = x > c.threshold; break;
      case ConditionMode::Less: ok = x < c.threshold; break;
      // The cast drops the threshold's fraction, so 2.9 compares as 2.
      case ConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
      case ConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::exitReached(const Transition& t, double prevNorm) const {
  if (!t.hasExitTime) return true;
  const double e = t.exitTimeValue;
  // With an exit time of 0.75, moving from 1.7 to 1.8 takes the floor from 0 to 1, so the exit is
  // offered; moving on to 1.9 leaves it at 1, so it is not. The equality covers a state standing
  // exactly on its exit time, where nothing is crossed.
  const AnimatorState& s = bound_->states()[static_cast<size_t>(current_.state)];
  // A looping state offers an exit time below 1 once in every pass, when it is crossed.
  if (s.loop && e < 1) return std::floor(current_.norm - e) > std::floor(prevNorm - e) || current_.norm == e;
  // Here `norm` counts whole passes since entering, so 2.5 on a looping state means two and a half
  // passes, and the test stays true from then on.
  return current_.norm >= e;
}

bool Animator::tryTransitions(double prevNorm) {
  auto attempt = [&](const std::vector<int>& list, bool any) {
    for (int i : list) {
      const Transition& t = bound_->transition(i);
      // Without this, an any-state transition whose conditions stay true would keep restarting the
      // state it leads to.
      if (any && t.to == current_.state && !t.canTransitionToSelf) continue;
      if (!conditionsHold(t) || !exitReached(t, prevNorm)) continue;
      take(t);
      return true;
    }
    return false;
  };
  return attempt(bound_->anyStateTransitions(), true) || attempt(bound_->transitionsFrom(current_.state), false);
}

// Uses up only the triggers this transition tests; others stay set for later transitions.
void Animator::take(const Transition& t) {
  for (const Condition& c : t.conditions)
    if (bound_->parameters()[static_cast<size_t>(c.index)].type == ParameterType::Trigger)
      values_[static_cast<size_t>(c.index)].b = false;
  enter(t.to, t.offset, t.duration);
}

// --- events ---

// Makes the frame's working storage its room now, so a fight's first blows do not grow it:
// fireEvents' copy as many events as the longest clip has, each name as long as the longest
// at its place; the blend weights as many as the biggest blend.
void Animator::makeRoom() {
  auto roomFor = [this](const AnimationClip* c) {
    if (!c) return;
    const auto& source = c->events();
    if (eventCopy_.size() < source.size()) eventCopy_.resize(source.size());
    for (size_t i = 0; i < source.size(); ++i) eventCopy_[i].function.reserve(source[i].function.size());
  };
  for (const AnimatorState& s : bound_->states()) {
    if (!s.isBlendTree()) {
      roomFor(s.clip.get());
      continue;
    }
    scratchWeights_.reserve(s.blend.children.size());
    for (const auto& child : s.blend.children) roomFor(child.clip.get());
  }
  receivers_.reserve(gameObject().components().size());
}

void Animator::fireEvents(int state, double fromNorm, double toNorm, bool inclusive) {
  const AnimatorState& s = bound_->states()[static_cast<size_t>(state)];
  const AnimationClip* clip = s.clip.get();
  if (s.isBlendTree()) {
    // A blend fires the events of its strongest clip.
    weights(state, scratchWeights_);
    // On equal weights the earlier child wins, as only a strictly greater weight replaces it.
    size_t best = 0;
    for (size_t i = 1; i < scratchWeights_.size(); ++i)
      if (scratchWeights_[i] > scratchWeights_[best]) best = i;
    clip = s.blend.children.empty() ? nullptr : s.blend.children[best].clip.get();
  }
  if (!clip || clip->events().empty()) return;
  // Clamping makes a finished state fall silent: a step from 0.9 to 1.2 becomes 0.9 to 1 and still
  // reaches an event at the end, while the next one becomes 1 to 1 and is dropped below.
  if (!s.loop) {
    fromNorm = std::min(fromNorm, 1.0);
    toNorm = std::min(toNorm, 1.0);
  }
  if (toNorm < fromNorm || (toNorm == fromNorm && !inclusive)) return;
  const double len = std::max(kMinLength, clip->length());
  const uint64_t serial = enterSerial_;
  Ref<Animator> self(this);
  const int first = static_cast<int>(std::floor(fromNorm));
  const int last = s.loop ? std::min(static_cast<int>(std::floor(toNorm)), first + kMaxPasses) : first;
  // The window leaves out its start and includes its end, so an event on the edge between two
  // frames fires in the first one only. In a 2 s clip an event at 0.5 s lies at 3.25 in pass 3;
  // one past the clip's length counts as at its end.
  auto inWindow = [&](int pass, const AnimationEvent& e) {
    const double at = pass + std::min(e.time / len, 1.0);
    return at <= toNorm && at >= fromNorm && (at != fromNorm || inclusive);
  };
  bool any = false;
  // A dry run, so that frames in which no event is due skip the copy.
  for (int pass = first; pass <= last && !any; ++pass)
    for (const AnimationEvent& e : clip->events()) any = any || inWindow(pass, e);
  if (!any) return;
  // The clip is shared data; copy its events in case an event's operation edits the clip. The
  // copy goes into storage kept from the last time (assigned strings keep their buffers); an
  // event that re-enters this animator's events finds it taken and copies afresh.
  // The storage never shrinks, so its strings are written over rather than made again.
  std::vector<AnimationEvent> events = std::move(eventCopy_);
  const std::vector<AnimationEvent>& source = clip->events();
  // Leftovers of a longer clip may remain behind the copied events; the span passed on is cut to
  // this clip's count to keep them out.
  if (events.size() < source.size()) events.resize(source.size());
  std::copy(source.begin(), source.end(), events.begin());
  fireCopied(std::span(events.data(), source.size()), *clip, first, last, inWindow, serial);
  if (self) eventCopy_ = std::move(events);
}

template <class InWindow>
void Animator::fireCopied(std::span<const AnimationEvent> events, const AnimationClip& clip, int first, int last,
                          const InWindow& inWindow, uint64_t serial) {
  Ref<Animator> self(this);
  for (int pass = first; pass <= last; ++pass) {
    for (const AnimationEvent& e : events) {
      if (!inWindow(pass, e)) continue;
      callEvent(clip, e);
      // Checked after each event, so the remaining events of a state that was left, or of a
      // disabled animator, are dropped.
      if (!self || !isActiveAndEnabled() || enterSerial_ != serial) return;
    }
  }
}

void Animator::callEvent(const AnimationClip& clip, const AnimationEvent& e) {
  // A receiver may add components; walk a snapshot (destruction waits for the frame's end).
  Scratch<Component*> receivers(receivers_);
  for (auto& c : gameObject().components()) receivers->push_back(c.get());
  bool handled = false;
  // Each live component is offered the event, not just the first that has the operation; one
  // destroyed by an earlier receiver is still in the snapshot and is skipped.
  for (Component* c : *receivers) {
    if (c->destroyed()) continue;
    CallResult r = callOperation(*c, e.function, e.arg);
    handled = handled || r.found;
    if (!r.refused.empty())
      Log::once("animator-event-arg:" + clip.name() + ":" + e.function,
                "Animation event '" + e.function + "' of clip '" + clip.name() + "' on '" + gameObject().path() +
                    "' " + r.refused);
  }
  if (!handled) {
    Log::once("animator-event:" + clip.name() + ":" + e.function,
              "Animation event '" + e.function + "' of clip '" + clip.name() + "' has no receiver on '" +
                  gameObject().path() + "'");
  }
}

}  // namespace vorn
