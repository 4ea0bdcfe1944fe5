// GPU copies of the world's textures, made on first use and refreshed when a texture's
// version changes. Unknown names fall back to plain white (logged once).
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/fwd.h"
#include "platform/math/math.h"
#include "platform/render/gl/gl.h"
#include "platform/render/texture.h"

namespace vorn::gl {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  GLuint white() const { return white_; }
  // The GL texture for `name` ("" is white; an unknown name is white too, logged once).
  GLuint get(World& world, const std::string& name);
  // The GL texture for `name`, or 0 when there is no such texture (GUI draws skip it).
  GLuint find(World& world, const std::string& name);
  GLuint get(const std::shared_ptr<Texture>& t);

  static GLuint upload(const Texture& t, bool repeat);

 private:
  struct Entry {
    std::shared_ptr<Texture> texture;  // keeps the pointer key alive
    GLuint id = 0;
    uint64_t version = 0;
  };
  std::unordered_map<const Texture*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace vorn::gl
