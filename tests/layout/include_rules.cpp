/*
 * Turns the markdown table of modules into lookup sets, then scans source text line by line and
 * reports the includes that the table forbids. parseRules builds the Rules that checkIncludes
 * takes. The including file and the quoted header both go through the same path-to-module mapping,
 * so the two sides are compared by the same names as the table's rows.
 */
#include "include_rules.h"

#include <regex>
#include <sstream>

namespace vorn::layout {
namespace {

constexpr const char* kLayers[] = {"app", "content", "game"};

// A back-end such as render/gl is left out when a row says platform, so a row must name it in full
// to allow it.
bool isBackEnd(const std::string& m) { return m.ends_with("/sdl") || m.ends_with("/gl"); }

std::string trim(std::string s) {
  size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The leading bar is dropped so that cell 0 is the module. The row for math, with two blank cells,
// still gives three cells, the last two empty.
std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> out;
  std::stringstream ss(row.substr(1));
  std::string cell;
  while (std::getline(ss, cell, '|')) out.push_back(trim(cell));
  return out;
}

std::set<std::string> list(const std::string& cell) {
  std::set<std::string> out;
  std::stringstream ss(cell);
  std::string item;
  while (std::getline(ss, item, ',')) {
    item = trim(item);
    if (!item.empty()) out.insert(item);
  }
  return out;
}

// The module a file belongs to: a layer, or a platform module ("core", "render/gl").
std::string moduleOfPath(std::string_view path) {
  for (const char* layer : kLayers)
    if (path.starts_with("src/" + std::string(layer) + "/")) return layer;
  if (!path.starts_with("src/platform/")) return {};
  // 13 is the length of "src/platform/". From src/platform/render/gl/pass.cpp this leaves
  // render/gl/pass.cpp, which gives render/gl; core/world.cpp has no second slash and gives core.
  std::string_view rest = path.substr(13);
  size_t a = rest.find('/');
  if (a == std::string_view::npos) return {};
  size_t b = rest.find('/', a + 1);
  std::string_view sub = b == std::string_view::npos ? std::string_view() : rest.substr(a + 1, b - a - 1);
  // Any other subfolder counts as part of its parent module.
  if (sub == "sdl" || sub == "gl") return std::string(rest.substr(0, b));
  return std::string(rest.substr(0, a));
}

// The library an angle-bracket include comes from, or empty for one open to all.
std::string libraryOf(const std::string& inc) {
  // The patterns are compiled once and must match the whole name. A standard header such as vector
  // matches none and is open to all.
  static const std::pair<std::regex, const char*> kLibraries[] = {
      {std::regex("^(bt[A-Z].*|Bullet[A-Za-z]*/.*|LinearMath/.*|bullet/.*)"), "Bullet"},
      {std::regex("^(SDL[_.A-Za-z0-9]*\\.h|SDL2/.*)"), "SDL"},
      {std::regex("^(epoxy/.*|GLES[0-9]*/.*|GL/.*|EGL/.*)"), "GL"},
      {std::regex("^imgui.*"), "Dear ImGui"},
      {std::regex("^stb_.*"), "stb"},
      {std::regex("^sqlite3\\.h"), "SQLite"},
      {std::regex("^jni\\.h"), "JNI"},
      {std::regex("^android/.*"), "Android NDK"},
  };
  for (const auto& [re, name] : kLibraries)
    if (std::regex_match(inc, re)) return name;
  return {};
}
}  // namespace

Rules parseRules(std::string_view markdown) {
  Rules r;
  std::stringstream ss{std::string(markdown)};
  std::string line;
  std::map<std::string, std::set<std::string>> raw;
  while (std::getline(ss, line)) {
    if (!line.starts_with("| ") || line.starts_with("| module")) continue;
    auto c = cells(line);
    if (c.size() < 3) continue;
    raw[c[0]] = list(c[1]);
    r.libraries[c[0]] = list(c[2]);
  }
  // The word platform can be expanded only when every row is known, so the rows are first
  // collected in raw and resolved afterwards.
  std::set<std::string> platform;
  for (const auto& [m, uses] : raw)
    if (std::find(std::begin(kLayers), std::end(kLayers), m) == std::end(kLayers) && !isBackEnd(m)) platform.insert(m);
  for (const auto& [m, uses] : raw)
    for (const std::string& u : uses) {
      if (u == "platform") r.mayInclude[m].insert(platform.begin(), platform.end());
      else r.mayInclude[m].insert(u);
    }
  // The index operator creates the empty set. Without it checkIncludes would report math as having
  // no row.
  for (const auto& [m, uses] : raw) r.mayInclude[m];  // rows with nothing to include
  return r;
}

std::vector<std::string> checkIncludes(const Rules& rules, const std::vector<SourceFile>& files) {
  // Private headers, by the include path other files use.
  std::map<std::string, std::string> privateTo;
  // Collected over all files first, so a private header is known even if its user comes earlier in
  // the list. Dropping "src/" gives the path as an include writes it.
  for (const SourceFile& f : files)
    if (f.path.ends_with(".h") && f.text.starts_with("// Private to the ")) privateTo[f.path.substr(4)] = moduleOfPath(f.path);

  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  std::vector<std::string> out;
  for (const SourceFile& f : files) {
    std::string m = moduleOfPath(f.path);
    if (m.empty()) continue;
    auto row = rules.mayInclude.find(m);
    std::stringstream ss(f.text);
    std::string line;
    int n = 0;
    while (std::getline(ss, line)) {
      ++n;
      std::smatch match;
      if (!std::regex_search(line, match, kInclude)) continue;
      std::string inc = match[2];
      std::string where = f.path + ":" + std::to_string(n) + ": " + m + " ";
      if (row == rules.mayInclude.end()) {
        out.push_back(where + "has no row in the table");
        // One report per file is enough here, made at its first include.
        break;
      }
      if (match[1] == "<") {
        std::string lib = libraryOf(inc);
        // at() throws for a missing key, so each module in mayInclude needs an entry in libraries
        // too, as parseRules makes.
        if (!lib.empty() && !rules.libraries.at(m).count(lib)) out.push_back(where + "includes <" + inc + "> (" + lib + ")");
        continue;
      }
      std::string target = moduleOfPath("src/" + inc);
      // A quoted path outside the known folders has no module and is ignored, and a module may
      // include its own headers, private ones too.
      if (target.empty() || target == m) continue;
      // The private check runs only when the row allows the target, so an include is reported at
      // most once.
      if (!row->second.count(target)) out.push_back(where + "includes " + inc + " (" + target + " is not in its row)");
      else if (auto p = privateTo.find(inc); p != privateTo.end() && p->second != m)
        out.push_back(where + "includes " + inc + ", private to " + p->second);
    }
  }
  return out;
}

}  // namespace vorn::layout
