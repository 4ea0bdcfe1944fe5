#include "platform/render/gl/asset_file.h"

#ifdef __ANDROID__
#include <SDL.h>
#else
#include <fstream>
#include <iterator>
#endif

namespace vorn::gl {

#ifdef __ANDROID__
std::optional<std::vector<unsigned char>> readAssetFile(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return std::nullopt;
  std::vector<unsigned char> bytes;
  Sint64 size = SDL_RWsize(rw);
  if (size > 0) bytes.reserve(static_cast<size_t>(size));
  unsigned char buf[64 * 1024];
  size_t got = 0;
  while ((got = SDL_RWread(rw, buf, 1, sizeof buf)) > 0) bytes.insert(bytes.end(), buf, buf + got);
  SDL_RWclose(rw);
  if (size >= 0 && bytes.size() != static_cast<size_t>(size)) return std::nullopt;  // cut short
  return bytes;
}
#else
// Plain files: the desktop reads its fonts on worker threads, where a failed SDL call would
// leave SDL's per-thread error text behind for good.
std::optional<std::vector<unsigned char>> readAssetFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}
#endif

}  // namespace vorn::gl
