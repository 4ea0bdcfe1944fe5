// GPU copies of the world's textures, made on first use and refreshed when a texture's
// version changes. Unknown names fall back to plain white (logged once). A copy does not keep
// its texture alive; once the texture is gone, releaseUnused frees the copy.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/fwd.h"
#include "platform/math/math.h"
#include "platform/render/gl/gl.h"
#include "platform/render/mip_chain.h"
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

  GLuint upload(const Texture& t, bool repeat);

  // GPU copies held now, and freeing those whose texture is gone (nothing uses it any more);
  // returns how many went.
  size_t size() const { return entries_.size(); }
  size_t releaseUnused();

 private:
  struct Entry {
    // Weak: the copy is no reason to keep the texture. Expired, the key may name a new texture.
    std::weak_ptr<Texture> texture;
    GLuint id = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
  };
  // Every level of `t` into the bound texture: new storage when `fresh`, else over the old.
  void writeLevels(const Texture& t, bool fresh);
  MipLevel levels_[2];
  std::unordered_map<const Texture*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace vorn::gl
