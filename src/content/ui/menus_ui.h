// The menus' templates, built by code; "Scene 01" places them and wires them to each other and to
// the game (scene01.json), and the shop's items are data (shop.json):
//   "UI/MainMenu"  the main menu: its camera over the city and its listener, the title panel,
//                  the shop panel (the items go in its "ShopUI/Characters") and the reward dialog
//   "UI/ShopItem"  one shop item's card with its three faces
//   "UI/Settings"  the settings button (always on screen) and the settings dialog
//   "UI/Loading"   the loading screen
//   "UI/Consent"   the consent panel
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

inline constexpr const char* kMainMenuTemplate = "UI/MainMenu";
inline constexpr const char* kShopItemTemplate = "UI/ShopItem";
inline constexpr const char* kSettingsTemplate = "UI/Settings";
inline constexpr const char* kLoadingTemplate = "UI/Loading";
inline constexpr const char* kConsentTemplate = "UI/Consent";

// Drawing order of the canvases: the menu lies under the game's canvas (so the balance shows in
// the shop), the settings over both, then the loading screen, then the consent panel.
inline constexpr int kMenuCanvasOrder = -10;
inline constexpr int kSettingsCanvasOrder = 30;
inline constexpr int kLoadingCanvasOrder = 40;
inline constexpr int kConsentCanvasOrder = 50;

void registerMenus(World& world);

}  // namespace vorn::content
