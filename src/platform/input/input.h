// The Input service: touches, mouse, keys, gamepad and the named axes, as seen by the frame.
//
// Coordinates: everything the service *reports* (touch positions, mouse position, pointer
// events) is in screen pixels with the origin at the bottom-left corner and y growing
// upwards, so that dragging a finger upwards gives a positive y movement. Everything
// *injected* (by the SDL feeder or by scripts) is in window pixels, origin top-left, y down,
// as SDL and the script commands give them; the service flips them with the screen height.
//
// Events are queued as they arrive and applied at the start of the next frame (FrameStart,
// order kInputOrder), so one frame sees a consistent state: keys that went down this frame,
// touches that began, moved or ended, and the ordered list of pointer events that the UI
// event system dispatches right after.
//
// No tap is lost, whatever the frame rate: a key, gamepad button, mouse button or finger that
// went down and up again between two frames is seen held for one frame and released in the
// next (the lift, and what followed it on that key, button, mouse or finger, waits a frame),
// so whatever polls held state once a frame sees the press.
#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/fwd.h"
#include "platform/input/axis.h"
#include "platform/math/math.h"

namespace vorn {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;      // small ids from 0, reused once lifted (a phone's pointer index)
  Vec2 position{0, 0};   // screen pixels, y up
  Vec2 deltaPosition{0, 0};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up };

// Pointer ids: touches are >= 0; the mouse buttons are -1 (left), -2 (right), -3 (middle).
// Virtual pointers of the keyboard/gamepad controls use ids from kVirtualPointerBase down.
inline constexpr int kMouseLeft = -1;
inline constexpr int kMouseRight = -2;
inline constexpr int kMouseMiddle = -3;
inline constexpr int kVirtualPointerBase = -10;

// FrameStart order of Input::beginFrame (first of the frame).
inline constexpr int kInputOrder = -1000;

// One raw pointer event of this frame, in arrival order (screen pixels, y up).
struct PointerInput {
  int id = 0;
  PointerAction action = PointerAction::Down;
  Vec2 position{0, 0};
};

// Gamepad sticks and triggers in -1..1; sticks have up and right positive.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, kCount };

class Input {
 public:
  // With a world, the screen size is the world's Screen service; without, its own 1280x720.
  explicit Input(World* world = nullptr);

  // --- frame ---
  // Applies the queued events; called at FrameStart with the unscaled frame time.
  void beginFrame(float unscaledDt);
  uint64_t frame() const { return frame_; }

  // --- screen ---
  void setScreenSize(int width, int height);
  Vec2 screenSize() const;
  // Window pixels (y down) to screen pixels (y up) and back.
  Vec2 windowToScreen(Vec2 windowPx) const { return {windowPx.x, screenSize().y - windowPx.y}; }
  Vec2 screenToWindow(Vec2 screenPx) const { return windowToScreen(screenPx); }

  // --- touches ---
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* touchById(int fingerId) const;
  // Lowest touch id not held now (for scripts that need a fresh finger).
  int freeTouchId() const;

  // --- mouse ---
  Vec2 mousePosition() const { return mouse_; }
  // 0 left, 1 right, 2 middle.
  bool mouseButton(int button) const;
  bool mouseButtonDown(int button) const;
  bool mouseButtonUp(int button) const;

  // --- keys, by SDL name ("C", "Space", "Left Shift"), case-insensitive ---
  bool key(std::string_view name) const;
  bool keyDown(std::string_view name) const;
  bool keyUp(std::string_view name) const;
  bool anyKey() const { return !keysHeld_.empty(); }

  // --- gamepad ---
  float gamepadAxis(GamepadAxis a) const { return pad_[static_cast<int>(a)]; }
  // Buttons by SDL game-controller name ("a", "b", "x", "y", "back", "rightshoulder"...).
  bool gamepadButton(std::string_view name) const;
  bool gamepadButtonDown(std::string_view name) const;
  bool gamepadButtonUp(std::string_view name) const;

  // --- named axes ("Horizontal", "Vertical", "Jump") ---
  // Smoothed: moves towards the keys' target at the axis' sensitivity per second, falls back
  // at its gravity, snaps to 0 when the direction reverses; a gamepad stick wins when its
  // deflection is larger. Unknown names log once and read 0.
  float getAxis(std::string_view name) const;
  // -1, 0 or 1 from the keys, or the stick's value past its dead zone.
  float getAxisRaw(std::string_view name) const;
  // An axis read as a button ("Jump"): one of its positive keys or gamepad buttons is held /
  // went down / was released this frame.
  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;
  bool getButtonUp(std::string_view name) const;
  bool hasAxis(std::string_view name) const { return axes_.count(std::string(name)) != 0; }
  // Adds or replaces an axis definition (the three defaults are set up by the constructor).
  void defineAxis(AxisDef def);

  // --- this frame's pointer events, in order, for the UI event system ---
  const std::vector<PointerInput>& pointerEvents() const { return pointerEvents_; }
  // Position where pointer `id` went down, if it is held or was lifted this frame.
  bool pressPosition(int id, Vec2& out) const;

  // --- injection (window pixels, y down); applied at the next beginFrame ---
  void injectKey(std::string_view name, bool down);
  void injectMouseMove(Vec2 windowPx);
  void injectMouseButton(int button, bool down);
  void injectTouch(int fingerId, PointerAction action, Vec2 windowPx);
  // Touch ids >= 0 go to the touch list; -1..-3 move the mouse and press its button.
  void injectPointer(int id, PointerAction action, Vec2 windowPx);
  void injectGamepadAxis(GamepadAxis a, float value);
  void injectGamepadButton(std::string_view name, bool down);
  // Lifts every key, button and touch (focus lost, app paused).
  void injectReleaseAll();
  // Moves the mouse position at once, without a pointer event (a gamepad driving a cursor).
  void warpMouse(Vec2 screenPx) { mouse_ = screenPx; }

  // The state dump's "input" section: touches, mouse, held keys and buttons (sorted).
  void dump(nlohmann::json& out) const;

  // Lower-case form used for key and button names.
  static std::string normalizeName(std::string_view name);

 private:
  struct Event;
  void apply(const Event& e);
  // Whether `e` would undo a change its key, button or finger already made this frame.
  bool undoesThisFrame(const Event& e) const;
  // The key, button, finger or mouse an event belongs to ("*": all of them).
  static std::string streamOf(const Event& e);
  void applyTouch(const Event& e);
  void applyMouseButton(int button, bool down);
  void updateAxes(float dt);
  const AxisState* axis(std::string_view name) const;  // logs an unknown name once
  bool buttonIn(std::string_view name, const std::unordered_set<std::string>& keys,
                const std::unordered_set<std::string>& pads) const;

  struct Event {
    enum Kind { Key, MouseMove, MouseButton, Touch, PadAxis, PadButton, ReleaseAll } kind;
    std::string name;
    int id = 0;
    bool down = false;
    PointerAction action = PointerAction::Down;
    Vec2 position{0, 0};  // screen pixels, y up (converted when queued)
    float value = 0;
  };

  World* world_;
  Vec2 screen_{1280, 720};  // without a world
  uint64_t frame_ = 0;
  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  Vec2 mouse_{0, 0};
  bool mouseHeld_[3] = {false, false, false};
  bool mouseDown_[3] = {false, false, false};
  bool mouseUp_[3] = {false, false, false};
  std::unordered_set<std::string> keysHeld_, keysDown_, keysUp_;
  std::unordered_set<std::string> padHeld_, padDown_, padUp_;
  float pad_[static_cast<int>(GamepadAxis::kCount)] = {};
  std::unordered_map<std::string, AxisState> axes_;
  std::vector<PointerInput> pointerEvents_;
  std::unordered_map<int, Vec2> pressPositions_;
  std::vector<int> liftedThisFrame_;
};

}  // namespace vorn
