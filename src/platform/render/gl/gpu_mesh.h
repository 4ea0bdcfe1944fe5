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
  // Draws `count` instances of `kind` starting at instance `first` of the uploaded buffer.
  void draw(MeshKind kind, size_t first, size_t count);
  int indexCount(MeshKind kind) const { return meshes_[static_cast<size_t>(kind)].indices; }

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    int indices = 0;
  };
  std::array<Mesh, 5> meshes_;
  GLuint instanceVbo_ = 0;
  size_t capacity_ = 0;
};

}  // namespace vorn::gl
