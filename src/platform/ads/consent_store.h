// Private to the ads module.
// The ads package's own storage of consent answers: a table of its own in the save file,
// apart from the game's keys, so the answers survive restarts.
#pragma once
#include <optional>
#include <string_view>

namespace vorn {

class SaveStore;

class ConsentStore {
 public:
  explicit ConsentStore(SaveStore& store) : store_(store) {}
  std::optional<bool> load(std::string_view which);
  // False (and a log line) when the answer could not be written.
  bool save(std::string_view which, bool accepted);

  static constexpr const char* kUser = "user";
  static constexpr const char* kCcpa = "ccpa";

 private:
  SaveStore& store_;
};

}  // namespace vorn
