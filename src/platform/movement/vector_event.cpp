/*
 * Calls handlers in the order they were added. While a raise is running, remove() just marks
 * entries, and the outermost raise erases them as it ends, so the indexes in the running loops
 * stay valid.
 */
#include "platform/movement/vector_event.h"

#include <algorithm>

namespace vorn {

int VectorEvent::add(Handler handler, const Component* owner) {
  int id = nextId_++;
  handlers_.push_back(
      {id, std::move(handler), owner != nullptr, RefBase(owner ? owner->handleId() : HandleId{})});
  return id;
}

void VectorEvent::remove(int id) {
  for (auto& e : handlers_)
    if (e.id == id) e.removed = true;
  if (depth_ == 0) std::erase_if(handlers_, [](const Entry& e) { return e.removed; });
}

size_t VectorEvent::size() const {
  // Entries whose owner is gone may still be stored until the next raise, so they are left out
  // here.
  return static_cast<size_t>(std::count_if(handlers_.begin(), handlers_.end(), [](const Entry& e) {
    return !e.removed && (!e.owned || e.owner.getBase() != nullptr);
  }));
}

void VectorEvent::invoke(const Vec3& v) {
  ++depth_;
  // Handlers added while raising wait for the next time (index bound fixed here).
  const size_t n = handlers_.size();
  for (size_t i = 0; i < n; ++i) {
    if (handlers_[i].removed) continue;
    if (handlers_[i].owned && handlers_[i].owner.getBase() == nullptr) {
      handlers_[i].removed = true;
      continue;
    }
    Handler fn = handlers_[i].fn;  // a copy: the handler may remove itself
    fn(v);
  }
  // A nested raise leaves depth_ above 0 and must not erase under the outer loop.
  if (--depth_ == 0) std::erase_if(handlers_, [](const Entry& e) { return e.removed; });
}

}  // namespace vorn
