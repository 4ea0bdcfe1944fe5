// GPU copies of textures: a texture repainted in place is refreshed, at its size or a new one.
#include "platform/render/gl/texture_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gl_fixture.h"

namespace vorn::gl {
namespace {

using TextureCacheTest = GlFixture;

// The texel at (0, 0) of level `level` of `id`, read through a framebuffer (GLES has no
// glGetTexImage).
uint32_t firstTexel(GLuint id, GLint level) {
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, level);
  uint8_t px[4] = {};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  return uint32_t{px[0]} << 24 | uint32_t{px[1]} << 16 | uint32_t{px[2]} << 8 | px[3];
}

TEST_F(TextureCacheTest, ARepaintedTextureShowsItsNewPixelsOnEveryLevel) {
  struct Case {
    int w, h;  // the repaint's size
    uint32_t colour;
  };
  TextureCache cache;
  std::shared_ptr<Texture> t = Texture::solid(8, 4, 0xff0000ffu);
  cache.get(t);
  for (Case c : {Case{8, 4, 0x00ff00ffu}, Case{8, 4, 0x0000ffffu}, Case{16, 16, 0x804020ffu}, Case{2, 1, 0xffffffffu}}) {
    SCOPED_TRACE(c.w);
    std::shared_ptr<Texture> paint = Texture::solid(c.w, c.h, c.colour);
    t->width = paint->width;
    t->height = paint->height;
    t->rgba = paint->rgba;
    ++t->version;
    GLuint id = cache.get(t);
    EXPECT_EQ(firstTexel(id, 0), c.colour);
    EXPECT_EQ(firstTexel(id, 1), c.colour);  // the smaller levels are remade too
    EXPECT_EQ(cache.get(t), id);              // and kept while the pixels stay
  }
}

}  // namespace
}  // namespace vorn::gl
