// Small builders the screen UI is put together with: rects, images and labels on the 1920x1080
// reference canvas, and the menus' rounded panels, buttons and icons.
#pragma once
#include <string>

#include "platform/core/core.h"

namespace vorn {
class Button;
class Image;
class Text;
}

namespace vorn::content::ui {

inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kTopCentre{0.5f, 1};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kBottomCentre{0.5f, 0};

// The menus' colours.
namespace colour {
inline constexpr Color kPanel{0.07f, 0.09f, 0.16f, 0.96f};
inline constexpr Color kCard{0.13f, 0.16f, 0.26f, 0.97f};
inline constexpr Color kVeil{0.01f, 0.02f, 0.05f, 0.72f};
inline constexpr Color kGold{1.0f, 0.78f, 0.22f};
inline constexpr Color kBlue{0.2f, 0.5f, 0.95f};
inline constexpr Color kGreen{0.2f, 0.72f, 0.36f};
inline constexpr Color kRed{0.86f, 0.28f, 0.22f};
inline constexpr Color kGrey{0.36f, 0.39f, 0.46f};
inline constexpr Color kInk{0.08f, 0.06f, 0.04f};  // text on gold
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kSoft{0.8f, 0.84f, 0.93f};
}  // namespace colour

// A UI object with a rect (laid out by the caller).
GameObject& element(World& world, GameObject& parent, const char* name);
// A fixed-size rect at `pos` from `anchor`.
GameObject& placed(World& world, GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                   Vec2 pivot = {0.5f, 0.5f});
Image& image(GameObject& obj, Color c, const char* sprite = "");
// A bold centred label filling `parent`.
GameObject& label(World& world, GameObject& parent, const std::string& text, int size, Color c = {1, 1, 1, 1});
// A label of its own rect; regular weight unless `bold`.
Text& text(World& world, GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
           const std::string& text, int fontSize, Color c, bool bold = false);
// A full-screen dimming veil that also keeps taps from what lies under it.
GameObject& veil(World& world, GameObject& parent, Color c = colour::kVeil);
// Makes `obj`'s look a rounded rect (a sliced image), or its edge alone.
Image& rounded(GameObject& obj, Color c, float corner = 28, const char* sprite = nullptr);
// A rounded panel.
GameObject& panel(World& world, GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, Color c,
                  float corner = 28);
// An icon image (white texture tinted `c`) that lets taps through.
GameObject& iconImage(World& world, GameObject& parent, const char* sprite, Vec2 anchor, Vec2 pos, float size,
                 Color c = colour::kWhite);
// A rounded button with a bold caption and an optional icon left of it (or alone, centred);
// it looks pressed while held. Wire its click on the returned object's Button.
GameObject& menuButton(World& world, GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                       const std::string& caption, int fontSize, Color fill, Color ink = colour::kWhite,
                       const char* iconSprite = nullptr);
// The button's click calls `op` of the component `type` on `target` (with `arg`, if any).
void onClick(GameObject& button, GameObject& target, const char* type, const char* op, OpArg arg = {});

}  // namespace vorn::content::ui
