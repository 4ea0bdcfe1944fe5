// The immediate-mode GUI facade, called from components' onGui during the GUI pass.
//
// GUI coordinates are pixels with the origin at the top-left corner of the window and y
// growing downwards. Calls go to a backend: the window build connects one that draws with
// Dear ImGui; headless (and by default) a GuiRecorder keeps this pass' calls for tests.
// Every draw is tinted with the current GUI colour.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/fwd.h"
#include "platform/ui/rect.h"
#include "platform/ui/text_anchor.h"

namespace vorn {

struct GuiStyle {
  int fontSize = 12;
  std::string font;                 // empty: the default font
  Color textColor{1, 1, 1, 1};
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool operator==(const GuiStyle&) const = default;
};

struct GuiCall {
  enum class Kind { Texture, Button, Label };
  Kind kind = Kind::Texture;
  Rect rect;             // GUI pixels, top-left origin
  std::string texture;   // Texture and Button
  std::string text;      // Label
  GuiStyle style;        // Label
  Color color;           // the GUI colour at the call
};

class GuiBackend {
 public:
  virtual ~GuiBackend() = default;
  virtual void beginPass() {}
  virtual void endPass() {}
  virtual void draw(const GuiCall& call) = 0;
};

// Keeps the calls of the latest pass.
class GuiRecorder : public GuiBackend {
 public:
  void beginPass() override;
  void draw(const GuiCall& call) override;
  const std::vector<GuiCall>& calls() const { return calls_; }

 private:
  std::vector<GuiCall> calls_;
  std::vector<GuiCall> spare_;  // the last pass' calls, whose strings the next pass writes over
};

class Gui {
 public:
  explicit Gui(World& world);

  // --- drawing (only meaningful during the GUI pass) ---
  void drawTexture(const Rect& rect, const std::string& texture);
  // A button showing `texture` (drawn in the GUI colour: alpha 0 makes it invisible). True
  // in the frame a pointer is lifted inside the rect after going down inside it.
  bool button(const Rect& rect, const std::string& texture);
  void label(const Rect& rect, const std::string& text, const GuiStyle& style);

  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  // The window in pixels.
  Vec2 screenSize() const;

  // --- backend ---
  void setBackend(std::shared_ptr<GuiBackend> backend);
  GuiBackend& backend() { return *backend_; }
  // The recorder, when it is the backend (headless), else nullptr.
  GuiRecorder* recorder() { return dynamic_cast<GuiRecorder*>(backend_.get()); }
  const std::vector<GuiCall>* lastCalls();

  // Pass boundaries (the module's Render and AfterGui hooks call these); a backend always
  // sees begin and end in pairs.
  void beginPass();
  void endPass();

 private:
  void emit(GuiCall::Kind kind, const Rect& rect, const std::string& texture, const std::string& text,
            const GuiStyle& style);
  bool clickedIn(const Rect& rect) const;

  World& world_;
  std::shared_ptr<GuiBackend> backend_;
  Color color_{1, 1, 1, 1};
  bool inPass_ = false;
  GuiCall call_;  // the call being made, kept so that its strings keep their buffers
};

}  // namespace vorn
