// AnimatorController: the shared state machine an Animator runs, built by code.
//
//   auto c = std::make_shared<AnimatorController>("Hero");
//   c->addFloat("HorizontalSpeed").addBool("IsGrounded", true).addTrigger("Walk");
//   c->addState("Locomotion").blend1D("HorizontalSpeed", {{idle, 0}, {walk, 2}, {run, 6}});
//   c->addState("Punch1", punch).setSpeed(1.2f);
//   c->addState("Fall", fall).setLoop(true);
//   c->addTransition("Locomotion", "Fall").whenNot("IsGrounded").fade(0.15f);
//   c->addTransition("Punch1", "Locomotion").exitTime(0.9f).fade(0.1f);
//   c->addAnyStateTransition("Death").when("Death");
//
// The first state added is the default (entry) state unless setDefaultState names another.
// Cross-fades are in seconds. Exit times are normalised (0.9 = 90 % of one pass); a looping
// state offers an exit time below 1 once a pass. Any-state transitions do not re-enter the
// state they lead to unless toSelf() says so (a bool that stays true would restart it every
// frame); a state's own transitions may lead back to itself.
// Names are resolved when an animator first uses the controller (and again after any change);
// a transition or condition naming a missing state or parameter is logged once and ignored.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/core/string_hash.h"
#include "platform/math/math.h"

namespace vorn {

enum class ParameterType { Float, Int, Bool, Trigger };
const char* parameterTypeName(ParameterType t);

struct AnimatorParameter {
  std::string name;
  ParameterType type;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

// If/IfNot read a bool or trigger; the others compare a float or int with `threshold`.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
  int index = -1;  // resolved parameter index; -1 never holds
};

class AnimatorController;

struct Transition {
  std::string fromName;  // empty: from any state
  std::string toName;
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  float exitTimeValue = 0;       // normalised time of the source state
  float duration = 0;            // cross-fade, seconds
  float offset = 0;              // normalised start time in the destination
  bool canTransitionToSelf = false;  // any-state transitions only
  int from = -1;                 // resolved; -1 is "any state"
  int to = -1;                   // resolved; -1 is unusable
  bool usable = false;

  // Builders; each returns *this so they chain.
  Transition& when(std::string_view boolOrTrigger);
  Transition& whenNot(std::string_view boolParameter);
  Transition& greater(std::string_view parameter, float threshold);
  Transition& less(std::string_view parameter, float threshold);
  Transition& equals(std::string_view intParameter, int value);
  Transition& notEqual(std::string_view intParameter, int value);
  // No condition and no exit time would fire at once; an exit time alone waits for it.
  Transition& exitTime(float normalizedTime);
  Transition& fade(float seconds);
  Transition& startAt(float normalizedOffset);
  Transition& toSelf(bool allowed = true);

  AnimatorController* owner = nullptr;
};

// One clip of a blend tree: placed at `threshold` (1D) or `position` (2D).
struct BlendChild {
  std::shared_ptr<AnimationClip> clip;
  float threshold = 0;
  Vec2 position{0, 0};
  float timeScale = 1;
};

enum class BlendKind { None, Simple1D, Freeform2D };

struct BlendTree {
  BlendKind kind = BlendKind::None;
  std::string parameterX, parameterY;
  int indexX = -1, indexY = -1;  // resolved
  std::vector<BlendChild> children;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // for a plain state
  BlendTree blend;                      // for a blend-tree state (kind != None)
  float speed = 1;
  bool loop = false;
  std::string speedParameter;  // optional float multiplier of `speed`
  int speedIndex = -1;

  AnimatorState& setSpeed(float s);
  AnimatorState& setLoop(bool l = true);
  AnimatorState& setSpeedParameter(std::string_view floatParameter);
  // A 1D tree over `parameter`; children need not be sorted. Blend states loop by default.
  struct Child1D {
    std::shared_ptr<AnimationClip> clip;
    float threshold;
    float timeScale = 1;
  };
  struct Child2D {
    std::shared_ptr<AnimationClip> clip;
    Vec2 position;
    float timeScale = 1;
  };
  AnimatorState& blend1D(std::string_view parameter, std::vector<Child1D> children);
  // A freeform 2D tree over (x, y) (gradient-band weights; children may lie anywhere).
  AnimatorState& blend2D(std::string_view parameterX, std::string_view parameterY,
                         std::vector<Child2D> children);

  bool isBlendTree() const { return blend.kind != BlendKind::None; }
  // Every clip this state can sample: the plain clip or the tree's children, in order.
  std::vector<const AnimationClip*> clips() const;

  AnimatorController* owner = nullptr;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "Controller");
  AnimatorController(const AnimatorController&) = delete;
  AnimatorController& operator=(const AnimatorController&) = delete;

  const std::string& name() const { return name_; }

  // Parameters; adding a name again replaces its kind and default.
  AnimatorController& addFloat(std::string_view name, float defaultValue = 0);
  AnimatorController& addInt(std::string_view name, int defaultValue = 0);
  AnimatorController& addBool(std::string_view name, bool defaultValue = false);
  AnimatorController& addTrigger(std::string_view name);

  // States; adding a name again returns the existing state.
  AnimatorState& addState(std::string_view name, std::shared_ptr<AnimationClip> clip = nullptr);
  AnimatorController& setDefaultState(std::string_view name);

  Transition& addTransition(std::string_view from, std::string_view to);
  Transition& addAnyStateTransition(std::string_view to);

  // --- read side (what the Animator uses) ---
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorState>& states() const { return states_; }
  int parameterIndex(std::string_view name) const;
  int stateIndex(std::string_view name) const;
  int defaultState() const;
  // Transitions out of `state`, and the any-state ones, in the order they were added.
  const std::vector<int>& transitionsFrom(int state) const;
  const std::vector<int>& anyStateTransitions() const;
  const Transition& transition(int i) const { return transitions_[static_cast<size_t>(i)]; }
  // Bumped by every change; animators rebind when it moves.
  uint64_t revision() const { return revision_; }
  // Resolves names to indices (logging each missing name once). Runs lazily.
  void resolve() const;

  void touch() { ++revision_; }

 private:
  AnimatorParameter& upsertParameter(std::string_view name, ParameterType t);
  int resolveParameter(std::string_view name, std::string_view user) const;
  int resolveState(std::string_view name, std::string_view user) const;
  void resolveTransition(Transition& t) const;

  using Index = std::unordered_map<std::string, int, StringHash, std::equal_to<>>;

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  // Deques, so the references the builders hand out stay valid while more are added.
  mutable std::deque<AnimatorState> states_;
  mutable std::deque<Transition> transitions_;
  Index parameterIndex_, stateIndex_;
  std::string defaultName_;
  uint64_t revision_ = 1;
  mutable uint64_t resolved_ = 0;
  mutable int default_ = -1;
  mutable std::vector<std::vector<int>> from_;
  mutable std::vector<int> any_;
};

}  // namespace vorn
