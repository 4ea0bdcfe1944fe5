#include "platform/render/gl/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/culling.h"
#include "platform/render/gl/scene_shaders.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/visibility.h"

namespace vorn::gl {

namespace {

Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Where a caster's shadow can fall: its box swept along the light (`dir`, heading down) until
// its top reaches `floor`.
Bounds shadowReach(const Bounds& b, const Vec3& dir, float floor) {
  Bounds reach = b;
  const float drop = b.max().y - floor;
  if (drop > 0) reach.encapsulate(Bounds{b.center + dir * (drop / -dir.y), b.extents});
  return reach;
}

}  // namespace

// Needs the GL context current. Handles still at zero were never created, so this also cleans up
// after an init that stopped halfway.
ScenePass::~ScenePass() {
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTex_) glDeleteTextures(1, &shadowTex_);
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
}

bool ScenePass::init(bool gles, std::string& error, const ProgramCache* cache) {
  if (!lit_.build("lit", shaders::kLitVertex, shaders::kLitFragment, gles, error, cache) ||
      !depth_.build("shadow", shaders::kDepthVertex, shaders::kDepthFragment, gles, error, cache) ||
      !sky_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, gles, error, cache))
    return false;
  meshes_ = std::make_unique<GpuMeshes>();
  // Stays without attributes: the sky's vertices come from gl_VertexID, but a core profile still
  // wants a vertex array bound to draw.
  glGenVertexArrays(1, &skyVao_);

  glGenTextures(1, &shadowTex_);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  // 16 bits are millimetres over the shadow volume's couple of hundred metres: plenty, at half
  // the memory of 24 (which a software rasteriser stores in 32).
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_SHORT, nullptr);
  // With the compare mode below, linear filtering blends the results of neighbouring depth
  // comparisons instead of the depths, which softens shadow edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
  // There is no colour attachment, so colour drawing and reading are switched off; otherwise
  // desktop GL can report the framebuffer as incomplete.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    error = "shadow map framebuffer is incomplete";
    return false;
  }
  return true;
}

void ScenePass::collect(World& world, TextureCache& textures) {
  uploaded_ = nullptr;
  lowest_ = std::numeric_limits<float>::max();
  for (Batch& b : batches_) b.items.clear();
  // A city names a handful of textures thousands of times: look each name up once a frame.
  std::vector<std::pair<const std::string*, GLuint>>& looked = looked_;
  looked.clear();
  auto textureOf = [&](const std::string& name) {
    for (auto& [n, id] : looked)
      if (*n == name) return id;
    GLuint id = textures.get(world, name);
    looked.emplace_back(&name, id);
    return id;
  };
  for (Renderer* r : VisibilitySystem::of(world).renderers()) {
    auto* mr = dynamic_cast<MeshRenderer*>(r);
    if (!mr || !takesPart(*mr)) continue;
    GLuint tex = textureOf(mr->texture);
    bool transparent = mr->isTransparent();
    Mat4 model = mr->transform().localToWorldMatrix() * mr->meshMatrix();
    bool mirrored = glm::determinant(Mat3(model)) < 0;
    uint64_t key = (static_cast<uint64_t>(tex) << 8) | (static_cast<uint64_t>(mr->mesh) << 2) |
                   (mirrored ? 2 : 0) | (transparent ? 1 : 0);
    auto [it, added] = batchIndex_.try_emplace(BatchKey{key, mr->drawOrder}, batches_.size());
    if (added) {
      batches_.push_back({mr->mesh, tex, transparent, mirrored, mr->drawOrder, {}});
      batchOrder_.push_back(batches_.size() - 1);
      std::stable_sort(batchOrder_.begin(), batchOrder_.end(),
                       [&](size_t a, size_t b) { return batches_[a].drawOrder < batches_[b].drawOrder; });
    }
    Item item;
    item.instance.model = model;
    item.instance.color = {mr->color.r, mr->color.g, mr->color.b, mr->color.a};
    item.instance.extra = {mr->textureScale.x, mr->textureScale.y, mr->receiveShadows ? 1.0f : 0.0f, 0};
    item.bounds = mr->bounds();
    item.renderer = mr;
    item.layerBit = layerBit(mr->gameObject().layer());
    item.casts = mr->castShadows && mr->color.a >= 0.5f;
    lowest_ = std::min(lowest_, item.bounds.max().y);
    batches_[it->second].items.push_back(item);
  }
}

Light* ScenePass::sun(World& world) {
  // Searched again only when the one we had went away or was switched off.
  if (!sun_ || !sun_->isActiveAndEnabled()) sun_ = world.findComponent<Light>();
  return sun_.get();
}

void ScenePass::prepare(World& world, const View& view, bool withShadows, PreparedView& out) {
  out.view = view;
  out.instances.clear();
  out.opaque.clear();
  out.transparent.clear();
  const RenderSettings& s = RenderSettings::of(world);
  Light* light = sun(world);
  Lighting& l = out.lighting;
  // Without a light the direction points straight down and the colour is black, leaving only the
  // ambient term.
  l.direction = light ? math::normalizeSafe(light->direction()) : Vec3(0, -1, 0);
  l.color = light ? rgb(light->color) * light->intensity : Vec3(0);
  l.ambient = rgb(s.ambient);
  l.fogColor = rgb(s.fogColor);
  // Equal start and end is how the shader is told there is no fog.
  l.fog = s.fog ? Vec2(s.fogStart, s.fogEnd) : Vec2(0, 0);
  // Both calls append to the same instance list, so the opaque one must come first to keep its
  // ranges in front.
  prepareBatches(view, false, out);
  prepareBatches(view, true, out);
  out.shadows = false;
  if (withShadows) prepareShadows(world, view, out);
}

void ScenePass::prepareBatches(const View& view, bool transparent, PreparedView& out) {
  for (size_t index : batchOrder_) {
    const Batch& b = batches_[index];
    if (b.transparent != transparent || b.items.empty()) continue;
    const bool round = &builtinMesh(b.kind, true) != &builtinMesh(b.kind);
    sorted_.clear();
    for (const Item& it : b.items)
      if (keeps(view, it.bounds, it.layerBit))
        sorted_.push_back({glm::distance(view.eye, it.bounds.center), round && drawnCoarse(view, *it.renderer, it.bounds), &it});
    // Glass far to near, so nearer glass blends over what is behind it; solid things near to
    // far, so the depth test rejects hidden pixels before they are shaded. Solid round meshes
    // small on the screen go after the rest, in one draw of their coarse mesh.
    if (transparent)
      std::sort(sorted_.begin(), sorted_.end(), [](auto& a, auto& c) { return a.distance > c.distance; });
    else
      std::sort(sorted_.begin(), sorted_.end(), [](auto& a, auto& c) {
        return a.coarse != c.coarse ? c.coarse : a.distance < c.distance;
      });
    auto& ranges = transparent ? out.transparent : out.opaque;
    for (const Kept& k : sorted_) {
      const bool coarse = k.coarse && !transparent;  // glass keeps its order: no split
      if (ranges.empty() || ranges.back().first + ranges.back().count != out.instances.size() ||
          ranges.back().coarse != coarse || ranges.back().kind != b.kind || ranges.back().texture != b.texture ||
          ranges.back().mirrored != b.mirrored)
        ranges.push_back({b.kind, b.texture, out.instances.size(), 0, b.mirrored, coarse});
      out.instances.push_back(k.item->instance);
      ++ranges.back().count;
    }
  }
}

void ScenePass::prepareShadows(World& world, const View& view, PreparedView& out) {
  out.casters.clear();
  out.casterRanges.clear();
  Light* light = sun(world);
  if (!light || !light->shadows || light->shadowStrength <= 0) return;
  Vec3 dir = math::normalizeSafe(light->direction());
  if (glm::length(dir) < 0.5f) return;
  float radius = std::max(5.0f, light->shadowDistance * 0.5f);
  Vec3 centre = view.eye + view.forward * radius;
  Vec3 up = std::abs(dir.y) > 0.95f ? math::kForward : math::kUp;
  Mat4 lightView = glm::lookAtLH(Vec3(0), dir, up);
  // Snap the centre to whole shadow texels in light space so edges do not crawl as we move.
  Vec3 c = Vec3(lightView * Vec4(centre, 1.0f));
  float texel = 2.0f * radius / static_cast<float>(shadowSize_);
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  // Only what lies between the sun and the shaded disc can cast into it: from well above the
  // tallest building towards the sun, to the far side of the disc.
  const float reach = radius + 150.0f;
  Mat4 proj =
      glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - reach, c.z + radius);
  out.lightViewProj = proj * lightView;
  out.shadowStrength = std::clamp(light->shadowStrength, 0.0f, 1.0f);
  Frustum lightFrustum(out.lightViewProj);
  // A caster counts only where its shadow can be seen. A sun low on the horizon throws shadows
  // too long to bound that way: then everything in the map casts.
  const bool sweep = dir.y < -0.1f;
  auto casts = [&](const Item& it) {
    return it.casts && (it.layerBit & view.cullingMask) && lightFrustum.intersects(it.bounds) &&
           (!sweep || view.frustum.intersects(shadowReach(it.bounds, dir, lowest_)));
  };
  for (int k = 0; k < 5; ++k)
    for (bool mirrored : {false, true}) {
      size_t first = out.casters.size();
      for (const Batch& b : batches_) {
        if (static_cast<int>(b.kind) != k || b.mirrored != mirrored) continue;
        for (const Item& it : b.items)
          if (casts(it)) out.casters.push_back(it.instance);
      }
      // The shadow map's texels are a decimetre: round meshes cast from their coarse mesh.
      if (out.casters.size() > first)
        out.casterRanges.push_back({static_cast<MeshKind>(k), 0, first, out.casters.size() - first, mirrored, true});
    }
  out.shadows = true;
}

void ScenePass::submitShadows(const PreparedView& p, RenderStats& stats) {
  // Remembered for setLighting, which must not sample a map that was not drawn for this view.
  shadowValid_ = p.shadows;
  uploaded_ = nullptr;
  if (!p.shadows) return;
  GLint target = 0;  // the picture's framebuffer, bound again afterwards
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, shadowSize_, shadowSize_);
  // Comes before the clear, because glClear leaves depth untouched while depth writes are masked.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, more on steep faces, so that lit surfaces do not
  // shadow themselves.
  glPolygonOffset(1.5f, 2.0f);
  // Only the faces turned to the sun: the far side of a closed mesh never shows in the map, and
  // half the triangles is half the rasteriser's work.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  meshes_->upload(p.casters);
  depth_.use();
  depth_.set("uLightViewProj", p.lightViewProj);
  stats.shadowCasters += static_cast<int>(p.casters.size());
  for (const DrawRange& r : p.casterRanges) {
    glFrontFace(r.mirrored ? GL_CCW : GL_CW);
    meshes_->draw(r.kind, r.coarse, r.first, r.count);
    ++stats.drawCalls;
    ++stats.meshDrawCalls;
    ++stats.drawsByMesh[static_cast<int>(r.kind)];
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Only the framebuffer binding is put back; the viewport keeps the shadow map's size.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

void ScenePass::submitSky(const View& view, const Camera& camera, const RenderSettings& settings,
                          RenderStats& stats) {
  // After the opaque meshes, against the depth buffer: the sky shades only what shows.
  glEnable(GL_DEPTH_TEST);
  // The sky lies exactly at depth 1, the usual clear value, so a strict less-than test would
  // reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  sky_.use();
  sky_.set("uInvViewProj", glm::inverse(view.viewProjection));
  Vec3 skyColour = rgb(camera.backgroundColor);
  // With fog on, the horizon takes the fog's colour so distant meshes melt into it. Otherwise the
  // sky moves 35% towards white: a channel of 0.2 becomes 0.48.
  Vec3 horizon = settings.fog ? rgb(settings.fogColor) : glm::mix(skyColour, Vec3(1), 0.35f);
  sky_.set("uSky", skyColour);
  sky_.set("uHorizon", horizon);
  sky_.set("uGround", horizon * 0.6f);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  ++stats.drawCalls;
}

void ScenePass::setLighting(const PreparedView& p) {
  const Lighting& l = p.lighting;
  lit_.use();
  lit_.set("uViewProj", p.view.viewProjection);
  lit_.set("uLightViewProj", p.lightViewProj);
  lit_.set("uEye", p.view.eye);
  lit_.set("uAmbient", l.ambient);
  lit_.set("uFogColor", l.fogColor);
  lit_.set("uFog", l.fog);
  lit_.set("uLightDir", l.direction);
  lit_.set("uLightColor", l.color);
  lit_.set("uShadowOn", shadowValid_ ? 1.0f : 0.0f);
  lit_.set("uShadowStrength", p.shadowStrength);
  lit_.set("uTex", 0);
  lit_.set("uShadow", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  // Unit 0 must be active again, since submitRanges binds each range's texture to the active unit.
  glActiveTexture(GL_TEXTURE0);
}

void ScenePass::submitRanges(const PreparedView& p, const std::vector<DrawRange>& ranges,
                             RenderStats& stats) {
  if (ranges.empty()) return;
  // The opaque and transparent passes of one view share a single upload, because their ranges
  // index the same list.
  if (uploaded_ != &p) {
    meshes_->upload(p.instances);
    uploaded_ = &p;
  }
  setLighting(p);
  for (const DrawRange& r : ranges) {
    glFrontFace(r.mirrored ? GL_CCW : GL_CW);
    glBindTexture(GL_TEXTURE_2D, r.texture);
    meshes_->draw(r.kind, r.coarse, r.first, r.count);
    ++stats.drawCalls;
    ++stats.meshDrawCalls;
    ++stats.drawsByMesh[static_cast<int>(r.kind)];
    stats.meshInstances += static_cast<int>(r.count);
    const int triangles = static_cast<int>(r.count) * meshes_->indexCount(r.kind, r.coarse) / 3;
    stats.triangles += triangles;
    stats.trianglesByMesh[static_cast<int>(r.kind)] += triangles;
    const int vertices = builtinMesh(r.kind, r.coarse).vertexCount();
    stats.vertices += static_cast<int>(r.count) * vertices;
    // Divides per mesh before multiplying: 10 meshes of 25 vertices count 10 * 8 = 80, not 83.
    stats.approxPolygons += static_cast<int>(r.count) * (vertices / 3);
  }
}

void ScenePass::submitOpaque(const PreparedView& p, RenderStats& stats) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // the meshes wind clockwise seen from outside in our left-handed frame
  glCullFace(GL_BACK);
  submitRanges(p, p.opaque, stats);
}

void ScenePass::submitTransparent(const PreparedView& p, RenderStats& stats) {
  glEnable(GL_DEPTH_TEST);
  // Glass is tested against the solid depth but writes none, so one pane cannot hide another drawn
  // after it.
  glDepthMask(GL_FALSE);
  useAlphaBlending();
  submitRanges(p, p.transparent, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
}

}  // namespace vorn::gl
