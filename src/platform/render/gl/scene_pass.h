// The 3D mesh passes: the sun's shadow map, the sky, opaque meshes instanced by (mesh,
// texture), then transparent meshes back to front. Fully transparent renderers draw nothing.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/fwd.h"
#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/render_stats.h"
#include "platform/render/gl/shader.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/gl/view.h"

namespace vorn {
class Camera;
class Light;
struct RenderSettings;
}  // namespace vorn

namespace vorn::gl {

class ScenePass {
 public:
  ScenePass() = default;
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;
  ~ScenePass();

  bool init(bool gles, std::string& error);
  // Sorts this frame's mesh renderers into batches (call once a frame, before drawing views).
  void collect(World& world, TextureCache& textures);
  // The shadow map for `view` from the first shadowing light.
  void renderShadows(World& world, const View& view, RenderStats& stats);
  void drawSky(const View& view, const Camera& camera, const RenderSettings& settings, RenderStats& stats);
  void drawOpaque(World& world, const View& view, RenderStats& stats);
  void drawTransparent(World& world, const View& view, RenderStats& stats);

 private:
  struct Item {
    Instance instance;
    Bounds bounds;
    uint32_t layerBit;
    bool casts;
  };
  struct Batch {
    MeshKind kind;
    GLuint texture;
    bool transparent;
    std::vector<Item> items;
  };
  void drawBatches(World& world, const View& view, bool transparent, RenderStats& stats);
  void setLighting(World& world, const View& view);

  Program lit_, depth_, sky_;
  GLuint skyVao_ = 0;
  GpuMeshes* meshes_ = nullptr;
  std::vector<Batch> batches_;
  std::unordered_map<uint64_t, size_t> batchIndex_;
  std::vector<Instance> scratch_;
  // Shadow map.
  GLuint shadowFbo_ = 0, shadowTex_ = 0;
  int shadowSize_ = 2048;
  bool shadowValid_ = false;
  Mat4 lightViewProj_{1.0f};
  float shadowStrength_ = 0;
};

}  // namespace vorn::gl
