// The immediate-mode GUI facade drawn with our own 2D batcher, for contexts where Dear ImGui
// is not running (an OpenGL ES context): each pass' calls are kept and drawn over the UI.
#pragma once
#include <vector>

#include "platform/core/fwd.h"
#include "platform/gui/gui.h"
#include "platform/render/gl/batch2d.h"
#include "platform/render/gl/text_painter.h"
#include "platform/render/gl/texture_cache.h"

namespace vorn::gl {

// Keeps the calls of the latest GUI pass (as the recorder does) for paintGui to draw.
class KeptGuiBackend : public GuiRecorder {};

// Draws `calls` (GUI pixels, top-left origin) on a `width` x `height` picture.
void paintGui(World& world, const std::vector<GuiCall>& calls, int width, int height, Batch2D& batch,
              TextPainter& text, TextureCache& textures);

}  // namespace vorn::gl
