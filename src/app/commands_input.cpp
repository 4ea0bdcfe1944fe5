// Script commands that drive input: tap, hold, release, pointer, joystick, drag, key.
//
// Input commands queue their events; the events land at the start of the next frame, as a
// real touch would. Only `tap` (whose lift follows one frame after its press) and `drag`
// (which takes its SECONDS) span frames: `tap` lifts by itself once the frame with the press
// has run; `drag` runs its frames and leaves the lift for the next one. Positions are window
// pixels (origin top-left, y down); NAME is a script path to a UI object.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "app/script.h"
#ifdef VORN_HAS_SDL_INPUT
#include "platform/input/sdl/sdl_input.h"
#endif
#include "platform/core/core.h"
#include "platform/core/quote.h"
#include "platform/input/input.h"
#include "platform/ui/desktop_controls.h"
#include "platform/ui/ui_rect.h"

namespace vorn {
namespace {

// Touches held by `hold` and lifts owed by `tap`, kept per world.
struct ScriptPointers {
  struct Lift {
    int id;
    Vec2 windowPos;
    uint64_t afterFrame;  // lift once this frame has run
  };
  std::map<std::string, int> held;  // NAME -> touch id
  std::vector<Lift> lifts;

  static ScriptPointers& of(World& w) {
    if (auto* p = w.service<ScriptPointers>()) return *p;
    auto& p = w.addService(std::make_shared<ScriptPointers>());
    w.onStage(Stage::AfterGui, 0, [](World& world) {
      auto& self = *world.service<ScriptPointers>();
      Input* in = world.service<Input>();
      std::erase_if(self.lifts, [&](const Lift& l) {
        if (world.time().frameCount < l.afterFrame || !in) return false;
        in->injectTouch(l.id, PointerAction::Up, l.windowPos);
        return true;
      });
    });
    return p;
  }
};

Input& input(ScriptContext& ctx) {
  Input* in = ctx.world.service<Input>();
  if (!in) throw ScriptError("the input module is not installed");
  return *in;
}

// The window-pixel centre of an active UI object.
Vec2 centreOf(ScriptContext& ctx, const std::string& path) {
  GameObject& obj = ctx.object(path);
  if (!obj.activeInHierarchy()) throw ScriptError(quoteShort(path) + " is not active");
  return input(ctx).screenToWindow(screenRectOf(obj).center());
}

PointerAction action(const std::string& word) {
  if (word == "down") return PointerAction::Down;
  if (word == "move") return PointerAction::Move;
  if (word == "up") return PointerAction::Up;
  throw ScriptError("expected down, move or up, not " + quoteShort(word));
}

void tap(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 1, 1, "tap NAME");
  Vec2 c = centreOf(ctx, a[0]);
  Input& in = input(ctx);
  int id = in.freeTouchId();
  in.injectTouch(id, PointerAction::Down, c);
  // The press lands in the next frame; the lift is queued when that frame ends.
  ScriptPointers::of(ctx.world).lifts.push_back({id, c, ctx.world.time().frameCount + 1});
}

void hold(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 1, 1, "hold NAME");
  auto& sp = ScriptPointers::of(ctx.world);
  if (sp.held.count(a[0])) throw ScriptError(quoteShort(a[0]) + " is already held");
  Vec2 c = centreOf(ctx, a[0]);
  Input& in = input(ctx);
  int id = in.freeTouchId();
  in.injectTouch(id, PointerAction::Down, c);
  sp.held[a[0]] = id;
}

void release(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 1, 1, "release NAME");
  auto& sp = ScriptPointers::of(ctx.world);
  auto it = sp.held.find(a[0]);
  if (it == sp.held.end()) throw ScriptError(quoteShort(a[0]) + " is not held (use hold first)");
  Input& in = input(ctx);
  const Touch* t = in.touchById(it->second);
  Vec2 at = t ? in.screenToWindow(t->position) : Vec2(0, 0);
  in.injectTouch(it->second, PointerAction::Up, at);
  sp.held.erase(it);
}

void pointer(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 4, 4, "pointer down|move|up ID X Y");
  PointerAction act = action(a[0]);
  int id = ScriptContext::integer(a[1]);
  if (id < kMouseMiddle) throw ScriptError("pointer ids are touches (0 and up) or the mouse (-1, -2, -3)");
  input(ctx).injectPointer(id, act, {ScriptContext::number(a[2]), ScriptContext::number(a[3])});
}

void joystick(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 1, 2, "joystick X Y | joystick release");
  auto* dc = ctx.world.service<DesktopControls>();
  if (!dc) throw ScriptError("the ui module is not installed");
  if (a.size() == 1) {
    if (a[0] != "release") throw ScriptError("usage: joystick X Y | joystick release");
    dc->setScriptedJoystick(std::nullopt);
    return;
  }
  float x = ScriptContext::number(a[0]), y = ScriptContext::number(a[1]);
  if (std::fabs(x) > 1 || std::fabs(y) > 1) throw ScriptError("joystick deflection must be within -1..1");
  dc->setScriptedJoystick(Vec2(x, y));
}

void drag(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 4, 4, "drag NAME DX DY SECONDS");
  Vec2 from = centreOf(ctx, a[0]);
  Vec2 by{ScriptContext::number(a[1]), ScriptContext::number(a[2])};
  int frames = std::max(1, ctx.framesFor(a[3], 1e-4));
  Input& in = input(ctx);
  int id = in.freeTouchId();
  in.injectTouch(id, PointerAction::Down, from);
  ctx.advance(1);
  for (int i = 1; i <= frames; ++i) {
    in.injectTouch(id, PointerAction::Move, from + by * (static_cast<float>(i) / static_cast<float>(frames)));
    ctx.advance(1);
  }
  in.injectTouch(id, PointerAction::Up, from + by);
}

void key(ScriptContext& ctx, const Args& a) {
  if (a.size() < 2) throw ScriptError("usage: key down|up KEY");
  PointerAction act = action(a[0]);
  if (act == PointerAction::Move) throw ScriptError("usage: key down|up KEY");
  // Names with spaces may be written plainly: key down Left Shift.
  std::string name = a[1];
  for (size_t i = 2; i < a.size(); ++i) name += " " + a[i];
#ifdef VORN_HAS_SDL_INPUT
  if (!isSdlKeyName(name))
    throw ScriptError("unknown key " + quoteShort(name) + " (names as SDL spells them: C, Space, Left Shift)");
#endif
  input(ctx).injectKey(name, act == PointerAction::Down);
}

CommandRegistration regTap("tap", tap);
CommandRegistration regHold("hold", hold);
CommandRegistration regRelease("release", release);
CommandRegistration regPointer("pointer", pointer);
CommandRegistration regJoystick("joystick", joystick);
CommandRegistration regDrag("drag", drag);
CommandRegistration regKey("key", key);

}  // namespace
}  // namespace vorn
