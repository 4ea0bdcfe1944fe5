/*
 * Turns pairs of GLSL sources into linked programs. The version header goes in front of each
 * stage, an enabled cache is asked for a ready binary first, and only when it has none are both
 * stages compiled, linked and offered to the cache. Program owns its GL id and deletes it in the
 * destructor, so the GL context must still be current at that point. The setters look up the
 * uniform by name on each call and write to whichever program is bound, so use() has to come
 * before set().
 */
#include "platform/render/gl/shader.h"

#include "platform/render/gl/program_cache.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

namespace vorn::gl {

namespace {

GLuint compile(GLenum kind, const std::string& source, std::string& log) {
  GLuint s = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed byte, so the buffer still reads as an empty string when the driver
    // reports no log.
    std::vector<char> buf(static_cast<size_t>(len > 0 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, buf.data());
    log = buf.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Trims the end, then turns the inner newlines into spaces, so the whole log fits on one line:
// "a\nb\n" becomes "a b".
std::string firstLine(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  for (char& c : s)
    if (c == '\n') c = ' ';
  return s;
}

}  // namespace

std::string shaderHeader(bool gles) {
  return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp "
                "sampler2DShadow;\n"
              : "#version 330 core\n";
}

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

bool Program::build(std::string_view name, std::string_view vertex, std::string_view fragment, bool gles,
                    std::string& error, const ProgramCache* cache) {
  std::string head = shaderHeader(gles);
  std::string source;
  if (cache && cache->enabled()) {
    // The zero byte marks where the vertex text ends, so the same characters split differently
    // between the stages give a different source.
    source = head + std::string(vertex) + '\0' + head + std::string(fragment);
    id_ = glCreateProgram();
    if (cache->load(id_, name, source)) return true;
    glDeleteProgram(id_);  // a fresh one to compile into: a failed binary may leave state behind
    id_ = 0;
  }
  std::string log;
  GLuint vs = compile(GL_VERTEX_SHADER, head + std::string(vertex), log);
  if (!vs) {
    error = "shader '" + std::string(name) + "' (vertex) failed to compile: " + firstLine(log);
    return false;
  }
  GLuint fs = compile(GL_FRAGMENT_SHADER, head + std::string(fragment), log);
  if (!fs) {
    glDeleteShader(vs);
    error = "shader '" + std::string(name) + "' (fragment) failed to compile: " + firstLine(log);
    return false;
  }
  id_ = glCreateProgram();
  if (cache) cache->prepare(id_);
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // While attached, the shaders are only flagged for deletion; GL frees them along with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buf[1024] = {0};
    glGetProgramInfoLog(id_, sizeof buf, nullptr, buf);
    error = "shader '" + std::string(name) + "' failed to link: " + firstLine(buf);
    return false;
  }
  if (cache) cache->store(id_, name, source);
  return true;
}

void Program::set(const char* name, const Mat4& m) const {
  glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace vorn::gl
