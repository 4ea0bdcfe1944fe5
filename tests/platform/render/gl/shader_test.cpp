// Shader building: both GLSL dialects compile our sources; a broken one names itself in one line;
// programs come back from the binaries kept of them, and a stale or damaged one is compiled anew.
#include "platform/render/gl/shader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/render/gl/program_cache.h"

#include "gl_fixture.h"

namespace vorn::gl {
namespace {

using ShaderTest = GlFixture;

// Builds small programs from one vertex shader and several fragments, first without a cache to
// check the error text, then with a ProgramCache in a temporary directory to check when a kept
// binary is used. Reuse is judged by the write time of probe.bin: the same time means the file was
// left as it was, a new one means it was written again.
const char* kVertex = "layout(location = 0) in vec3 aPos;\nvoid main() { gl_Position = vec4(aPos, 1.0); }\n";

TEST_F(ShaderTest, BuildsAndReportsCompileFailuresByName) {
  struct Case {
    const char* fragment;
    bool ok;
    const char* message;
  } cases[] = {
      {"out vec4 c;\nvoid main() { c = vec4(1.0); }\n", true, ""},
      {"out vec4 c;\nvoid main() { c = vec4(1.0) + undefinedThing; }\n", false,
       "shader 'probe' (fragment) failed to compile: "},
  };
  for (const Case& c : cases) {
    Program p;
    std::string error;
    EXPECT_EQ(p.build("probe", kVertex, c.fragment, gles_, error), c.ok) << error;
    if (c.ok) continue;
    // Searching back from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    EXPECT_GT(error.size(), std::string(c.message).size());  // the driver's reason follows
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 0) << error;
  }
}

TEST_F(ShaderTest, KeptBinariesAreUsedAndAnyThatDoNotFitAreCompiledAgain) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("vorn-programs-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const ProgramCache cache(dir);
  if (!cache.enabled()) GTEST_SKIP() << "this driver keeps no program binaries";
  const char* red = "uniform vec4 uTint;\nout vec4 c;\nvoid main() { c = uTint; }\n";
  const char* blue = "uniform vec4 uTint;\nout vec4 c;\nvoid main() { c = uTint * 0.5; }\n";
  const fs::path file = dir / "probe.bin";
  // The program is local to the call, so nothing but the cache directory carries over from one
  // build to the next. With no file the time returned is the default one.
  auto build = [&](const char* fragment) {
    Program p;
    std::string error;
    EXPECT_TRUE(p.build("probe", kVertex, fragment, gles_, error, &cache)) << error;
    EXPECT_GE(p.uniform("uTint"), 0);  // a usable program, however it was linked
    return fs::exists(file) ? fs::last_write_time(file) : fs::file_time_type{};
  };
  auto damage = [&](auto how) {
    std::string bytes;
    {
      // The inner block closes the reader before the same file is opened for writing.
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    how(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // The temporary writer has closed by now, so its write can't overwrite this time. An hour back
    // keeps a rewrite distinct even where file times are coarse.
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
    return fs::last_write_time(file);
  };
  const fs::file_time_type first = build(red);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(build(red), first) << "the kept binary is used, not made again";
  struct Case {
    const char* what;
    std::function<void(std::string&)> how;
  };
  const Case cases[] = {
      {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
      {"driver's bytes damaged", [](std::string& b) { b[b.size() - 8] ^= 0x5a; }},
      {"not ours at all", [](std::string& b) { b = "hello"; }},
      {"bytes after the end", [](std::string& b) { b += "tail"; }},
  };
  // The first build in a case leaves a good file behind, which the next case then damages.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::file_time_type broken = damage(c.how);
    EXPECT_NE(build(red), broken) << "compiled again and kept anew";
    EXPECT_EQ(build(red), fs::last_write_time(file)) << "and that one is used next time";
  }
  // A changed source under the same name is compiled, not taken from the old binary.
  const fs::file_time_type before = damage([](std::string&) {});
  // The empty change left the bytes whole and only set the time back, so a new time here comes
  // from the different fragment.
  EXPECT_NE(build(blue), before);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vorn::gl
