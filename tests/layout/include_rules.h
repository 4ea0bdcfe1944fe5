// Checks the #include lines of the source tree against the table of who may include whom
// (src/README.md): layers, platform modules, outside libraries and private headers.
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::layout {

struct Rules {
  std::map<std::string, std::set<std::string>> mayInclude;  // module -> modules (expanded)
  std::map<std::string, std::set<std::string>> libraries;   // module -> outside libraries
};

struct SourceFile {
  std::string path;  // from the repository's top: "src/platform/core/world.h"
  std::string text;
};

// The table's rows; `platform` expands to every platform module that is not a back-end.
Rules parseRules(std::string_view markdown);
// One line per include that breaks the rules: "path:line: what".
std::vector<std::string> checkIncludes(const Rules& rules, const std::vector<SourceFile>& files);

}  // namespace vorn::layout
