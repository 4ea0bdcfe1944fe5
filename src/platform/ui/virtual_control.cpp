/*
 * Keeps the control registered with the world's EventSystem from enable to disable; where the
 * world has no such service, both calls do nothing.
 */
#include "platform/ui/virtual_control.h"

#include "platform/core/world.h"
#include "platform/ui/event_system.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(VirtualControl);

void VirtualControl::onEnable() {
  if (auto* es = world().service<EventSystem>()) es->addControl(this);
}

void VirtualControl::onDisable() {
  if (auto* es = world().service<EventSystem>()) es->removeControl(this);
}

}  // namespace vorn
