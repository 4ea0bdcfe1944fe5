#include "platform/render/gl/gl_renderer.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/visibility.h"

namespace vorn::gl {

namespace {

View viewOf(const Camera& cam) {
  View v;
  v.view = cam.viewMatrix();
  v.projection = cam.projectionMatrix();
  v.viewProjection = v.projection * v.view;
  v.eye = cam.transform().position();
  v.forward = cam.transform().forward();
  v.right = cam.transform().right();
  v.up = cam.transform().up();
  v.frustum = Frustum(v.viewProjection);
  v.cullingMask = cam.cullingMask;
  return v;
}

void begin2d(int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  useAlphaBlending();
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(bool gles, std::string& error) {
  std::unique_ptr<GlRenderer> r(new GlRenderer(gles));
  if (!r->init(error)) return nullptr;
  return r;
}

bool GlRenderer::init(std::string& error) {
  return fonts_.load(error) && batch_.init(gles_, error) && scene_.init(gles_, error) && effects_.init(gles_, error);
}

void GlRenderer::render(World& world, int width, int height) {
  stats_.reset();
  batch_.resetStats();
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  scene_.collect(world, textures_);
  const RenderSettings& settings = RenderSettings::of(world);
  bool shadowsDone = false;
  for (Camera* cam : VisibilitySystem::of(world).activeCameras()) {
    int x = static_cast<int>(cam->rect.x * static_cast<float>(width));
    int y = static_cast<int>(cam->rect.y * static_cast<float>(height));
    int w = std::max(1, static_cast<int>(cam->rect.z * static_cast<float>(width)));
    int h = std::max(1, static_cast<int>(cam->rect.w * static_cast<float>(height)));
    View view = viewOf(*cam);
    if (!shadowsDone) {
      scene_.renderShadows(world, view, stats_);
      shadowsDone = true;
    }
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    if (cam->clearFlags == CameraClear::SolidColor) {
      const Color& c = cam->backgroundColor;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam->clearFlags != CameraClear::Nothing) {
      glClear(GL_DEPTH_BUFFER_BIT);
      if (cam->clearFlags == CameraClear::Skybox) scene_.drawSky(view, *cam, settings, stats_);
    }
    glDisable(GL_SCISSOR_TEST);
    scene_.drawOpaque(world, view, stats_);
    scene_.drawTransparent(world, view, stats_);
    effects_.draw(world, view, textures_, stats_);
  }
  begin2d(width, height);
  ui_.drawCanvases(world, width, height);
  stats_.drawCalls += batch_.drawCalls();
}

void GlRenderer::renderOverlay(World& world, int width, int height) {
  begin2d(width, height);
  ui_.drawAdOverlay(world, width, height);
}

std::vector<unsigned char> GlRenderer::readPixels(int width, int height) {
  std::vector<unsigned char> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // GL rows run from the bottom.
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(px.begin() + static_cast<std::ptrdiff_t>(y * row), px.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     px.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
  return px;
}

}  // namespace vorn::gl
