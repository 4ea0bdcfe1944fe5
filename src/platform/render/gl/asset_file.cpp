#include "platform/render/gl/asset_file.h"

#include <SDL.h>

namespace vorn::gl {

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

}  // namespace vorn::gl
