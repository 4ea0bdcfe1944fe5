/*
 * Uploads the built-in meshes once, fine and coarse, and draws them instanced. Each mesh has its
 * own vertex array, vertex buffer and index buffer, while one instance buffer serves them all:
 * upload() refills it, and the draw() calls that follow pick ranges out of it. The GL context must
 * be current from construction through destruction.
 */
#include "platform/render/gl/gpu_mesh.h"

#include <cstddef>
#include <vector>

#include "platform/render/mesh.h"

namespace vorn::gl {

namespace {
struct Vertex {
  Vec3 p, n;
  Vec2 uv;
};
}  // namespace

GpuMeshes::GpuMeshes() {
  glGenBuffers(1, &instanceVbo_);
  for (size_t k = 0; k < meshes_.size(); ++k) {
    // Entries 0 to 4 are the fine kinds and 5 to 9 the coarse ones, so k = 7 is kind 2, coarse.
    // mesh() adds the same 5, and the two must agree.
    const MeshData& data = builtinMesh(static_cast<MeshKind>(k % 5), k >= 5);
    std::vector<Vertex> verts(data.positions.size());
    // Normals and uvs are read by the position's index, so both lists must be at least as long as
    // the positions.
    for (size_t i = 0; i < verts.size(); ++i) verts[i] = {data.positions[i], data.normals[i], data.uvs[i]};
    Mesh& m = meshes_[k];
    m.indices = static_cast<int>(data.indices.size());
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(),
                 GL_STATIC_DRAW);
    floatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, p));
    floatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, n));
    floatAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    // The vertex array records this binding, so it is made while m.vao is bound and draw() need
    // not repeat it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Locations 3 to 6 take the matrix columns, 7 the colour and 8 the extras. Divisor 1 moves
    // them on once per instance; draw() sets their pointers.
    for (GLuint a = 3; a <= 8; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
  }
}

GpuMeshes::~GpuMeshes() {
  for (Mesh& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  glDeleteBuffers(1, &instanceVbo_);
}

void GpuMeshes::upload(const std::vector<Instance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  size_t bytes = instances.size() * sizeof(Instance);
  // Grows to twice the need: 9600 bytes that do not fit allocate 19200, and later passes up to
  // that size reuse the storage.
  if (bytes > capacity_) {
    capacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void GpuMeshes::draw(MeshKind kind, bool coarse, size_t first, size_t count) {
  if (!count) return;
  const Mesh& m = mesh(kind, coarse);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const size_t base = first * sizeof(Instance);
  const GLsizei stride = sizeof(Instance);
  // The pointers are set on each draw because GLES 3.0 has no base-instance draw: `first` is
  // turned into a byte offset instead. glVertexAttribPointer takes the buffer bound at that
  // moment, hence the bind above.
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, model) + c * sizeof(Vec4)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(base + offsetof(Instance, color)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(base + offsetof(Instance, extra)));
  glDrawElementsInstanced(GL_TRIANGLES, m.indices, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
  glBindVertexArray(0);
}

}  // namespace vorn::gl
