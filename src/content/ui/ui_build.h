// Small builders the screen UI is put together with: rects, images and labels on the 1920x1080
// reference canvas.
#pragma once
#include <string>

#include "platform/core/core.h"

namespace vorn {
class Image;
}

namespace vorn::content::ui {

inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kTopCentre{0.5f, 1};
inline constexpr Vec2 kCentre{0.5f, 0.5f};

// A UI object with a rect (laid out by the caller).
GameObject& element(World& world, GameObject& parent, const char* name);
// A fixed-size rect at `pos` from `anchor`.
GameObject& placed(World& world, GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                   Vec2 pivot = {0.5f, 0.5f});
Image& image(GameObject& obj, Color c, const char* sprite = "");
// A bold centred label filling `parent`.
GameObject& label(World& world, GameObject& parent, const std::string& text, int size, Color c = {1, 1, 1, 1});

}  // namespace vorn::content::ui
