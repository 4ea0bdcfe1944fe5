#include "app/window_imgui.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "app/code_pages.h"
#include "platform/core/world.h"
#include "platform/gui/gui.h"
#include "platform/render/developer_tools.h"
#include "platform/render/gl/imgui_gui_backend.h"  // the font

namespace vorn {

// The backends go before the ImGui context they live in, and need the GL context still alive.
// WindowApp declares its window before this object, so the window is destroyed later.
WindowImGui::~WindowImGui() {
  if (!running_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void WindowImGui::start(SDL_Window* window, SDL_GLContext context, bool gles, World& world) {
  window_ = window;
  context_ = context;
  gles_ = gles;
  kept_ = std::make_shared<gl::KeptGuiBackend>();
  // The Gui service is looked up once, so the engine must be installed in the world before this
  // call.
  if (Gui* g = world.service<Gui>()) g->setBackend(kept_);
}

void WindowImGui::startImGui() {
  // The driver is about to compile Dear ImGui's shaders and their variants, which maps much of
  // its compiler's code again: what the game's drawing left mapped goes first, so the two do not
  // add up at the peak.
  releaseCodePages();
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini next to the game
  ImFont* font = gl::loadImGuiFont(32.0f);
  ImGui::StyleColorsDark();
  ImGui::GetStyle().WindowRounding = 4;
  if (font) io.FontGlobalScale = 0.5f;  // the 32 px bake drawn at 16 px stays crisp
  ImGui_ImplSDL2_InitForOpenGL(window_, context_);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  running_ = true;
}

bool WindowImGui::handle(const SDL_Event& e, bool inspectorShown) {
  if (!running_) return false;
  // ImGui is fed even while the inspector is hidden, so its key and mouse state stays current, but
  // the event still goes on to the game.
  ImGui_ImplSDL2_ProcessEvent(&e);
  if (!inspectorShown) return false;
  const ImGuiIO& io = ImGui::GetIO();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

void WindowImGui::beginFrame(bool inspectorShown) {
  if (!running_) {
    // Only the first start is held back; once running, ImGui gets a frame even with the inspector
    // hidden.
    if (!inspectorShown || gles_) return;
    startImGui();
  }
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  inFrame_ = true;
}

void WindowImGui::endFrame(World& world, const gl::RenderStats& stats, float frameMs) {
  if (!inFrame_) return;
  DeveloperTools& tools = DeveloperTools::of(world);
  // The state is copied in and back out, as F1 and the inspector's own window can both change it.
  inspector_.visible = tools.inspector;
  inspector_.select(tools.selected);
  inspector_.draw(world, stats, frameMs);
  tools.inspector = inspector_.visible;  // its window's close button
  tools.selected = inspector_.selected();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  inFrame_ = false;
}

}  // namespace vorn
