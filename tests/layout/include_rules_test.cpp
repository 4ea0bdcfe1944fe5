// The source tree keeps the table of who may include whom, and the check catches each kind of
// include that breaks it.
#include "include_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vorn::layout {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error, so callers have to notice
// missing content themselves.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(IncludeRules, TheSourceTreeKeepsTheTable) {
  const fs::path top(VORN_SOURCE_DIR);
  Rules rules = parseRules(slurp(top / "src/README.md"));
  // Stops here if the table was not found or not parsed, since at("core") below would throw.
  ASSERT_TRUE(rules.mayInclude.count("core"));
  EXPECT_EQ(rules.mayInclude.at("core"), (std::set<std::string>{"math"}));
  std::vector<SourceFile> files;
  // Paths are made relative to the top because the module is worked out from a path that starts
  // with "src/".
  for (const auto& e : fs::recursive_directory_iterator(top / "src")) {
    auto ext = e.path().extension();
    if (e.is_regular_file() && (ext == ".h" || ext == ".cpp"))
      files.push_back({fs::relative(e.path(), top).string(), slurp(e.path())});
  }
  // An empty file list would break no rule and pass, so the walk must have found a real tree.
  ASSERT_GT(files.size(), 100u);
  std::vector<std::string> broken = checkIncludes(rules, files);
  std::string all;
  for (const auto& b : broken) all += b + "\n";
  EXPECT_TRUE(broken.empty()) << all;
}

TEST(IncludeRules, EachKindOfForbiddenIncludeIsCaught) {
  // Here platform expands to math, core, physics and render but not render/gl. The row for math
  // allows nothing, and newthing is left out on purpose.
  Rules rules = parseRules(R"(
| module | may include | outside libraries |
|---|---|---|
| content | game, platform | |
| game | platform | |
| math | | |
| core | math | |
| physics | core, math | Bullet |
| render | core, math | |
| render/gl | render, core, math | GL |
)");
  // The first two files break nothing: physics may use Bullet, its own private header and core.
  // Each later file has at least one include that must be reported.
  const std::vector<SourceFile> files = {
      {"src/platform/physics/convert.h", "// Private to the physics module.\n#include <LinearMath/btVector3.h>\n"},
      {"src/platform/physics/world.cpp", "#include \"platform/physics/convert.h\"\n#include \"platform/core/core.h\"\n"},
      {"src/platform/core/world.cpp", "#include \"platform/math/math.h\"\n\n#include \"platform/physics/physics.h\"\n"},
      {"src/platform/render/pass.cpp", "#include \"platform/physics/convert.h\"\n#include <epoxy/gl.h>\n"},
      {"src/platform/render/gl/pass.cpp", "#include <epoxy/gl.h>\n#include <vector>\n"},
      {"src/game/hero/walk.cpp", "#include \"platform/physics/physics.h\"\n#include \"content/hero.h\"\n"
                                 "#include \"platform/render/gl/pass.h\"\n#include <SDL.h>\n#include <android/log.h>\n"},
      {"src/content/hero.cpp", "#include \"game/hero/walk.h\"\n#include \"app/window.h\"\n"},
      {"src/platform/newthing/a.cpp", "#include \"platform/core/core.h\"\n"},
  };
  std::vector<std::string> broken = checkIncludes(rules, files);
  const std::vector<std::string> expected = {
      "src/platform/core/world.cpp:3: core includes platform/physics/physics.h (physics is not in its row)",
      "src/platform/render/pass.cpp:1: render includes platform/physics/convert.h (physics is not in its row)",
      "src/platform/render/pass.cpp:2: render includes <epoxy/gl.h> (GL)",
      "src/game/hero/walk.cpp:2: game includes content/hero.h (content is not in its row)",
      "src/game/hero/walk.cpp:3: game includes platform/render/gl/pass.h (render/gl is not in its row)",
      "src/game/hero/walk.cpp:4: game includes <SDL.h> (SDL)",
      "src/game/hero/walk.cpp:5: game includes <android/log.h> (Android NDK)",
      "src/content/hero.cpp:2: content includes app/window.h (app is not in its row)",
      "src/platform/newthing/a.cpp:1: newthing has no row in the table",
  };
  EXPECT_EQ(broken, expected);
  // A private header used from another module that may include its module.
  Rules open = rules;
  // With physics now allowed, the include passes the row check and reaches the one for private
  // headers.
  open.mayInclude["render"].insert("physics");
  // files[0] has to be passed along, because its opening comment is what marks convert.h as
  // private.
  broken = checkIncludes(open, {files[0], files[3]});
  ASSERT_FALSE(broken.empty());
  EXPECT_EQ(broken[0], "src/platform/render/pass.cpp:1: render includes platform/physics/convert.h, private to physics");
}

}  // namespace
}  // namespace vorn::layout
