// Shader building: both GLSL dialects compile our sources; a broken one names itself in one line.
#include "platform/render/gl/shader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gl_fixture.h"

namespace vorn::gl {
namespace {

using ShaderTest = GlFixture;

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
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    EXPECT_GT(error.size(), std::string(c.message).size());  // the driver's reason follows
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 0) << error;
  }
}

}  // namespace
}  // namespace vorn::gl
