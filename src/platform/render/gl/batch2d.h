// Private to the render/gl module.
// Screen-space quads in pixels (origin bottom-left, y up), batched by texture: the UI canvas,
// text, the minimap, GUI labels and the ads overlay all draw through this.
#pragma once
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/gl/gl.h"
#include "platform/render/gl/shader.h"
#include "platform/ui/rect.h"

namespace vorn::gl {

class ProgramCache;

class Batch2D {
 public:
  Batch2D() = default;
  Batch2D(const Batch2D&) = delete;
  Batch2D& operator=(const Batch2D&) = delete;
  ~Batch2D();

  bool init(bool gles, std::string& error, const ProgramCache* cache = nullptr);
  void begin(int width, int height);
  // `alphaOnly`: the texture's red channel is the coverage (the font atlas).
  void quad(const Rect& r, Vec2 uv0, Vec2 uv1, Color c, GLuint texture, bool alphaOnly = false);
  // Four corners in order bottom-left, bottom-right, top-right, top-left.
  void quad(const Vec2 (&p)[4], const Vec2 (&uv)[4], Color c, GLuint texture, bool alphaOnly = false);
  // Draws what was queued, one draw per run of quads sharing a texture.
  void flush();
  void end() { flush(); }
  int drawCalls() const { return drawCalls_; }
  void resetStats() { drawCalls_ = 0; }

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a, mode;
  };
  // A run of vertices sharing a texture.
  struct Segment {
    GLuint texture;
    GLint first;
    GLsizei count;
  };
  void closeSegment();
  Program program_;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Segment> segments_;
  size_t segmentStart_ = 0;  // first vertex of the open run
  GLuint texture_ = 0;
  int width_ = 1, height_ = 1;
  int drawCalls_ = 0;
};

}  // namespace vorn::gl
