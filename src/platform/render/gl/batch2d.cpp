/*
 * Queues coloured, textured quads on the CPU and draws them in the order they came. A frame runs
 * begin, any number of quad calls, then flush. Consecutive quads with one texture form a segment,
 * and flush uploads all vertices together and issues one draw per segment.
 */
#include "platform/render/gl/batch2d.h"

#include <cstddef>

namespace vorn::gl {

namespace {

// Maps pixels to clip space: on a 1280 wide screen x = 0 gives -1, 640 gives 0 and 1280 gives 1.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = aMode;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTex, vUv);
  fragColor = vMode > 0.5 ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
}
)";

}  // namespace

Batch2D::~Batch2D() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool Batch2D::init(bool gles, std::string& error, const ProgramCache* cache) {
  // A failed build returns before any GL object exists, leaving both ids 0 for the destructor to
  // skip.
  if (!program_.build("ui", kVertex, kFragment, gles, error, cache)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(Vertex);
  floatAttribute(0, 2, stride, offsetof(Vertex, x));
  floatAttribute(1, 2, stride, offsetof(Vertex, u));
  floatAttribute(2, 4, stride, offsetof(Vertex, r));
  floatAttribute(3, 1, stride, offsetof(Vertex, mode));
  glBindVertexArray(0);
  return true;
}

void Batch2D::begin(int width, int height) {
  // The vertex shader divides by this size, so a minimised window's zero becomes 1.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  vertices_.clear();
  segments_.clear();
  texture_ = 0;
  segmentStart_ = 0;
}

void Batch2D::quad(const Rect& r, Vec2 uv0, Vec2 uv1, Color c, GLuint texture, bool alphaOnly) {
  Vec2 lo = r.min, hi = r.max();
  const Vec2 p[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  const Vec2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
  quad(p, uv, c, texture, alphaOnly);
}

void Batch2D::quad(const Vec2 (&p)[4], const Vec2 (&uv)[4], Color c, GLuint texture, bool alphaOnly) {
  // Invisible quads leave before the texture check, so they do not split a run.
  if (c.a <= 0.0f) return;
  if (texture != texture_) {
    // Must come before texture_ changes, because the closed run is stored with the old texture.
    closeSegment();
    texture_ = texture;
  }
  float mode = alphaOnly ? 1.0f : 0.0f;
  // Triangles 0-1-2 and 0-2-3 share the diagonal. The mode travels with each vertex, so switching
  // alphaOnly needs no new segment.
  for (int k : {0, 1, 2, 0, 2, 3})
    vertices_.push_back({p[k].x, p[k].y, uv[k].x, uv[k].y, c.r, c.g, c.b, c.a, mode});
}

void Batch2D::closeSegment() {
  const size_t end = vertices_.size();
  // Two quads of texture 5 and one of texture 7 become {5, 0, 12} and {7, 12, 6}. The first quad
  // after begin usually closes an empty run, which is not stored.
  if (end > segmentStart_)
    segments_.push_back({texture_, static_cast<GLint>(segmentStart_), static_cast<GLsizei>(end - segmentStart_)});
  segmentStart_ = end;
}

void Batch2D::flush() {
  // The last run has no texture change to end it, so it is closed here.
  closeSegment();
  if (segments_.empty()) return;
  program_.use();
  program_.set("uScreen", Vec2(width_, height_));
  program_.set("uTex", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // One upload for all the texture runs: re-specifying the buffer for each one made the driver
  // allocate new storage each time.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  for (const Segment& s : segments_) {
    glBindTexture(GL_TEXTURE_2D, s.texture);
    glDrawArrays(GL_TRIANGLES, s.first, s.count);
  }
  glBindVertexArray(0);
  drawCalls_ += static_cast<int>(segments_.size());
  // texture_ is kept, so more quads may follow without another begin, and those with the same
  // texture simply open the next run at vertex 0.
  vertices_.clear();
  segments_.clear();
  segmentStart_ = 0;
}

}  // namespace vorn::gl
