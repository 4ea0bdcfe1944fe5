// Animator: runs an AnimatorController on its object, posing the named bones below it and
// firing the clips' events as operations on the components of its own object.
//
// Parameters are set and read by name; a name the controller lacks (or of another kind) is
// logged once and ignored. Triggers stay set until a transition that tests them is taken.
// play() switches at once (restarting the state if it already runs); the state's events from
// time 0 fire in this frame's animation pass.
//
// A frame: time moves on, the current state's events in the time passed fire (each once per
// pass, in clip order), then transitions are tried: any-state ones first, then the current
// state's, in the order they were added; the first that holds is taken. During a cross-fade
// no transition is tried (triggers wait for its end) and the state fading out fires no more
// events. A disabled animator stands still and keeps its state and parameters.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <span>
#include <vector>

#include "platform/animation/controller.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace vorn {

class AnimationSystem;

class Animator : public Component {
  VORN_COMPONENT(Animator)

 public:
  // Shared data: many animators may run one controller.
  std::shared_ptr<AnimatorController> controller;
  // Playback speed of the whole animator.
  float speed = 1;
  // Runs on real time, unaffected by the time scale (menus that animate while paused).
  bool unscaledTime = false;

  void setFloat(std::string_view name, float value);
  void setInteger(std::string_view name, int value);
  void setBool(std::string_view name, bool value);
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  float getFloat(std::string_view name) const;
  int getInteger(std::string_view name) const;
  bool getBool(std::string_view name) const;  // bools and triggers
  bool hasParameter(std::string_view name) const;

  // Switches to `state` at once, at `normalizedTime` (0 = its start); restarts a running state.
  void play(std::string_view state, float normalizedTime = 0);
  // Cross-fades to `state` over `seconds`.
  void crossFade(std::string_view state, float seconds, float normalizedTime = 0);

  // The current (destination, during a cross-fade) state; empty with no usable controller.
  const std::string& currentStateName() const;
  bool isInState(std::string_view state) const { return currentStateName() == state; }
  // Normalised time of the current state: 0 at its start, 1 at the end of one pass.
  float normalizedTime() const { return static_cast<float>(current_.norm); }
  bool isInTransition() const { return previous_.state >= 0; }

  // Advances by `dt` seconds: time, events, transitions, pose. The animation stage calls it
  // (with scaled or real time, see unscaledTime); tests and benchmarks may too.
  void advance(float dt);

  void onEnable() override;
  void onDisable() override;
  void reflect(Reflector& r) override;

 private:
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct Playing {
    int state = -1;
    double norm = 0;       // normalised time since entering (double: loops run for hours)
    bool entered = false;  // events from the very start still to fire this pass
  };
  struct Bone {
    ObjectRef object;
    Vec3 bindPosition;
    Quat bindRotation;
    Vec3 position;  // pose being built this frame: weighted sums
    Quat rotation;
    float positionWeight;
    float rotationWeight;
    const std::string* name;  // the curve's bone name (clips outlive bindings)
  };

  bool ready(bool quiet = false);
  void bind();
  void bindBones();
  void refindBones();
  void resolveBones();
  void callEvent(const AnimationClip& clip, const AnimationEvent& e);
  int parameter(std::string_view name, ParameterType want, bool read) const;
  Value* slot(std::string_view name, ParameterType want, bool read);
  const Value* slot(std::string_view name, ParameterType want) const;
  void enter(int state, double norm, float fade);
  bool conditionsHold(const Transition& t) const;
  bool exitReached(const Transition& t, double prevNorm) const;
  bool tryTransitions(double prevNorm);
  void take(const Transition& t);
  float stateLength(int state) const;
  void weights(int state, std::vector<float>& out) const;
  void makeRoom();
  void fireEvents(int state, double fromNorm, double toNorm, bool inclusive);
  template <class InWindow>
  void fireCopied(std::span<const AnimationEvent> events, const AnimationClip& clip, int first, int last,
                  const InWindow& inWindow, uint64_t serial);
  float stateSpeed(int state) const;
  void advanceTime(Playing& p, float dt, double& prevNorm);
  void pose();
  bool poseDirect();
  void accumulate(const Playing& p, float weight);

  std::shared_ptr<const AnimatorController> bound_;
  uint64_t boundRevision_ = 0;
  std::vector<Value> values_;
  Playing current_, previous_;
  float fadeTime_ = 0, fadeDuration_ = 0;
  std::vector<Bone> bones_;
  // Each bone's transform as its handle last read it (nullptr: gone), read again only once an
  // object has gone somewhere since: the posing then reads no handle and no bone record, which
  // were two cache misses per bone.
  std::vector<Transform*> boneTransforms_;
  uint64_t resolvedAt_ = kUnresolved;
  uint64_t resolves_ = 0;  // times boneTransforms_ were read again
  static constexpr uint64_t kUnresolved = ~uint64_t{0};
  // The transforms of the clip last posed alone, in its curves' order (nullptr: no bone), made
  // again when another clip plays alone or the bones are read again: a clip playing alone reads
  // one short list instead of the curve-to-bone map and then the bones.
  struct ClipTargets {
    std::vector<Transform*> list;
    int state = -1;
    size_t clip = 0;
    uint64_t resolve = 0;  // resolves_ when it was made
    bool lost = false;     // a bone of the clip went away
  } clipTargets_;
  const ClipTargets& clipTargets(size_t k);
  // Per state, per clip of the state, per curve: index into bones_ (-1 for a missing bone).
  std::vector<std::vector<std::vector<int>>> curveBones_;
  mutable std::vector<float> scratchWeights_;
  std::vector<AnimationEvent> eventCopy_;  // storage of fireEvents' copy, kept between frames
  std::vector<Component*> receivers_;     // storage of callEvent's snapshot
  AnimationSystem* system_ = nullptr;
  bool bonesLost_ = false;  // a bone went away; look for one of its name again...
  size_t lostObjectCount_ = 0;  // ...when objects come or go, or now and then
  int lostFrames_ = 0;
  uint64_t enterSerial_ = 0;  // bumped by every state change, so events see a play()
};

}  // namespace vorn
