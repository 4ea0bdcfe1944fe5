// Private to the render/gl module.
// The built-in meshes on the GPU, drawn instanced: per-vertex position, normal and uv, and
// per-instance model matrix, colour and extras (uv scale, receives shadows) from a shared
// instance buffer.
#pragma once
#include <array>

#include "platform/math/math.h"
#include "platform/render/gl/gl.h"
#include "platform/render/renderer.h"

namespace vorn::gl {

struct Instance {
  Mat4 model;
  Vec4 color;
  Vec4 extra;  // xy uv scale, z receives shadows
};

class GpuMeshes {
 public:
  GpuMeshes();
  ~GpuMeshes();
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;

  // Replaces the instance buffer's contents for this pass.
  void upload(const std::vector<Instance>& instances);
  // Draws `count` instances of `kind` (its coarse mesh if asked) starting at instance `first`
  // of the uploaded buffer.
  void draw(MeshKind kind, bool coarse, size_t first, size_t count);
  int indexCount(MeshKind kind, bool coarse) const { return mesh(kind, coarse).indices; }

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    int indices = 0;
  };
  const Mesh& mesh(MeshKind kind, bool coarse) const { return meshes_[static_cast<size_t>(kind) + (coarse ? 5 : 0)]; }
  std::array<Mesh, 10> meshes_;  // every kind, then every kind coarse
  GLuint instanceVbo_ = 0;
  size_t capacity_ = 0;
};

}  // namespace vorn::gl
