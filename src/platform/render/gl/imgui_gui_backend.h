// The immediate-mode GUI facade drawn with Dear ImGui: textures, buttons and labels of each
// GUI pass go onto ImGui's background draw list (under the developer inspector's windows).
#pragma once
#include <imgui.h>

#include "platform/core/fwd.h"
#include "platform/gui/gui.h"
#include "platform/render/gl/texture_cache.h"

namespace vorn::gl {

class ImGuiGuiBackend : public GuiBackend {
 public:
  // `fonts` holds the label font, baked at `bakedSize` pixels (ImGui scales it per label).
  ImGuiGuiBackend(World& world, TextureCache& textures, ImFont* font)
      : world_(world), textures_(textures), font_(font) {}
  void draw(const GuiCall& call) override;

 private:
  World& world_;
  TextureCache& textures_;
  ImFont* font_;
};

// Dear ImGui's own font: DejaVu Sans from the font folder, so labels match the UI's text.
// nullptr (ImGui's built-in font is used) when the file cannot be read.
ImFont* loadImGuiFont(float pixels);

}  // namespace vorn::gl
