#include "platform/render/gl/texture_cache.h"

#include "platform/core/log.h"
#include "platform/render/mip_chain.h"

namespace vorn::gl {

TextureCache::TextureCache() { white_ = upload(*Texture::solid(2, 2, 0xffffffffu), true); }

TextureCache::~TextureCache() {
  for (auto& [k, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

void TextureCache::writeLevels(const Texture& t, bool fresh) {
  auto write = [fresh](GLint i, int w, int h, const uint8_t* rgba) {
    if (fresh)
      glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    else
      glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  };
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  write(0, t.width, t.height, t.rgba.data());
  // The smaller levels made here: a software rasteriser makes them with a draw, and compiling
  // its shaders for that was a fifth of the start. Two kept levels, each made from the other.
  const uint8_t* above = t.rgba.data();
  int w = t.width, h = t.height;
  for (GLint i = 1; w > 1 || h > 1; ++i) {
    MipLevel& level = levels_[i % 2];
    halveLevel(above, w, h, level);
    w = level.width;
    h = level.height;
    write(i, w, h, level.rgba.data());
    above = level.rgba.data();
  }
}

GLuint TextureCache::upload(const Texture& t, bool repeat) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  writeLevels(t, true);
  // Bilinear from the nearest mip level: trilinear costs a software rasteriser dearly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

GLuint TextureCache::get(const std::shared_ptr<Texture>& t) {
  if (!t || t->width <= 0 || t->height <= 0 || t->rgba.size() < static_cast<size_t>(t->width * t->height * 4))
    return white_;
  Entry& e = entries_[t.get()];
  const bool same = e.id && e.texture.lock() == t;
  if (same && e.version == t->version) return e.id;
  e.version = t->version;
  if (same && e.width == t->width && e.height == t->height) {
    // Repainted at its size (the minimap, every few frames): new pixels into the same storage,
    // so neither we nor the driver allocate a texture again.
    glBindTexture(GL_TEXTURE_2D, e.id);
    writeLevels(*t, false);
    return e.id;
  }
  if (e.id) glDeleteTextures(1, &e.id);
  e.texture = t;
  e.width = t->width;
  e.height = t->height;
  e.id = upload(*t, t->tiles);
  return e.id;
}

size_t TextureCache::releaseUnused() {
  size_t freed = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
      ++freed;
    } else {
      ++it;
    }
  }
  return freed;
}

GLuint TextureCache::get(World& world, const std::string& name) {
  if (name.empty()) return white_;
  auto t = findTexture(world, name);
  if (!t) {
    Log::once("texture:" + name, "Texture not found: " + name);
    return white_;
  }
  return get(t);
}

GLuint TextureCache::find(World& world, const std::string& name) {
  auto t = findTexture(world, name);
  if (!t) {
    // An empty name that finds nothing gives 0 without a log entry.
    if (!name.empty()) Log::once("texture:" + name, "Texture not found: " + name);
    return 0;
  }
  return get(t);
}

}  // namespace vorn::gl
