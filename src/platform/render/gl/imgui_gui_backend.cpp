/*
 * Turns each GUI call into commands on ImGui's background draw list as it arrives: textures and
 * buttons become tinted images, and labels become lines of text aligned and clipped to their
 * rectangle. An ImGui frame must be under way. The font loader hands the atlas a copy of the font
 * file.
 */
#include "platform/render/gl/imgui_gui_backend.h"

#include <cstdint>
#include <cstring>

#include "platform/render/gl/asset_file.h"
#include "platform/render/gl/font.h"

namespace vorn::gl {

namespace {

ImU32 packed(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }


}  // namespace

void ImGuiGuiBackend::draw(const GuiCall& call) {
  ImDrawList* list = ImGui::GetBackgroundDrawList();
  ImVec2 p0(call.rect.min.x, call.rect.min.y), p1(call.rect.max().x, call.rect.max().y);
  if (call.kind == GuiCall::Kind::Texture || call.kind == GuiCall::Kind::Button) {
    if (call.color.a <= 0 || call.texture.empty()) return;  // an invisible button draws nothing
    GLuint tex = textures_.find(world_, call.texture);
    if (!tex) return;
    list->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)), p0, p1, ImVec2(0, 0),
                   ImVec2(1, 1), packed(call.color));
    return;
  }
  ImFont* font = font_ ? font_ : ImGui::GetFont();
  float size = static_cast<float>(call.style.fontSize > 0 ? call.style.fontSize : 12);
  Color c = (call.style.textColor * call.color);
  if (c.a <= 0 || call.text.empty()) return;
  // Align each line in the rect by the style's anchor (x per line, y for the block).
  const char* text = call.text.c_str();
  ImVec2 block = font->CalcTextSizeA(size, FLT_MAX, 0, text);
  // The spare height is shared out by the anchor: a block 24 high in a rect 100 high at anchor 0.5
  // starts 38 pixels below the top.
  float y = p0.y + (call.rect.size.y - block.y) * anchorY(call.style.alignment);
  // Text larger than its rect is cut at the edges. Nothing may return before the matching pop, or
  // the clip would apply to later calls.
  list->PushClipRect(p0, p1, true);
  for (const char* line = text; *line;) {
    const char* end = line;
    while (*end && *end != '\n') ++end;
    ImVec2 ls = font->CalcTextSizeA(size, FLT_MAX, 0, line, end);
    float x = p0.x + (call.rect.size.x - ls.x) * anchorX(call.style.alignment);
    list->AddText(font, size, ImVec2(x, y), packed(c), line, end);
    y += size;
    // Steps over the newline, or stays on the terminator, which ends the loop. An empty line in
    // between draws nothing but still moves y down.
    line = *end ? end + 1 : end;
  }
  list->PopClipRect();
}

ImFont* loadImGuiFont(float pixels) {
  auto ttf = readAssetFile(fontDirectory() + "/DejaVuSans.ttf");
  if (!ttf || ttf->empty()) return nullptr;
  // The atlas keeps the data and frees it with ImGui's own allocator.
  void* data = IM_ALLOC(ttf->size());
  std::memcpy(data, ttf->data(), ttf->size());
  return ImGui::GetIO().Fonts->AddFontFromMemoryTTF(data, static_cast<int>(ttf->size()), pixels);
}

}  // namespace vorn::gl
