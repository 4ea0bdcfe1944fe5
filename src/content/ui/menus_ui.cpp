/*
 * Hands one world to five register functions, declared here by hand, so a single call makes all
 * the menus' templates known.
 */
#include "content/ui/menus_ui.h"

namespace vorn::content {

void registerMainMenu(World& world);
void registerShopItem(World& world);
void registerSettings(World& world);
void registerLoading(World& world);
void registerConsent(World& world);

void registerMenus(World& world) {
  registerMainMenu(world);
  registerShopItem(world);
  registerSettings(world);
  registerLoading(world);
  registerConsent(world);
}

}  // namespace vorn::content
