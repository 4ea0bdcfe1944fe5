// Private to the render/gl module.
// The 3D mesh passes: the sun's shadow map, the sky, opaque meshes instanced by (mesh,
// texture), then transparent meshes back to front. Fully transparent renderers draw nothing.
//
// Work is split in two: prepare() does all the CPU side (batching, culling, sorting, instance
// data) into a PreparedView; the submit calls only hand that to GL.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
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

class ProgramCache;

// Consecutive instances of one mesh and texture in an instance list.
struct DrawRange {
  MeshKind kind;
  GLuint texture;
  size_t first, count;
  bool mirrored = false;  // negative scale: the triangles wind the other way
  bool coarse = false;    // the mesh's coarse version
};

struct Lighting {
  Vec3 direction{0, -1, 0};  // the way light travels
  Vec3 color{0, 0, 0};
  Vec3 ambient{0, 0, 0};
  Vec3 fogColor{0, 0, 0};
  Vec2 fog{0, 0};  // start, end; end <= start: none
};

struct PreparedView {
  View view;
  Lighting lighting;
  std::vector<Instance> instances;  // opaque ranges first, then transparent ones
  std::vector<DrawRange> opaque, transparent;
  bool shadows = false;
  Mat4 lightViewProj{1.0f};
  float shadowStrength = 0;
  std::vector<Instance> casters;
  std::vector<DrawRange> casterRanges;
};

class ScenePass {
 public:
  ScenePass() = default;
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;
  ~ScenePass();

  bool init(bool gles, std::string& error, const ProgramCache* cache = nullptr);
  // Sorts this frame's mesh renderers into batches (once a frame, before preparing views).
  void collect(World& world, TextureCache& textures);
  // Culls and orders the batches for one view; `withShadows` also fits the sun's shadow map.
  void prepare(World& world, const View& view, bool withShadows, PreparedView& out);

  void submitShadows(const PreparedView& p, RenderStats& stats);
  void submitSky(const View& view, const Camera& camera, const RenderSettings& settings, RenderStats& stats);
  void submitOpaque(const PreparedView& p, RenderStats& stats);
  void submitTransparent(const PreparedView& p, RenderStats& stats);

 private:
  struct Item {
    Instance instance;
    Bounds bounds;
    const Renderer* renderer;  // for its character's level of detail (culling.h)
    uint32_t layerBit;
    bool casts;
  };
  struct Batch {
    MeshKind kind;
    GLuint texture;
    bool transparent;
    bool mirrored;
    int drawOrder;
    std::vector<Item> items;
  };
  void prepareBatches(const View& view, bool transparent, PreparedView& out);
  void prepareShadows(World& world, const View& view, PreparedView& out);
  void submitRanges(const PreparedView& p, const std::vector<DrawRange>& ranges, RenderStats& stats);
  void setLighting(const PreparedView& p);
  // The scene's sun: the first active light.
  Light* sun(World& world);

  Program lit_, depth_, sky_;
  GLuint skyVao_ = 0;
  std::unique_ptr<GpuMeshes> meshes_;
  Ref<Light> sun_;
  std::vector<Batch> batches_;
  struct BatchKey {
    uint64_t look;
    int drawOrder;
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    size_t operator()(const BatchKey& k) const { return std::hash<uint64_t>()(k.look) ^ static_cast<size_t>(k.drawOrder) * 0x9e3779b9u; }
  };
  std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex_;
  std::vector<std::pair<const std::string*, GLuint>> looked_;  // collect's texture names, kept
  std::vector<size_t> batchOrder_;  // batches by draw order
  struct Kept {
    float distance;
    bool coarse;
    const Item* item;
  };
  std::vector<Kept> sorted_;
  // The lowest top face of anything drawn this frame (the ground, the water): nothing shows
  // beneath it, so no shadow that shows falls further.
  float lowest_ = 0;
  const PreparedView* uploaded_ = nullptr;  // whose instances the GPU buffer holds
  GLuint shadowFbo_ = 0, shadowTex_ = 0;
  int shadowSize_ = 1024;
  bool shadowValid_ = false;
};

}  // namespace vorn::gl
