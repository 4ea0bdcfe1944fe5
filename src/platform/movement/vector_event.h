// An event carrying a 3D vector (the walker's land and jump events). Handlers may add or remove
// handlers, even themselves, while it is being raised.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/math.h"

namespace vorn {

class VectorEvent {
 public:
  using Handler = std::function<void(const Vec3&)>;

  // Returns the id that removes the handler again. With an `owner`, the handler is skipped and
  // dropped once that component is destroyed, so a forgotten removal cannot call freed memory.
  int add(Handler handler, const Component* owner = nullptr);
  void remove(int id);
  void clear() { handlers_.clear(); }
  size_t size() const;

  void invoke(const Vec3& v);

 private:
  struct Entry {
    int id;
    Handler fn;
    bool owned;
    RefBase owner;
    bool removed = false;
  };
  std::vector<Entry> handlers_;
  int nextId_ = 1;
  int depth_ = 0;
};

}  // namespace vorn
