#include "platform/render/gl/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/gl/scene_shaders.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/visibility.h"

namespace vorn::gl {

namespace {

Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

ScenePass::~ScenePass() {
  delete meshes_;
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTex_) glDeleteTextures(1, &shadowTex_);
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
}

bool ScenePass::init(bool gles, std::string& error) {
  if (!lit_.build("lit", shaders::kLitVertex, shaders::kLitFragment, gles, error) ||
      !depth_.build("shadow", shaders::kDepthVertex, shaders::kDepthFragment, gles, error) ||
      !sky_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, gles, error))
    return false;
  meshes_ = new GpuMeshes();
  glGenVertexArrays(1, &skyVao_);

  glGenTextures(1, &shadowTex_);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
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
  for (Batch& b : batches_) b.items.clear();
  for (Renderer* r : VisibilitySystem::of(world).renderers()) {
    auto* mr = dynamic_cast<MeshRenderer*>(r);
    if (!mr || !mr->isActiveAndEnabled() || mr->drawsNothing()) continue;
    GLuint tex = textures.get(world, mr->texture);
    bool transparent = mr->isTransparent();
    uint64_t key = (static_cast<uint64_t>(tex) << 8) | (static_cast<uint64_t>(mr->mesh) << 1) | (transparent ? 1 : 0);
    auto [it, added] = batchIndex_.try_emplace(key, batches_.size());
    if (added) batches_.push_back({mr->mesh, tex, transparent, {}});
    Item item;
    item.instance.model = mr->transform().localToWorldMatrix();
    item.instance.color = {mr->color.r, mr->color.g, mr->color.b, mr->color.a};
    item.instance.extra = {mr->textureScale.x, mr->textureScale.y, mr->receiveShadows ? 1.0f : 0.0f, 0};
    item.bounds = mr->localBounds().transformed(item.instance.model);
    item.layerBit = layerBit(mr->gameObject().layer());
    item.casts = mr->castShadows && mr->color.a >= 0.5f;
    batches_[it->second].items.push_back(item);
  }
}

void ScenePass::renderShadows(World& world, const View& view, RenderStats& stats) {
  shadowValid_ = false;
  Light* light = world.findComponent<Light>();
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
  const float depth = radius + 250.0f;  // tall buildings outside the view still cast into it
  Mat4 proj = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - depth, c.z + depth);
  lightViewProj_ = proj * lightView;
  shadowStrength_ = std::clamp(light->shadowStrength, 0.0f, 1.0f);
  Frustum lightFrustum(lightViewProj_);

  scratch_.clear();
  std::vector<std::pair<MeshKind, size_t>> ranges;  // kind and count, consecutive in scratch_
  for (int k = 0; k < 5; ++k) {
    size_t before = scratch_.size();
    for (const Batch& b : batches_) {
      if (static_cast<int>(b.kind) != k) continue;
      for (const Item& it : b.items)
        if (it.casts && (it.layerBit & view.cullingMask) && lightFrustum.intersects(it.bounds))
          scratch_.push_back(it.instance);
    }
    if (scratch_.size() > before) ranges.emplace_back(static_cast<MeshKind>(k), scratch_.size() - before);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, shadowSize_, shadowSize_);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  meshes_->upload(scratch_);
  depth_.use();
  depth_.set("uLightViewProj", lightViewProj_);
  size_t first = 0;
  for (auto [kind, count] : ranges) {
    meshes_->draw(kind, first, count);
    first += count;
    ++stats.drawCalls;
    ++stats.meshDrawCalls;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  shadowValid_ = true;
}

void ScenePass::drawSky(const View& view, const Camera& camera, const RenderSettings& settings, RenderStats& stats) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  sky_.use();
  sky_.set("uInvViewProj", glm::inverse(view.viewProjection));
  Vec3 skyColour = rgb(camera.backgroundColor);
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

void ScenePass::setLighting(World& world, const View& view) {
  const RenderSettings& s = RenderSettings::of(world);
  Light* light = world.findComponent<Light>();
  lit_.use();
  lit_.set("uViewProj", view.viewProjection);
  lit_.set("uLightViewProj", lightViewProj_);
  lit_.set("uEye", view.eye);
  lit_.set("uAmbient", rgb(s.ambient));
  lit_.set("uFogColor", rgb(s.fogColor));
  lit_.set("uFog", s.fog ? Vec2(s.fogStart, s.fogEnd) : Vec2(0, 0));
  lit_.set("uLightDir", light ? math::normalizeSafe(light->direction()) : Vec3(0, -1, 0));
  lit_.set("uLightColor", light ? rgb(light->color) * light->intensity : Vec3(0));
  lit_.set("uShadowOn", shadowValid_ ? 1.0f : 0.0f);
  lit_.set("uShadowStrength", shadowStrength_);
  lit_.set("uShadowTexel", 1.0f / static_cast<float>(shadowSize_));
  lit_.set("uTex", 0);
  lit_.set("uShadow", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glActiveTexture(GL_TEXTURE0);
}

void ScenePass::drawBatches(World& world, const View& view, bool transparent, RenderStats& stats) {
  struct Range {
    const Batch* batch;
    size_t first, count;
  };
  std::vector<Range> ranges;
  scratch_.clear();
  std::vector<std::pair<float, const Item*>> sorted;
  for (const Batch& b : batches_) {
    if (b.transparent != transparent || b.items.empty()) continue;
    size_t first = scratch_.size();
    sorted.clear();
    for (const Item& it : b.items)
      if ((it.layerBit & view.cullingMask) && view.frustum.intersects(it.bounds))
        sorted.emplace_back(glm::distance(view.eye, it.bounds.center), &it);
    if (transparent)  // far to near, so nearer glass blends over what is behind it
      std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& c) { return a.first > c.first; });
    for (auto& [d, it] : sorted) scratch_.push_back(it->instance);
    if (scratch_.size() > first) ranges.push_back({&b, first, scratch_.size() - first});
  }
  if (ranges.empty()) return;
  meshes_->upload(scratch_);
  setLighting(world, view);
  for (const Range& r : ranges) {
    glBindTexture(GL_TEXTURE_2D, r.batch->texture);
    meshes_->draw(r.batch->kind, r.first, r.count);
    ++stats.drawCalls;
    ++stats.meshDrawCalls;
    stats.meshInstances += static_cast<int>(r.count);
    stats.triangles += static_cast<int>(r.count) * meshes_->indexCount(r.batch->kind) / 3;
  }
}

void ScenePass::drawOpaque(World& world, const View& view, RenderStats& stats) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // the meshes wind clockwise seen from outside in our left-handed frame
  glCullFace(GL_BACK);
  drawBatches(world, view, false, stats);
}

void ScenePass::drawTransparent(World& world, const View& view, RenderStats& stats) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  useAlphaBlending();
  drawBatches(world, view, true, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
}

}  // namespace vorn::gl
