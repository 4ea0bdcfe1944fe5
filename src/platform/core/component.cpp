/*
 * Forwards delayed calls and routines to the world of the component's object, and keeps one cached
 * live flag in step with the created, enabled, destroyed and hierarchy state.
 */
#include "platform/core/component.h"

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace vorn {

Component::~Component() { detail::componentSlots().remove(id_); }

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const Time& Component::time() const { return object_->world().time(); }

void Component::refreshLive() {
  live_ = created_ && enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (!created_ || destroyed_ || !object_->activeInHierarchy()) return;
  // Refreshed before either hook, so onEnable and onDisable already see the new
  // isActiveAndEnabled().
  refreshLive();
  if (e) {
    onEnable();
    // The world is told only while start has not run; switching a started component off and on
    // repeats just the enable hooks.
    if (!started_) object_->world().componentBecameLive(*this);
  } else {
    onDisable();  // routines keep running: only deactivating the object stops them
  }
}

void Component::invoke(std::string_view op, float delay) { world().invoke(*this, op, delay); }
void Component::cancelInvoke(std::string_view op) { world().cancelInvoke(*this, op); }
bool Component::isInvoking(std::string_view op) const { return world().isInvoking(*this, op); }
RoutineHandle Component::startRoutine(Routine r) { return world().startRoutine(*this, std::move(r)); }
void Component::stopRoutine(RoutineHandle h) { world().stopRoutine(h); }
void Component::stopAllRoutines() { world().stopRoutines(*this); }

}  // namespace vorn
