/*
 * Builds a state machine by name and turns the names into indices on demand. Builder calls append
 * parameters, states and transitions, and touch() bumps the revision to mark earlier lookups as
 * stale. defaultState(), transitionsFrom() and anyStateTransitions() call resolve() first, which
 * does its work again only if the revision has moved since the last pass. That pass fills the
 * index fields, decides which transitions are usable and files those under their source state or
 * in the any-state list.
 */
#include "platform/animation/controller.h"

#include <algorithm>

#include "platform/core/log.h"

namespace vorn {

const char* parameterTypeName(ParameterType t) {
  switch (t) {
    case ParameterType::Float: return "float";
    case ParameterType::Int: return "int";
    case ParameterType::Bool: return "bool";
    case ParameterType::Trigger: return "trigger";
  }
  return "?";
}

// --- Transition builders ---

namespace {
// The index starts at -1 and is filled in by resolve(), so the parameter may be added after the
// condition that names it. A transition with no owner simply skips the revision bump.
Transition& addCondition(Transition& t, std::string_view p, ConditionMode m, float threshold) {
  t.conditions.push_back(Condition{std::string(p), m, threshold, -1});
  if (t.owner) t.owner->touch();
  return t;
}
}  // namespace

Transition& Transition::when(std::string_view p) { return addCondition(*this, p, ConditionMode::If, 0); }
Transition& Transition::whenNot(std::string_view p) { return addCondition(*this, p, ConditionMode::IfNot, 0); }
Transition& Transition::greater(std::string_view p, float v) { return addCondition(*this, p, ConditionMode::Greater, v); }
Transition& Transition::less(std::string_view p, float v) { return addCondition(*this, p, ConditionMode::Less, v); }
// The integer is stored in the shared float threshold, which holds whole numbers exactly up to
// 16777216 in magnitude.
Transition& Transition::equals(std::string_view p, int v) {
  return addCondition(*this, p, ConditionMode::Equals, static_cast<float>(v));
}
Transition& Transition::notEqual(std::string_view p, int v) {
  return addCondition(*this, p, ConditionMode::NotEqual, static_cast<float>(v));
}

// Negative times become 0, but there is no upper limit, so 2.5 is kept as two and a half passes.
Transition& Transition::exitTime(float normalizedTime) {
  hasExitTime = true;
  exitTimeValue = std::max(0.0f, normalizedTime);
  if (owner) owner->touch();
  return *this;
}
// Leaves the revision alone, as startAt() and toSelf() do: resolve() reads none of these fields,
// so the indices stay valid.
Transition& Transition::fade(float seconds) {
  duration = std::max(0.0f, seconds);
  return *this;
}
Transition& Transition::startAt(float normalizedOffset) {
  offset = std::max(0.0f, normalizedOffset);
  return *this;
}
Transition& Transition::toSelf(bool allowed) {
  canTransitionToSelf = allowed;
  return *this;
}

// --- State builders ---

AnimatorState& AnimatorState::setSpeed(float s) {
  speed = s;
  return *this;
}
AnimatorState& AnimatorState::setLoop(bool l) {
  loop = l;
  return *this;
}
AnimatorState& AnimatorState::setSpeedParameter(std::string_view p) {
  speedParameter = std::string(p);
  if (owner) owner->touch();
  return *this;
}

// The children arrive by value, so sorting them leaves the caller's list alone. Thresholds given
// as 6, 0, 2 are stored as 0, 2, 6; children with equal thresholds end up in no guaranteed order.
AnimatorState& AnimatorState::blend1D(std::string_view parameter, std::vector<Child1D> children) {
  std::sort(children.begin(), children.end(), [](auto& a, auto& b) { return a.threshold < b.threshold; });
  blend = BlendTree{BlendKind::Simple1D, std::string(parameter), {}, -1, -1, {}};
  for (auto& c : children) blend.children.push_back(BlendChild{c.clip, c.threshold, {c.threshold, 0}, c.timeScale});
  // Overrides an earlier setLoop(false); a blend state that must not loop needs setLoop(false)
  // after this call.
  loop = true;
  if (owner) owner->touch();
  return *this;
}

// Unlike blend1D(), keeps the children in the order given, since points on a plane have no single
// sort order. Replacing the whole tree also resets both parameter indices to -1 until the next
// resolve().
AnimatorState& AnimatorState::blend2D(std::string_view x, std::string_view y, std::vector<Child2D> children) {
  blend = BlendTree{BlendKind::Freeform2D, std::string(x), std::string(y), -1, -1, {}};
  for (auto& c : children) blend.children.push_back(BlendChild{c.clip, 0, c.position, c.timeScale});
  loop = true;
  if (owner) owner->touch();
  return *this;
}

// A plain state yields exactly one entry, which is null if the state has no clip, so callers must
// check the pointers.
std::vector<const AnimationClip*> AnimatorState::clips() const {
  std::vector<const AnimationClip*> out;
  if (isBlendTree()) {
    for (auto& c : blend.children) out.push_back(c.clip.get());
  } else {
    out.push_back(clip.get());
  }
  return out;
}

// --- Controller ---

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// The returned reference points into a vector and may dangle once another parameter is added, so
// the callers write the default through it at once.
AnimatorParameter& AnimatorController::upsertParameter(std::string_view name, ParameterType t) {
  touch();
  if (auto it = parameterIndex_.find(name); it != parameterIndex_.end()) {
    AnimatorParameter& p = parameters_[static_cast<size_t>(it->second)];
    // Keeps the parameter's position, so its index survives, but resets all defaults:
    // addInt("Combo", 3) followed by addBool("Combo") leaves defaultInt at 0.
    p = AnimatorParameter{p.name, t};
    return p;
  }
  // The size before the push is the new element's index, so this must come before push_back.
  parameterIndex_.emplace(std::string(name), static_cast<int>(parameters_.size()));
  parameters_.push_back(AnimatorParameter{std::string(name), t});
  return parameters_.back();
}

AnimatorController& AnimatorController::addFloat(std::string_view name, float defaultValue) {
  upsertParameter(name, ParameterType::Float).defaultFloat = defaultValue;
  return *this;
}
AnimatorController& AnimatorController::addInt(std::string_view name, int defaultValue) {
  upsertParameter(name, ParameterType::Int).defaultInt = defaultValue;
  return *this;
}
AnimatorController& AnimatorController::addBool(std::string_view name, bool defaultValue) {
  upsertParameter(name, ParameterType::Bool).defaultBool = defaultValue;
  return *this;
}
AnimatorController& AnimatorController::addTrigger(std::string_view name) {
  upsertParameter(name, ParameterType::Trigger);
  return *this;
}

// For a known name a null clip leaves the current one in place, so addState(name) also serves to
// fetch a state for further changes.
AnimatorState& AnimatorController::addState(std::string_view name, std::shared_ptr<AnimationClip> clip) {
  touch();
  if (auto it = stateIndex_.find(name); it != stateIndex_.end()) {
    AnimatorState& s = states_[static_cast<size_t>(it->second)];
    if (clip) s.clip = std::move(clip);
    return s;
  }
  stateIndex_.emplace(std::string(name), static_cast<int>(states_.size()));
  AnimatorState& s = states_.emplace_back();
  s.name = std::string(name);
  s.clip = std::move(clip);
  s.owner = this;
  return s;
}

// The name may belong to a state that is added later, because it is looked up only in resolve().
AnimatorController& AnimatorController::setDefaultState(std::string_view name) {
  defaultName_ = std::string(name);
  touch();
  return *this;
}

Transition& AnimatorController::addTransition(std::string_view from, std::string_view to) {
  touch();
  Transition& t = transitions_.emplace_back();
  t.fromName = std::string(from);
  t.toName = std::string(to);
  t.owner = this;
  return t;
}

// An empty source name is the any-state marker that resolveTransition() looks for.
Transition& AnimatorController::addAnyStateTransition(std::string_view to) { return addTransition({}, to); }

int AnimatorController::parameterIndex(std::string_view name) const {
  auto it = parameterIndex_.find(name);
  return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::stateIndex(std::string_view name) const {
  auto it = stateIndex_.find(name);
  return it == stateIndex_.end() ? -1 : it->second;
}

int AnimatorController::defaultState() const {
  resolve();
  return default_;
}

// An out-of-range state, including -1, gets a shared empty list, so the returned reference is
// still valid. Lists in from_ are rebuilt by the next pass after a change, so don't hold on to
// them across edits.
const std::vector<int>& AnimatorController::transitionsFrom(int state) const {
  resolve();
  static const std::vector<int> kNone;
  return state >= 0 && state < static_cast<int>(from_.size()) ? from_[static_cast<size_t>(state)] : kNone;
}

const std::vector<int>& AnimatorController::anyStateTransitions() const {
  resolve();
  return any_;
}

// --- name resolution ---

namespace {

// Equality is limited to ints: equals() on a float parameter fails here and makes its transition
// unusable.
bool conditionFits(ConditionMode m, ParameterType t) {
  switch (m) {
    case ConditionMode::If:
    case ConditionMode::IfNot: return t == ParameterType::Bool || t == ParameterType::Trigger;
    case ConditionMode::Greater:
    case ConditionMode::Less: return t == ParameterType::Float || t == ParameterType::Int;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual: return t == ParameterType::Int;
  }
  return false;
}

}  // namespace

// An empty name returns -1 without a log entry, because plain states have no blend parameters and
// a 1D tree has no second one. The log key leaves out the user, so a name missing in several
// places shares one key.
int AnimatorController::resolveParameter(std::string_view name, std::string_view user) const {
  int i = parameterIndex(name);
  if (i < 0 && !name.empty()) {
    Log::once("animator-parameter:" + name_ + ":" + std::string(name),
              "Animator controller '" + name_ + "': " + std::string(user) + " names the missing parameter '" +
                  std::string(name) + "'");
  }
  return i;
}

int AnimatorController::resolveState(std::string_view name, std::string_view user) const {
  int i = stateIndex(name);
  if (i < 0) {
    Log::once("animator-state:" + name_ + ":" + std::string(name),
              "Animator controller '" + name_ + "': " + std::string(user) + " names the missing state '" +
                  std::string(name) + "'");
  }
  return i;
}

void AnimatorController::resolveTransition(Transition& t) const {
  std::string label = "the transition " + (t.fromName.empty() ? std::string("Any State") : t.fromName) + " -> " +
                      t.toName;
  // -1 stands both for any state and for a source that was not found; the usable flag on the next
  // lines tells them apart.
  t.from = t.fromName.empty() ? -1 : resolveState(t.fromName, label);
  t.to = resolveState(t.toName, label);
  t.usable = t.to >= 0 && (t.fromName.empty() || t.from >= 0);
  for (Condition& c : t.conditions) {
    c.index = resolveParameter(c.parameter, label);
    if (c.index < 0) {
      t.usable = false;
      // Goes on to the remaining conditions so that their missing names are logged in the same
      // pass.
      continue;
    }
    ParameterType type = parameters_[static_cast<size_t>(c.index)].type;
    if (!conditionFits(c.mode, type)) {
      Log::once("animator-condition:" + name_ + ":" + label + ":" + c.parameter,
                "Animator controller '" + name_ + "': " + label + " cannot test the " + parameterTypeName(type) +
                    " parameter '" + c.parameter + "' that way");
      t.usable = false;
    }
  }
}

// Const because readers trigger it; the results go into mutable members. The revision starts at 1
// and resolved_ at 0, so the first call does the full pass.
void AnimatorController::resolve() const {
  if (resolved_ == revision_) return;
  resolved_ = revision_;
  // The first state is the fallback, also when the chosen default name is missing; -1 means there
  // are no states.
  default_ = states_.empty() ? -1 : 0;
  if (!defaultName_.empty()) {
    int d = resolveState(defaultName_, "the default state");
    if (d >= 0) default_ = d;
  }
  for (AnimatorState& s : states_) {
    s.speedIndex = s.speedParameter.empty() ? -1 : resolveParameter(s.speedParameter, "the state '" + s.name + "'");
    s.blend.indexX = resolveParameter(s.blend.parameterX, "the blend tree of '" + s.name + "'");
    s.blend.indexY = resolveParameter(s.blend.parameterY, "the blend tree of '" + s.name + "'");
  }
  // Sized to the states before filing, so each resolved source index has a list.
  from_.assign(states_.size(), {});
  any_.clear();
  // Walking in insertion order keeps each list in that order. With transitions A to B, any to C
  // and A to C, the list of A becomes 0, 2 and the any-state list becomes 1.
  for (size_t i = 0; i < transitions_.size(); ++i) {
    Transition& t = transitions_[i];
    resolveTransition(t);
    // Must come before the filing below: a transition with a missing source also has from at -1
    // and would otherwise land in the any-state list.
    if (!t.usable) continue;
    (t.from < 0 ? any_ : from_[static_cast<size_t>(t.from)]).push_back(static_cast<int>(i));
  }
}

}  // namespace vorn
