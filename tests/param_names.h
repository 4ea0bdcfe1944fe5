// Readable, stable names for the cases of parameterised tests, from the words each case
// already carries in its `what`: "small steps, one pass" is SmallStepsOnePass. Use as the
// name generator of INSTANTIATE_TEST_SUITE_P, and print a case as its words with
//   void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
// beside the case type, so test lists never show its raw bytes.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace vorn::test {

inline std::string caseName(std::string_view words) {
  std::string name;
  bool upper = true;
  for (char ch : words) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (!std::isalnum(c)) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(c)) : ch;
    upper = false;
  }
  return name.empty() ? "Case" : name;
}

struct NameFromWhat {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return caseName(info.param.what);
  }
};

}  // namespace vorn::test
