// NameTable: one copy of each long object name in a world, shared by every object of that
// name, so copying a prefab in makes no string however long its objects' names are
// (std::string keeps a name over 15 characters on the heap). The game's names come from its
// content and are few; the table keeps every name it has seen for as long as it lives.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/core/string_hash.h"

namespace vorn {

class NameTable {
 public:
  // The table's copy of `name`, made at its first use; it stays where it is.
  const std::string& intern(std::string_view name);
  size_t size() const { return names_.size(); }

 private:
  std::unordered_set<std::string, StringHash, std::equal_to<>> names_;
};

}  // namespace vorn
