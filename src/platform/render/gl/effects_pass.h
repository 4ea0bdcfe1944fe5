// Private to the render/gl module.
// Unlit world-space effects: line renderers as camera-facing ribbons, particles as
// camera-facing soft quads, all in one blended draw each. Particles fade out where they meet
// walls and the ground instead of being cut by them with a straight edge.
#pragma once
#include <string>
#include <vector>

#include "platform/core/fwd.h"
#include "platform/render/gl/render_stats.h"
#include "platform/render/gl/shader.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/gl/view.h"

namespace vorn {
class LineRenderer;
}

namespace vorn::gl {

class ProgramCache;

struct EffectVertex {
  Vec3 p;
  Vec2 uv;
  Vec4 color;
};

// Ribbon triangles of a polyline of constant width facing `eye`.
void appendRibbon(const std::vector<Vec3>& points, float width, const Vec4& color, const Vec3& eye,
                  std::vector<EffectVertex>& out);

// One view's effect triangles, built on the CPU.
struct PreparedEffects {
  Mat4 viewProjection{1.0f};
  Vec3 eye{0, 0, 0};
  Vec3 fogColor{0, 0, 0};
  Vec2 fog{0, 0};
  Vec2 nearFar{0.3f, 1000.0f};  // the camera's clip planes
  std::vector<EffectVertex> lines, particles;
  std::vector<Vec3> linePoints;  // one line's points in world space, kept for the next
};

class EffectsPass {
 public:
  EffectsPass() = default;
  EffectsPass(const EffectsPass&) = delete;
  EffectsPass& operator=(const EffectsPass&) = delete;
  ~EffectsPass();

  bool init(bool gles, std::string& error, const ProgramCache* cache = nullptr);
  static void prepare(World& world, const View& view, PreparedEffects& out);
  // `depth` is the scene's depth (`targetSize` pixels) the particles fade against; with
  // `testDepth` the effects test against it themselves (no depth buffer is bound), else GL's
  // depth test does.
  void submit(const PreparedEffects& p, TextureCache& textures, RenderStats& stats, GLuint depth,
              bool testDepth, Vec2 targetSize);
  // How far (metres) in front of a wall or the ground a particle starts to fade out.
  static constexpr float kSoftDistance = 0.5f;

 private:
  void draw(const PreparedEffects& p, const std::vector<EffectVertex>& vertices, GLuint texture, float soft,
            RenderStats& stats);
  Program program_;
  GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace vorn::gl
