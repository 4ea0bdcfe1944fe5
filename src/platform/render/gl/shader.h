// Private to the render/gl module.
// A linked GLSL program. Sources are written once for GLSL 3.30 core and GLSL ES 3.00: the
// version line and precision defaults are put in front at run time.
#pragma once
#include <string>
#include <string_view>

#include "platform/math/math.h"
#include "platform/render/gl/gl.h"

namespace vorn::gl {

class ProgramCache;

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // Compiles and links (or links from the binary `cache` keeps of it, and keeps a new one
  // there); false with a message naming the shader and the driver's log.
  bool build(std::string_view name, std::string_view vertex, std::string_view fragment, bool gles,
             std::string& error, const ProgramCache* cache = nullptr);
  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  void set(const char* name, float v) const { glUniform1f(uniform(name), v); }
  void set(const char* name, int v) const { glUniform1i(uniform(name), v); }
  void set(const char* name, const Vec2& v) const { glUniform2f(uniform(name), v.x, v.y); }
  void set(const char* name, const Vec3& v) const { glUniform3f(uniform(name), v.x, v.y, v.z); }
  void set(const char* name, const Vec4& v) const { glUniform4f(uniform(name), v.x, v.y, v.z, v.w); }
  void set(const char* name, const Mat4& m) const;
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

// The version header for the context in use.
std::string shaderHeader(bool gles);

}  // namespace vorn::gl
