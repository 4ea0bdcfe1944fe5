/*
 * Turns line renderers and particles into world-space triangles facing the camera, then draws them
 * blended over the scene. prepare gathers one view's triangles into a PreparedEffects on the CPU,
 * and submit sets the GL state and passes the two vertex lists to draw. Both lists go through the
 * same program and vertex buffer, lines first, so particles blend over them.
 */
#include "platform/render/gl/effects_pass.h"

#include <cstddef>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/render/gl/scene_shaders.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/visibility.h"

namespace vorn::gl {

// Appends to `out` without clearing it, so several lines share one list; n points add 6 * (n - 1)
// vertices. Neighbouring segments use the same side vector at their common point, which leaves no
// gap at a bend.
void appendRibbon(const std::vector<Vec3>& pts, float width, const Vec4& color, const Vec3& eye,
                  std::vector<EffectVertex>& out) {
  if (pts.size() < 2 || width <= 0) return;
  const float half = width * 0.5f;
  auto side = [&](size_t i) {
    // The direction runs from the previous point to the next, clamped at both ends, so a bend gets
    // an averaged side.
    Vec3 along = pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0];
    // Perpendicular to both the line and the direction to the eye, which turns the ribbon's flat
    // face to the viewer. It vanishes where the line runs straight at the eye, hence the safe
    // normalise.
    Vec3 s = glm::cross(along, eye - pts[i]);
    return math::normalizeSafe(s) * half;
  };
  Vec3 prevSide = side(0);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vec3 nextSide = side(i + 1);
    // v counts points, so the texture coordinate advances by 1 per segment whatever its length.
    float v0 = static_cast<float>(i), v1 = static_cast<float>(i + 1);
    EffectVertex a{pts[i] - prevSide, {0, v0}, color}, b{pts[i] + prevSide, {1, v0}, color};
    EffectVertex c{pts[i + 1] - nextSide, {0, v1}, color}, d{pts[i + 1] + nextSide, {1, v1}, color};
    out.insert(out.end(), {a, b, c, c, b, d});
    prevSide = nextSide;
  }
}

EffectsPass::~EffectsPass() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool EffectsPass::init(bool gles, std::string& error, const ProgramCache* cache) {
  if (!program_.build("effects", shaders::kEffectVertex, shaders::kEffectFragment, gles, error, cache)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(EffectVertex);
  floatAttribute(0, 3, stride, offsetof(EffectVertex, p));
  floatAttribute(1, 2, stride, offsetof(EffectVertex, uv));
  floatAttribute(2, 4, stride, offsetof(EffectVertex, color));
  glBindVertexArray(0);
  return true;
}

// Relies on submit for the blending, the depth texture on unit 1 and the uTarget and uTestDepth
// uniforms. An empty list costs no draw call.
void EffectsPass::draw(const PreparedEffects& p, const std::vector<EffectVertex>& vertices, GLuint texture, float soft,
                       RenderStats& stats) {
  if (vertices.empty()) return;
  program_.use();
  program_.set("uViewProj", p.viewProjection);
  program_.set("uEye", p.eye);
  program_.set("uFogColor", p.fogColor);
  program_.set("uFog", p.fog);
  program_.set("uNearFar", p.nearFar);
  program_.set("uSoft", soft);
  program_.set("uTex", 0);
  program_.set("uDepth", 1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Gives the buffer new contents for each list; GL still completes the earlier draw with the data
  // it was issued with.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(EffectVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glBindVertexArray(0);
  ++stats.drawCalls;
}

// Makes no GL calls itself. It fills all of `out` except nearFar, which stays as the caller set
// it.
void EffectsPass::prepare(World& world, const View& view, PreparedEffects& out) {
  const RenderSettings& s = RenderSettings::of(world);
  out.viewProjection = view.viewProjection;
  out.eye = view.eye;
  out.fogColor = Vec3(s.fogColor.r, s.fogColor.g, s.fogColor.b);
  out.fog = s.fog ? Vec2(s.fogStart, s.fogEnd) : Vec2(0, 0);
  // Clearing keeps the vectors' capacity, so reusing `out` from frame to frame avoids most
  // allocation.
  out.lines.clear();
  out.particles.clear();
  for (Renderer* r : VisibilitySystem::of(world).renderers()) {
    auto* line = dynamic_cast<LineRenderer*>(r);
    if (!line || !line->isActiveAndEnabled() || line->drawsNothing()) continue;
    // Lines are filtered by layer only, not against the frustum; GL clips whatever falls outside
    // the view.
    if (!(layerBit(line->gameObject().layer()) & view.cullingMask)) continue;
    const Color& c = line->color;
    line->worldPositions(out.linePoints);
    appendRibbon(out.linePoints, line->width, {c.r, c.g, c.b, c.a}, view.eye, out.lines);
  }
  const Physics* physics = world.service<Physics>();
  // Without a physics service there are no particles to gather, but the lines above are already in
  // place.
  if (!physics) return;
  for (const ParticleSystem* ps : physics->particleSystems()) {
    if (!ps->isActiveAndEnabled() || !(layerBit(ps->gameObject().layer()) & view.cullingMask)) continue;
    for (const Particle& p : ps->particles()) {
      if (!p.alive || p.color.a <= 0) continue;
      // Half the size each way along the camera's axes: size 2 reaches 1 unit left, right, up and
      // down, giving a square 2 units wide that is parallel to the screen.
      Vec3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
      Vec4 col{p.color.r, p.color.g, p.color.b, p.color.a};
      EffectVertex a{p.position - r - u, {0, 0}, col}, b{p.position + r - u, {1, 0}, col};
      EffectVertex c{p.position + r + u, {1, 1}, col}, d{p.position - r + u, {0, 1}, col};
      out.particles.insert(out.particles.end(), {a, b, c, a, c, d});
    }
  }
}

void EffectsPass::submit(const PreparedEffects& p, TextureCache& textures, RenderStats& stats, GLuint depth,
                         bool testDepth, Vec2 targetSize) {
  // Leaves before touching any GL state when there is nothing to draw.
  if (p.lines.empty() && p.particles.empty()) return;
  if (testDepth) glDisable(GL_DEPTH_TEST);
  else glEnable(GL_DEPTH_TEST);
  // Effects are translucent, so they must not write depth and hide what is drawn behind them
  // later.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  useAlphaBlending();
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, depth);
  // Back to unit 0 before the texture cache is called, so that a texture it binds cannot displace
  // the depth texture on unit 1.
  glActiveTexture(GL_TEXTURE0);
  program_.use();
  program_.set("uTarget", targetSize);
  program_.set("uTestDepth", testDepth ? 1.0f : 0.0f);
  // Lines are thin: where a web meets a wall it should look attached, not faded.
  draw(p, p.lines, textures.white(), 0.0f, stats);
  draw(p, p.particles, textures.get(builtinTexture("dot")), kSoftDistance, stats);
  // Depth writes and blending are put back; face culling stays off and the depth test stays as
  // chosen above, so the next pass must set its own.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace vorn::gl
