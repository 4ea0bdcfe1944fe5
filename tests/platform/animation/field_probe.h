// Reads a component's reflected fields as text, as the state dump lists them, and writes text
// fields on the way, as a script's `set` does. Shared by the animation and audio tests.
#pragma once
#include <map>
#include <string>

#include "platform/core/reflect.h"

namespace vorn::test {

class FieldProbe : public NullReflector {
 public:
  std::map<std::string, std::string> values;
  std::map<std::string, std::string> writes;  // text fields to overwrite

  void field(std::string_view n, bool& v) override { put(n, v ? "true" : "false"); }
  void field(std::string_view n, int& v) override { put(n, std::to_string(v)); }
  void field(std::string_view n, float& v) override { put(n, std::to_string(v)); }
  void field(std::string_view n, double& v) override { put(n, std::to_string(v)); }
  void field(std::string_view n, std::string& v) override {
    put(n, v);
    if (auto it = writes.find(std::string(n)); it != writes.end()) v = it->second;
  }
  using NullReflector::field;

 private:
  void put(std::string_view n, std::string v) { values[std::string(n)] = std::move(v); }
};

}  // namespace vorn::test
