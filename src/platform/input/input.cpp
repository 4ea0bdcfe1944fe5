/*
 * Turns injected input events into one consistent state per frame. The inject functions only
 * queue; beginFrame clears the last frame's edges, applies the queue through apply, holds back
 * events that would hide a change already made this frame, and then advances the named axes.
 * Queries read the resulting held, down and up sets, the touch list and the axis values, so their
 * answers change with beginFrame and not when an event arrives. Pointer positions are flipped to
 * y-up when queued, so everything behind the queue works in screen pixels.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/screen.h"

namespace vorn {

namespace {

bool ended(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Rescales a stick value past its dead zone to 0..1 again.
float pastDeadZone(float v, float dz) {
  // With a dead zone of 0.19, a deflection of 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, so the
  // value rises smoothly from 0 at the edge instead of jumping to 0.19. The sign of `v` is put
  // back at the end.
  float a = std::fabs(v);
  if (a <= dz) return 0;
  return std::copysign(std::min(1.0f, (a - dz) / (1.0f - dz)), v);
}

// Compares magnitudes but returns the signed value; on a tie the first argument wins, so 1 and -1
// give 1.
float largerOf(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

Input::Input(World* world) : world_(world) {
  defineAxis({"Horizontal", {"left", "a"}, {"right", "d"}, {}, static_cast<int>(GamepadAxis::LeftX)});
  defineAxis({"Vertical", {"down", "s"}, {"up", "w"}, {}, static_cast<int>(GamepadAxis::LeftY)});
  // Jump reads as a button: it jumps to 1 and back at once.
  defineAxis({"Jump", {}, {"space"}, {"a"}, -1, 1000.0f, 1000.0f, true, 0.19f});
}

std::string Input::normalizeName(std::string_view name) {
  std::string s(name);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// With a world, its Screen service is the one source of the size, and `screen_` is not read.
Vec2 Input::screenSize() const {
  if (!world_) return screen_;
  const Screen& s = Screen::of(*world_);
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Input::setScreenSize(int width, int height) {
  screen_ = {static_cast<float>(width), static_cast<float>(height)};
  if (world_) {
    Screen& s = Screen::of(*world_);
    s.width = width;
    s.height = height;
  }
}

// --- frame ---

void Input::beginFrame(float unscaledDt) {
  ++frame_;
  keysDown_.clear();
  keysUp_.clear();
  padDown_.clear();
  padUp_.clear();
  for (int b = 0; b < 3; ++b) mouseDown_[b] = mouseUp_[b] = false;
  // A lifted touch stays in the list for the frame in which it ended and is dropped here, at the
  // start of the next.
  std::erase_if(touches_, ended);
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    // applyTouch adds each move of the frame to this, so it has to start from zero.
    t.deltaPosition = {0, 0};
  }
  // A press position outlives its lift by one frame. It is kept longer if the same finger or
  // button is already down again, which happens when a long backlog is applied whole, because the
  // entry then belongs to the new press.
  for (int id : liftedThisFrame_)
    if (!touchById(id) && !(id < 0 && id >= kMouseMiddle && mouseHeld_[-1 - id])) pressPositions_.erase(id);
  liftedThisFrame_.clear();
  pointerEvents_.clear();
  // Each key, button and finger, and the mouse, is a stream: at an event that would undo what
  // its stream did this frame, the stream stops until the next frame. A backlog this long is
  // no tapping any more (a stalled frame): it is applied whole.
  constexpr size_t kMaxBacklog = 256;
  // The axes still have to move without events, to glide towards a held key or back to 0.
  if (queue_.empty()) return updateAxes(unscaledDt);  // most frames: nothing to sort (and no deque to make)
  const bool spread = queue_.size() <= kMaxBacklog;
  std::deque<Event> waiting;
  std::unordered_set<std::string> stopped;
  // Down, up, down of one key queued together take three frames: the first down is applied now and
  // the up stops the stream; the next frame applies the up, which in turn holds back the second
  // down until the frame after. Waiting events keep their order.
  while (!queue_.empty()) {
    Event e = std::move(queue_.front());
    queue_.pop_front();
    std::string stream = streamOf(e);
    // A release of everything waits behind any stopped stream, and everything behind it.
    bool wait = spread && (stopped.count(stream) || stopped.count("*") ||
                           (e.kind == Event::ReleaseAll && !stopped.empty()) || undoesThisFrame(e));
    if (wait) {
      stopped.insert(std::move(stream));
      waiting.push_back(std::move(e));
    } else {
      apply(e);
    }
  }
  queue_ = std::move(waiting);
  updateAxes(unscaledDt);
}

// The prefixes keep a key "a" apart from a gamepad button "a". Mouse moves share a stream with the
// mouse buttons, so a move queued behind a waiting release cannot overtake it and shift where the
// release happens.
std::string Input::streamOf(const Event& e) {
  switch (e.kind) {
    case Event::Key: return "k:" + e.name;
    case Event::PadButton: return "b:" + e.name;
    case Event::PadAxis: return "a:" + std::to_string(e.id);
    case Event::MouseMove:
    case Event::MouseButton: return "m";
    case Event::Touch: return "t:" + std::to_string(e.id);
    case Event::ReleaseAll: break;
  }
  return "*";
}

// A release undoes a press made this frame, and a press undoes a release. Moves and stick values
// undo nothing; they wait only behind a stream that has already stopped.
bool Input::undoesThisFrame(const Event& e) const {
  switch (e.kind) {
    case Event::Key: return (e.down ? keysUp_ : keysDown_).count(e.name) != 0;
    case Event::PadButton: return (e.down ? padUp_ : padDown_).count(e.name) != 0;
    case Event::MouseButton: return e.id >= 0 && e.id < 3 && (e.down ? mouseUp_ : mouseDown_)[e.id];
    case Event::Touch:
      if (e.action == PointerAction::Down)
        return std::find(liftedThisFrame_.begin(), liftedThisFrame_.end(), e.id) != liftedThisFrame_.end();
      if (e.action == PointerAction::Up) {
        const Touch* t = touchById(e.id);
        // The phase stays Began through any moves in the same frame, so it still marks a finger
        // that landed this frame.
        return t && t->phase == TouchPhase::Began;
      }
      return false;
    default: return false;
  }
}

void Input::apply(const Event& e) {
  switch (e.kind) {
    case Event::Key:
      // Only a real change counts: a repeated down of a held key sets no new edge, and neither
      // does the release of a key that is not held.
      if (e.down && keysHeld_.insert(e.name).second) keysDown_.insert(e.name);
      if (!e.down && keysHeld_.erase(e.name)) keysUp_.insert(e.name);
      break;
    case Event::PadButton:
      if (e.down && padHeld_.insert(e.name).second) padDown_.insert(e.name);
      if (!e.down && padHeld_.erase(e.name)) padUp_.insert(e.name);
      break;
    case Event::PadAxis:
      pad_[e.id] = std::clamp(e.value, -1.0f, 1.0f);
      break;
    case Event::MouseMove:
      if (e.position == mouse_) break;
      mouse_ = e.position;
      // A move is reported once for each held button, under that button's pointer id; with none
      // held only the position changes.
      for (int b = 0; b < 3; ++b)
        if (mouseHeld_[b]) pointerEvents_.push_back({-1 - b, PointerAction::Move, mouse_});
      break;
    case Event::MouseButton:
      applyMouseButton(e.id, e.down);
      break;
    case Event::Touch:
      applyTouch(e);
      break;
    case Event::ReleaseAll: {
      // The names are copied first because apply erases from the set being walked. The events
      // default to `down` false, so each one is a release and leaves its usual up edge.
      std::vector<std::string> keys(keysHeld_.begin(), keysHeld_.end());
      for (auto& k : keys) apply(Event{Event::Key, k});
      std::vector<std::string> pads(padHeld_.begin(), padHeld_.end());
      for (auto& p : pads) apply(Event{Event::PadButton, p});
      for (int b = 0; b < 3; ++b) applyMouseButton(b, false);
      std::vector<Touch> held = touches_;
      // Lifting at the touch's own position adds nothing to its movement this frame.
      for (const Touch& t : held)
        if (!ended(t)) applyTouch(Event{Event::Touch, {}, t.fingerId, false, PointerAction::Up, t.position});
      for (float& v : pad_) v = 0;
      break;
    }
  }
}

void Input::applyMouseButton(int b, bool down) {
  // Ignores unknown buttons and a state the button already has, so downs and ups alternate for
  // each button.
  if (b < 0 || b > 2 || mouseHeld_[b] == down) return;
  mouseHeld_[b] = down;
  (down ? mouseDown_ : mouseUp_)[b] = true;
  // Buttons 0, 1 and 2 become pointer ids -1, -2 and -3.
  const int id = -1 - b;
  if (down) pressPositions_[id] = mouse_;
  else liftedThisFrame_.push_back(id);
  pointerEvents_.push_back({id, down ? PointerAction::Down : PointerAction::Up, mouse_});
}

void Input::applyTouch(const Event& e) {
  // Ended touches are skipped, so a finger that lands again with the same id gets a new entry
  // beside the old one.
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id && !ended(t); });
  if (e.action == PointerAction::Down && it == touches_.end()) {
    touches_.push_back(Touch{e.id, e.position, {0, 0}, TouchPhase::Began});
    pressPositions_[e.id] = e.position;
    pointerEvents_.push_back({e.id, PointerAction::Down, e.position});
    return;
  }
  if (it == touches_.end()) return;  // a move or lift of a finger that is not down
  // Moves add up within a frame: 10 and then 5 pixels give a delta of 15.
  it->deltaPosition += e.position - it->position;
  it->position = e.position;
  if (e.action == PointerAction::Up) {
    it->phase = TouchPhase::Ended;
    liftedThisFrame_.push_back(e.id);
    pointerEvents_.push_back({e.id, PointerAction::Up, e.position});
    return;
  }
  // A second "down" of a held finger is only a move.
  if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  pointerEvents_.push_back({e.id, PointerAction::Move, e.position});
}

void Input::updateAxes(float dt) {
  auto anyHeld = [](const std::vector<std::string>& names, const std::unordered_set<std::string>& held) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return held.count(n) != 0; });
  };
  for (auto& [name, st] : axes_) {
    // Keys and gamepad buttons give an all-or-nothing target, and opposite keys cancel: 1 - 1 = 0
    // lets the value fall back at the axis' gravity. Sticks are not part of this; getAxis mixes
    // them in unsmoothed.
    float pos = anyHeld(st.def.positiveKeys, keysHeld_) || anyHeld(st.def.positiveButtons, padHeld_) ? 1.0f : 0.0f;
    float neg = anyHeld(st.def.negativeKeys, keysHeld_) ? 1.0f : 0.0f;
    st.target = pos - neg;
    st.advance(dt);
  }
}

// --- queries ---

const Touch* Input::touchById(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId && !ended(t)) return &t;
  return nullptr;
}

// Ids with a queued down count as taken too, so a script can start several fingers before the next
// frame: with 0 held and 1 queued, this returns 2.
int Input::freeTouchId() const {
  int id = 0;
  auto queuedDown = [&](int i) {
    return std::any_of(queue_.begin(), queue_.end(), [&](const Event& e) {
      return e.kind == Event::Touch && e.id == i && e.action == PointerAction::Down;
    });
  };
  while (touchById(id) || queuedDown(id)) ++id;
  return id;
}

bool Input::mouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
bool Input::mouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
bool Input::mouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }

// Names are lowered here as they are when injected, so "Space" and "space" match. Axis definitions
// are compared as written and must already be lower case.
bool Input::key(std::string_view n) const { return keysHeld_.count(normalizeName(n)) != 0; }
bool Input::keyDown(std::string_view n) const { return keysDown_.count(normalizeName(n)) != 0; }
bool Input::keyUp(std::string_view n) const { return keysUp_.count(normalizeName(n)) != 0; }
bool Input::gamepadButton(std::string_view n) const { return padHeld_.count(normalizeName(n)) != 0; }
bool Input::gamepadButtonDown(std::string_view n) const { return padDown_.count(normalizeName(n)) != 0; }
bool Input::gamepadButtonUp(std::string_view n) const { return padUp_.count(normalizeName(n)) != 0; }

void Input::defineAxis(AxisDef def) {
  // Copied before `def` is moved from. Replacing an axis also resets its smoothed value to 0.
  std::string name = def.name;
  axes_[name] = AxisState{std::move(def)};
}

const AxisState* Input::axis(std::string_view name) const {
  auto it = axes_.find(std::string(name));
  if (it != axes_.end()) return &it->second;
  Log::once("input-axis:" + std::string(name), "Input axis is not set up: " + std::string(name));
  return nullptr;
}

float Input::getAxis(std::string_view name) const {
  const AxisState* st = axis(name);
  if (!st) return 0;
  float stick = st->def.gamepadAxis >= 0 ? pastDeadZone(pad_[st->def.gamepadAxis], st->def.deadZone) : 0.0f;
  // The stick replaces the keyboard value when it is deflected further; the two are never added.
  return largerOf(st->value, stick);
}

float Input::getAxisRaw(std::string_view name) const {
  const AxisState* st = axis(name);
  if (!st) return 0;
  float stick = st->def.gamepadAxis >= 0 ? pastDeadZone(pad_[st->def.gamepadAxis], st->def.deadZone) : 0.0f;
  // `target` is what the keys asked for at the last beginFrame, without smoothing.
  return largerOf(st->target, stick);
}

// The caller picks the sets, which decides between held, down and up. Negative keys are not looked
// at: holding "left" does not make "Horizontal" read as pressed.
bool Input::buttonIn(std::string_view name, const std::unordered_set<std::string>& keys,
                     const std::unordered_set<std::string>& pads) const {
  const AxisState* st = axis(name);
  if (!st) return false;
  for (const std::string& k : st->def.positiveKeys)
    if (keys.count(k)) return true;
  for (const std::string& b : st->def.positiveButtons)
    if (pads.count(b)) return true;
  return false;
}

bool Input::getButton(std::string_view name) const { return buttonIn(name, keysHeld_, padHeld_); }
bool Input::getButtonDown(std::string_view name) const { return buttonIn(name, keysDown_, padDown_); }
bool Input::getButtonUp(std::string_view name) const { return buttonIn(name, keysUp_, padUp_); }

// `out` is written only when the pointer has a press position.
bool Input::pressPosition(int id, Vec2& out) const {
  auto it = pressPositions_.find(id);
  if (it == pressPositions_.end()) return false;
  out = it->second;
  return true;
}

void Input::dump(nlohmann::json& out) const {
  // Indexed by TouchPhase, so the order must match the enum.
  static constexpr const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  // Hash sets have no fixed order; sorting makes equal states dump alike.
  auto sorted = [](const std::unordered_set<std::string>& set) {
    std::vector<std::string> v(set.begin(), set.end());
    std::sort(v.begin(), v.end());
    return v;
  };
  nlohmann::json touches = nlohmann::json::array();
  for (const Touch& t : touches_)
    touches.push_back({{"fingerId", t.fingerId},
                       {"position", {t.position.x, t.position.y}},
                       {"phase", kPhases[static_cast<int>(t.phase)]}});
  out = {{"touches", touches},
         {"mousePosition", {mouse_.x, mouse_.y}},
         {"mouseButtons", {mouseHeld_[0], mouseHeld_[1], mouseHeld_[2]}},
         {"keys", sorted(keysHeld_)},
         {"gamepadButtons", sorted(padHeld_)}};
}

// --- injection ---

void Input::injectKey(std::string_view name, bool down) { queue_.push_back(Event{Event::Key, normalizeName(name), 0, down}); }

// The flip uses the screen height at the time of queuing: at a height of 720, window y 100 becomes
// 620.
void Input::injectMouseMove(Vec2 windowPx) {
  queue_.push_back(Event{Event::MouseMove, {}, 0, false, PointerAction::Move, windowToScreen(windowPx)});
}

void Input::injectMouseButton(int button, bool down) { queue_.push_back(Event{Event::MouseButton, {}, button, down}); }

void Input::injectTouch(int fingerId, PointerAction action, Vec2 windowPx) {
  queue_.push_back(Event{Event::Touch, {}, fingerId, false, action, windowToScreen(windowPx)});
}

void Input::injectPointer(int id, PointerAction action, Vec2 windowPx) {
  if (id >= 0) return injectTouch(id, action, windowPx);
  if (id < kMouseMiddle) {
    Log::once("input-pointer:" + std::to_string(id), "Input: no such pointer id " + std::to_string(id));
    return;
  }
  // The move is queued first, so the button goes down or up at the new position. The id maps back
  // to a button as -1 - id: -2 gives 1, the right one.
  injectMouseMove(windowPx);
  if (action != PointerAction::Move) injectMouseButton(-1 - id, action == PointerAction::Down);
}

void Input::injectGamepadAxis(GamepadAxis a, float value) {
  queue_.push_back(Event{Event::PadAxis, {}, static_cast<int>(a), false, PointerAction::Move, {}, value});
}

void Input::injectGamepadButton(std::string_view name, bool down) {
  queue_.push_back(Event{Event::PadButton, normalizeName(name), 0, down});
}

// Queued like the rest, so events injected before it are applied first.
void Input::injectReleaseAll() { queue_.push_back(Event{Event::ReleaseAll}); }

}  // namespace vorn
