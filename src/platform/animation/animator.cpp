/*
 * Keeps one component's parameter values and running state against a controller that it binds
 * lazily. Parameter access, state queries, play requests and reflection first go through ready,
 * which rebinds when the controller or its revision has changed. Setters and getters reach a value
 * through slot, which finds it by name and checks its type, while play and crossFade end in enter,
 * the place where a new state and its fade begin. Enabling and disabling only add the component to
 * the animation service or remove it.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/animation_system.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Animator);

namespace {
// currentStateName returns a reference, so its empty answer needs an object that outlives the
// call.
const std::string kNoState;
}

void Animator::onEnable() {
  system_ = world().service<AnimationSystem>();
  if (!system_) {
    Log::once("animation-not-installed", "Animator: the animation module is not installed; animators stand still");
    return;
  }
  system_->add(*this);
}

void Animator::onDisable() {
  if (system_) system_->remove(*this);
}

// True only when a state is running. Callers that need just the parameters test bound_ instead,
// since a controller with no default state can still hold values.
bool Animator::ready(bool quiet) {
  if (!controller) {
    if (!quiet) Log::once("animator-nocontroller:" + gameObject().path(), "Animator on '" + gameObject().path() + "' has no controller");
    return false;
  }
  // The revision catches a controller edited in place, which comparing the controller alone would
  // miss.
  if (controller != bound_ || controller->revision() != boundRevision_) bind();
  return current_.state >= 0;
}

void Animator::bind() {
  controller->resolve();
  // The same controller, changed: parameters keep their places (they are only appended), so
  // values carry over by index; the running state carries over by name.
  const bool same = controller == bound_;
  std::vector<Value> old = same ? std::move(values_) : std::vector<Value>{};
  std::string oldState =
      same && current_.state >= 0 ? bound_->states()[static_cast<size_t>(current_.state)].name : std::string();

  bound_ = controller;
  boundRevision_ = controller->revision();
  const auto& params = controller->parameters();
  values_.assign(params.size(), Value{});
  // With two old values and three parameters now, indices 0 and 1 keep their values and index 2
  // takes its default. A different controller leaves old empty, so every value starts at its
  // default.
  for (size_t i = 0; i < params.size(); ++i)
    values_[i] = i < old.size() ? old[i] : Value{params[i].defaultFloat, params[i].defaultInt, params[i].defaultBool};
  bindBones();
  makeRoom();

  // A changed controller keeps the running state when it still exists; a new one starts over.
  int keep = oldState.empty() ? -1 : controller->stateIndex(oldState);
  if (keep >= 0) {
    // Only the index is replaced, so the position within the state is kept; a fade in progress is
    // dropped.
    current_.state = keep;
    previous_ = Playing{};
  } else {
    previous_ = Playing{};
    current_ = Playing{};
    int d = controller->defaultState();
    if (d >= 0) enter(d, 0, 0);
  }
}

// Needs bound_ to be set. Bool and Trigger are interchangeable, but Float and Int are not:
// setFloat on an Int parameter logs and changes nothing. The log key holds the controller's name,
// not the object's, so animators sharing a controller report the same mistake once.
int Animator::parameter(std::string_view name, ParameterType want, bool read) const {
  int i = bound_->parameterIndex(name);
  if (i < 0) {
    Log::once("animator-param:" + bound_->name() + ":" + std::string(name),
              "Animator on '" + gameObject().path() + "': the controller '" + bound_->name() +
                  "' has no parameter '" + std::string(name) + "'");
    return -1;
  }
  ParameterType have = bound_->parameters()[static_cast<size_t>(i)].type;
  auto boolish = [](ParameterType t) { return t == ParameterType::Bool || t == ParameterType::Trigger; };
  if (have == want || (boolish(have) && boolish(want))) return i;
  Log::once("animator-paramtype:" + bound_->name() + ":" + std::string(name) + ":" + parameterTypeName(want),
            "Animator on '" + gameObject().path() + "': the parameter '" + std::string(name) + "' is a " +
                parameterTypeName(have) + ", not a " + parameterTypeName(want) +
                (read ? " (read as 0)" : " (left unchanged)"));
  return -1;
}

// The pointer leads into values_, which bind refills, so use it at once and don't keep it. A read
// also passes as quiet, so only writes report a missing controller.
Animator::Value* Animator::slot(std::string_view name, ParameterType want, bool read) {
  ready(read);
  if (!bound_) return nullptr;
  int i = parameter(name, want, read);
  return i < 0 ? nullptr : &values_[static_cast<size_t>(i)];
}

// Binding on first use is a cache fill, so the getters stay const to their callers.
const Animator::Value* Animator::slot(std::string_view name, ParameterType want) const {
  return const_cast<Animator*>(this)->slot(name, want, true);
}

void Animator::setFloat(std::string_view name, float value) {
  if (Value* v = slot(name, ParameterType::Float, false)) v->f = value;
}
void Animator::setInteger(std::string_view name, int value) {
  if (Value* v = slot(name, ParameterType::Int, false)) v->i = value;
}
void Animator::setBool(std::string_view name, bool value) {
  if (Value* v = slot(name, ParameterType::Bool, false)) v->b = value;
}
// Sets the same flag that setBool would.
void Animator::setTrigger(std::string_view name) {
  if (Value* v = slot(name, ParameterType::Trigger, false)) v->b = true;
}
void Animator::resetTrigger(std::string_view name) {
  if (Value* v = slot(name, ParameterType::Trigger, false)) v->b = false;
}
float Animator::getFloat(std::string_view name) const {
  const Value* v = slot(name, ParameterType::Float);
  return v ? v->f : 0.0f;
}
int Animator::getInteger(std::string_view name) const {
  const Value* v = slot(name, ParameterType::Int);
  return v ? v->i : 0;
}
bool Animator::getBool(std::string_view name) const {
  const Value* v = slot(name, ParameterType::Bool);
  return v && v->b;
}
// Asks the controller directly, so a missing name logs nothing and the type doesn't matter.
bool Animator::hasParameter(std::string_view name) const {
  const_cast<Animator*>(this)->ready(true);
  return bound_ && bound_->parameterIndex(name) >= 0;
}

const std::string& Animator::currentStateName() const {
  const_cast<Animator*>(this)->ready(true);
  if (!bound_ || current_.state < 0) return kNoState;
  return bound_->states()[static_cast<size_t>(current_.state)].name;
}

void Animator::play(std::string_view state, float normalizedTime) { crossFade(state, 0, normalizedTime); }

// An unknown state leaves the current one playing. A negative start time becomes 0, and a fade of
// zero or less is a plain cut.
void Animator::crossFade(std::string_view state, float seconds, float normalizedTime) {
  ready();
  if (!bound_) return;
  int s = bound_->stateIndex(state);
  if (s < 0) {
    Log::once("animator-play:" + bound_->name() + ":" + std::string(state),
              "Animator on '" + gameObject().path() + "': the controller '" + bound_->name() + "' has no state '" +
                  std::string(state) + "'");
    return;
  }
  enter(s, std::max(0.0f, normalizedTime), seconds);
}

// Fading over 0.3 from state 2 to state 5 moves state 2 with its position into previous_ and
// starts state 5 with fadeTime_ at 0. Another fade begun midway overwrites previous_, so at most
// two states are held.
void Animator::enter(int state, double norm, float fade) {
  if (fade > 0 && current_.state >= 0) {
    previous_ = current_;
    previous_.entered = false;
    fadeTime_ = 0;
    fadeDuration_ = fade;
  } else {
    previous_ = Playing{};
  }
  current_ = Playing{state, norm, true};
  // Counts re-entry of the same state too, which the state index alone would not show.
  ++enterSerial_;
}

void Animator::reflect(Reflector& r) {
  Component::reflect(r);
  ready(true);
  std::string state = currentStateName();
  r.field("state", state);
  // The reflector may have written to the local copy. Only a different, non-empty name starts a
  // state, so merely reading or writing back the same name does not restart it.
  if (!state.empty() && state != currentStateName()) play(state);
  bool speedTaken = false;
  if (bound_) {
    const auto& params = bound_->parameters();
    for (size_t i = 0; i < params.size() && i < values_.size(); ++i) {
      const std::string& n = params[i].name;
      if (n == "state") continue;  // the state field above has the name
      speedTaken = speedTaken || n == "speed";
      switch (params[i].type) {
        // Fields refer straight to values_, without the lookup and type check in slot.
        case ParameterType::Float: r.field(n, values_[i].f); break;
        case ParameterType::Int: r.field(n, values_[i].i); break;
        case ParameterType::Bool:
        case ParameterType::Trigger: r.field(n, values_[i].b); break;
      }
    }
  }
  // A parameter named "speed" takes that field name, and the component's own speed is then left
  // out.
  if (!speedTaken) r.field("speed", speed);
  r.op("Play", [this](const std::string& s) { play(s); });
  r.op("SetTrigger", [this](const std::string& s) { setTrigger(s); });
  r.op("ResetTrigger", [this](const std::string& s) { resetTrigger(s); });
}

}  // namespace vorn
