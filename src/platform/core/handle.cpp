/*
 * Hands out and retires the slots behind weak handles: freed indices are reused first, and the
 * generation tells one slot's successive targets apart.
 */
#include "platform/core/handle.h"

#include "platform/core/object.h"

namespace vorn {
namespace detail {

HandleId SlotTable::add(void* target) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[index];
  s.target = target;
  if (s.generation == 0) s.generation = 1;  // generation 0 never names a live target
  return {index, s.generation};
}

void SlotTable::remove(HandleId id) {
  // A null or stale id stops here, so a repeated removal cannot put an index on the free list
  // twice.
  if (get(id) == nullptr) return;
  Slot& s = slots_[id.index];
  s.target = nullptr;
  // Wraps from 4294967295 to 1, skipping 0.
  s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
  free_.push_back(id.index);
  ++removals_;
}

SlotTable& objectSlots() {
  static SlotTable t;
  return t;
}
SlotTable& componentSlots() {
  static SlotTable t;
  return t;
}
}  // namespace detail

ObjectRef::ObjectRef(const GameObject* obj) : id_(obj ? obj->handleId() : HandleId{}) {}

}  // namespace vorn
