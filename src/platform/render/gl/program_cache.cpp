/*
 * Each program gets one file: a small header followed by the driver's binary. The constructor
 * settles whether caching is on and records the driver strings, which are hashed with the source
 * into the key in the header. Loading compares that key before the driver sees the bytes, and a
 * false result leaves the caller to compile, calling prepare before the link and store after it.
 */
#include "platform/render/gl/program_cache.h"

#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace vorn::gl {

namespace {

constexpr char kMagic[8] = {'V', 'O', 'R', 'N', 'P', 'G', 'M', '1'};
constexpr uint32_t kMaxBinary = 64u << 20;  // a bigger file is not one of ours

// The header in front of a driver's binary.
struct Header {
  // The fields take 8 + 8 + 4 + 4 = 24 bytes without padding and go to disk as raw memory, so
  // reordering or resizing them breaks files already kept.
  char magic[8];
  uint64_t key;
  uint32_t format;
  uint32_t length;
};

// Takes the running hash so that calls can be chained; the unsigned product wraps, and unsigned
// char keeps bytes above 127 from being sign-extended.
uint64_t fnv1a(uint64_t h, std::string_view text) {
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string glString(GLenum what) {
  // glGetString returns null on an error, and a std::string must not be built from null.
  const auto* s = reinterpret_cast<const char*>(glGetString(what));
  return s ? s : "";
}

bool driverOffersBinaries() {
#ifndef __ANDROID__
  // OpenGL ES 3.0 and desktop GL 4.1 have them built in; GL 3.3 through the extension.
  if (!epoxy_is_desktop_gl() ? epoxy_gl_version() < 30
                             : epoxy_gl_version() < 41 && !epoxy_has_gl_extension("GL_ARB_get_program_binary"))
    return false;
#endif
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

}  // namespace

ProgramCache::ProgramCache(std::filesystem::path folder) : folder_(std::move(folder)) {
  enabled_ = !folder_.empty() && driverOffersBinaries();
  if (enabled_) driver_ = glString(GL_VENDOR) + "\n" + glString(GL_RENDERER) + "\n" + glString(GL_VERSION);
}

std::filesystem::path ProgramCache::fileOf(std::string_view name) const {
  return folder_ / (std::string(name) + ".bin");
}

uint64_t ProgramCache::keyOf(std::string_view source) const {
  return fnv1a(fnv1a(14695981039346656037ull, driver_), source);
}

void ProgramCache::prepare(GLuint program) const {
  if (enabled_) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

bool ProgramCache::load(GLuint program, std::string_view name, std::string_view source) const {
  if (!enabled_) return false;
  std::ifstream in(fileOf(name), std::ios::binary);
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
  // The length is checked before it sizes the buffer, so a damaged header cannot ask for a huge
  // allocation.
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != keyOf(source) || h.length == 0 ||
      h.length > kMaxBinary)
    return false;
  std::vector<char> binary(h.length);
  // The file must end exactly where the binary does: a short or overlong one is refused.
  if (!in.read(binary.data(), static_cast<std::streamsize>(h.length)) || in.peek() != EOF) return false;
  glProgramBinary(program, h.format, binary.data(), static_cast<GLsizei>(h.length));
  // The driver may still reject a binary whose key matches; only the link status tells.
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked == GL_TRUE;
}

void ProgramCache::store(GLuint program, std::string_view name, std::string_view source) const {
  if (!enabled_) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0 || static_cast<uint32_t>(length) > kMaxBinary) return;
  std::vector<char> binary(static_cast<size_t>(length));
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, binary.data());
  if (written <= 0) return;
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.key = keyOf(source);
  h.format = format;
  h.length = static_cast<uint32_t>(written);
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // Written aside and renamed over, so a start never reads half a file.
  const std::filesystem::path file = fileOf(name), part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(binary.data(), written);
    if (!out) {
      // Closed first, because some platforms refuse to delete an open file.
      out.close();
      std::filesystem::remove(part, ec);
      return;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) std::filesystem::remove(part, ec);
}

}  // namespace vorn::gl
