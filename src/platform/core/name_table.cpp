/*
 * Interns names in a node-based set, so returned references survive rehashing.
 */
#include "platform/core/name_table.h"

namespace vorn {

const std::string& NameTable::intern(std::string_view name) {
  auto it = names_.find(name);
  if (it == names_.end()) it = names_.emplace(name).first;
  return *it;
}

}  // namespace vorn
