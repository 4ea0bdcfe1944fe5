/*
 * Lists the dialog with the EventSystem while it is enabled, and hands out its default or cancel
 * button if that is active.
 */
#include "platform/ui/dialog_keys.h"

#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/ui/event_system.h"

namespace vorn {

VORN_REGISTER_COMPONENT(DialogKeys);

GameObject* DialogKeys::buttonFor(bool cancel) const {
  GameObject* b = cancel ? cancelButton.get() : defaultButton.get();
  return b && b->activeInHierarchy() ? b : nullptr;
}

void DialogKeys::onEnable() {
  if (auto* es = world().service<EventSystem>()) es->addDialog(this);
}

// The EventSystem keeps a plain pointer, so the entry has to go before this component does.
void DialogKeys::onDisable() {
  if (auto* es = world().service<EventSystem>()) es->removeDialog(this);
}

void DialogKeys::reflect(Reflector& r) {
  r.field("defaultButton", defaultButton);
  r.field("cancelButton", cancelButton);
}

}  // namespace vorn
