/*
 * Draws a frame in two halves. prepare() culls and sorts the world into one CameraFrame per active
 * camera, and submit() replays those frames through GL into an offscreen target, presents it and
 * draws the UI canvases on top. The two share cameras_ and the picture size, and each CameraFrame
 * holds a raw Camera pointer, so submit() must follow a prepare() of the same world with those
 * cameras still alive. paintGui() reuses the size left by the last prepare().
 */
#include "platform/render/gl/gl_renderer.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/draw_counts.h"
#include "platform/render/gl/program_cache.h"
#include "platform/render/light.h"
#include "platform/render/visibility.h"
#include "platform/ui/event_system.h"

namespace vorn::gl {

namespace {

// Takes everything the camera alone decides. drawDistance comes from the world's settings, so
// prepare() fills it in afterwards.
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
  v.coarseBelow = coarseBelow(cam);
  return v;
}

// Undoes what the 3D passes leave behind: the viewport may still be one camera's rectangle and the
// depth test on.
void begin2d(int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  useAlphaBlending();
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(bool gles, std::string& error,
                                               const std::filesystem::path& programs) {
  // The constructor is private, which std::make_unique could not reach. If init() fails, the
  // pointer destroys the half-built renderer on return.
  std::unique_ptr<GlRenderer> r(new GlRenderer(gles));
  if (!r->init(error, programs)) return nullptr;
  return r;
}

void GlRenderer::startAhead() {
#ifndef __ANDROID__
  // On a phone the fonts are read out of the package, which is for the threads Java knows of.
  Fonts::startBaking();
#endif
}

void GlRenderer::finishAhead() { Font::finishBaking(); }

bool GlRenderer::init(std::string& error, const std::filesystem::path& programs) {
  const ProgramCache cache(programs);
  // The chain stops at the first failure, so error keeps that step's reason. The cache is a local,
  // so no pass may hold its pointer beyond init().
  return fonts_.load(error) && batch_.init(gles_, error, &cache) && scene_.init(gles_, error, &cache) &&
         effects_.init(gles_, error, &cache) && target_.init(gles_, error, &cache);
}

void GlRenderer::prepare(World& world, int width, int height) {
  width_ = width;
  height_ = height;
  // Must come before the camera loop: each scene_.prepare() picks from the batches gathered here.
  scene_.collect(world, textures_);
  const std::vector<Camera*>& active = VisibilitySystem::of(world).activeCameras();
  // Frames that survive the resize keep their vectors' capacity from the previous frame.
  cameras_.resize(active.size());
  for (size_t i = 0; i < active.size(); ++i) {
    Camera* cam = active[i];
    CameraFrame& f = cameras_[i];
    f.camera = cam;
    f.x = static_cast<int>(cam->rect.x * static_cast<float>(width));
    f.y = static_cast<int>(cam->rect.y * static_cast<float>(height));
    // rect holds fractions of the picture: at width 1280, a z of 0.5 gives 640 pixels, and 0.0005
    // truncates to 0 and is raised to 1. The floor also keeps out negative sizes, which glViewport
    // and glScissor reject.
    f.w = std::max(1, static_cast<int>(cam->rect.z * static_cast<float>(width)));
    f.h = std::max(1, static_cast<int>(cam->rect.w * static_cast<float>(height)));
    View view = viewOf(*cam);
    view.drawDistance = drawDistance(RenderSettings::of(world));
    scene_.prepare(world, view, i == 0, f.scene);  // the first camera's shadow map serves all
    EffectsPass::prepare(world, view, f.effects);
    f.effects.nearFar = Vec2(cam->nearClipPlane, cam->farClipPlane);
  }
  if (auto* events = world.service<EventSystem>()) events->nodes();  // lays the UI out
}

void GlRenderer::submit(World& world) {
  stats_.reset();
  batch_.resetStats();
  target_.begin(width_, height_);
  glViewport(0, 0, width_, height_);
  // glClear obeys both the scissor box and the depth mask, so either one left over from earlier
  // drawing would leave part of the picture uncleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const RenderSettings& settings = RenderSettings::of(world);
  for (CameraFrame& f : cameras_) {
    scene_.submitShadows(f.scene, stats_);
    // Set after submitShadows(), which changes the viewport to the shadow map's size.
    glViewport(f.x, f.y, f.w, f.h);
    // The viewport does not limit glClear; without the scissor a camera's clear would wipe the
    // other cameras' rectangles.
    glEnable(GL_SCISSOR_TEST);
    glScissor(f.x, f.y, f.w, f.h);
    glDepthMask(GL_TRUE);
    const Camera& cam = *f.camera;
    if (cam.clearFlags == CameraClear::SolidColor) {
      glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam.clearFlags != CameraClear::Nothing) {
      // Colour is left alone here; for Skybox, submitSky() fills the pixels that the opaque meshes
      // leave uncovered.
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    scene_.submitOpaque(f.scene, stats_);
    if (cam.clearFlags == CameraClear::Skybox) scene_.submitSky(f.scene.view, cam, settings, stats_);
    glDisable(GL_SCISSOR_TEST);
    scene_.submitTransparent(f.scene, stats_);
    target_.beginEffects();
    effects_.submit(f.effects, textures_, stats_, target_.depthTexture(), target_.depthReadable(),
                    Vec2(static_cast<float>(width_), static_cast<float>(height_)));
    target_.endEffects();
  }
  target_.present();
  begin2d(width_, height_);
  ui_.drawCanvases(world, width_, height_);
  // The batch counts its own draws, so they are added once the canvases are done. paintGui() calls
  // made after this are not in the total.
  stats_.drawCalls += batch_.drawCalls();
  FrameDrawCounts::of(world).reportDrawn({stats_.triangles, stats_.vertices, stats_.approxPolygons});
}

void GlRenderer::shareResources(World& world) {
  // alive_ is the only strong reference and the last member declared, so it expires before
  // textures_ is destroyed and the callbacks then return 0 without touching this.
  std::weak_ptr<int> alive = alive_;
  world.addResourceCache({"gl textures", [this, alive] { return alive.expired() ? 0 : textures_.size(); },
                          [this, alive] { return alive.expired() ? 0 : textures_.releaseUnused(); }});
  // The built-in meshes live as long as the renderer: nothing to free.
  world.addResourceCache({"gl meshes", [alive] { return alive.expired() ? size_t(0) : std::size(kMeshKindNames); },
                          [] { return size_t(0); }});
}

void GlRenderer::render(World& world, int width, int height) {
  prepare(world, width, height);
  submit(world);
}

void GlRenderer::paintGui(World& world, const std::vector<GuiCall>& calls) {
  begin2d(width_, height_);
  gl::paintGui(world, calls, width_, height_, batch_, text_, textures_);
}

void GlRenderer::renderOverlay(World& world, int width, int height) {
  begin2d(width, height);
  ui_.drawAdOverlay(world, width, height);
}

std::vector<unsigned char> GlRenderer::readPixels(int width, int height) {
  std::vector<unsigned char> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Rows must be packed without padding to fit the buffer: an alignment of 8 would stretch a
  // 3-pixel row from 12 bytes to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // GL rows run from the bottom.
  const size_t row = static_cast<size_t>(width) * 4;
  // Swaps rows in pairs from the outside in: with height 5, rows 0 and 4, then 1 and 3, while row
  // 2 stays put.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(px.begin() + static_cast<std::ptrdiff_t>(y * row),
                     px.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     px.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
  return px;
}

}  // namespace vorn::gl
