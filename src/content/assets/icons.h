// The menus' shapes, painted in code as white textures for images to tint: a rounded square
// (sliced into panels and buttons of any size) and the buttons' icons.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

namespace icon {
inline constexpr const char* kRounded = "ui/rounded";  // slice it with this border:
inline constexpr float kRoundedBorder = 0.4375f;       // 28 of its 64 pixels
inline constexpr const char* kOutline = "ui/outline";  // its edge alone, sliced the same way
inline constexpr const char* kFade = "ui/fade";  // opaque at the bottom, clear at the top
inline constexpr const char* kGear = "icon/gear";
inline constexpr const char* kCheck = "icon/check";
inline constexpr const char* kShare = "icon/share";
inline constexpr const char* kMusic = "icon/music";
inline constexpr const char* kSpeaker = "icon/speaker";
inline constexpr const char* kSlash = "icon/slash";  // drawn over an icon: switched off
inline constexpr const char* kPlay = "icon/play";
inline constexpr const char* kBack = "icon/back";
inline constexpr const char* kVideo = "icon/video";
inline constexpr const char* kHome = "icon/home";
inline constexpr const char* kResize = "icon/resize";
inline constexpr const char* kMove = "icon/move";
}  // namespace icon

// Adds every icon (the ones baked in the background if they were).
void registerIcons(World& world);
// Starts painting the icons on a thread of their own.
void bakeIconsInBackground();

}  // namespace vorn::content
