// Texture: RGBA8 pixels kept on the CPU as a world asset (world.addAsset<Texture>(name, ...)).
// The GL renderer uploads each one on first use. A few procedural textures are built in and
// can be named without being added: "checker", "grid", "windows", "asphalt", "dot", "arrow".
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/fwd.h"
#include "platform/core/reflect.h"

namespace vorn {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, 4 bytes a pixel
  uint64_t version = 1;       // bump after changing pixels so the GPU copy is refreshed
  bool tiles = true;          // false: a picture drawn once (a sprite), its edges clamped, so
                              // its top row never blends into its bottom one

  static std::shared_ptr<Texture> solid(int w, int h, uint32_t rgba);
};

// A texture a component holds, so the engine keeps it loaded while the component lives; named
// in scene files and dumps.
struct TextureRef {
  std::string name;
  std::shared_ptr<Texture> texture;

  TextureRef() = default;
  explicit TextureRef(std::string n) : name(std::move(n)) {}
  explicit operator bool() const { return texture != nullptr; }
  // Looks `name` up (findTexture); an unknown name is logged and leaves it empty.
  void resolve(World& world);
};

// Reflects the reference as the texture's name; a name written by a scene file or `set` is
// looked up at once (an unknown one is rejected), an empty one clears it.
void reflectTexture(Reflector& r, World& world, std::string_view field, TextureRef& ref);

// The named texture: a world asset, else a built-in procedural one, else nullptr.
std::shared_ptr<Texture> findTexture(World& world, const std::string& name);
// The built-in procedural texture ("checker", "grid", "windows", "asphalt", "dot", "arrow",
// "heart", "bolt"), or nullptr for an unknown name.
std::shared_ptr<Texture> builtinTexture(const std::string& name);

}  // namespace vorn
