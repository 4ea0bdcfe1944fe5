// The window build's screenshots, end to end: `vorn --screenshot` on the "Render Test" scene,
// checked pixel by pixel where the scene puts known things; and the clear failures.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/window_test_scene.h"
#include "platform/core/core.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "run_vorn.h"

namespace vorn {
namespace {
namespace fs = std::filesystem;

using test::RunResult;

// Runs the binary on SDL's offscreen driver (no X server needed) unless a driver is chosen.
RunResult vorn(const std::string& args, const std::string& env = "") {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return test::runVorn(args, "SDL_VIDEODRIVER=" + std::string(driver ? driver : "offscreen") + " " + env);
}

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  // Colour at (x, y) from the top-left, 0..1.
  Vec3 at(int x, int y) const {
    const unsigned char* p = &px[static_cast<size_t>((y * w + x) * 4)];
    return Vec3(p[0], p[1], p[2]) / 255.0f;
  }
};

Picture load(const fs::path& file) {
  Picture pic;
  int n = 0;
  unsigned char* data = stbi_load(file.c_str(), &pic.w, &pic.h, &n, 4);
  if (data) pic.px.assign(data, data + pic.w * pic.h * 4);
  stbi_image_free(data);
  return pic;
}

bool noGl(const RunResult& r) { return r.code == 1 && r.err.find("no OpenGL context") != std::string::npos; }

struct Shot {
  RunResult result;
  Picture picture;
};

// One screenshot per GL dialect, taken once for all the checks.
const Shot& shot(const std::string& env) {
  static std::map<std::string, Shot> shots;
  auto it = shots.find(env);
  if (it != shots.end()) return it->second;
  fs::path file = fs::temp_directory_path() / ("vorn_render_test_" + std::to_string(::getpid()) + ".png");
  Shot s;
  s.result = vorn("--screenshot " + file.string() + " --frames 3 --scene \"Render Test\"", env);
  if (s.result.code == 0) s.picture = load(file);
  fs::remove(file);
  return shots[env] = s;
}

// Parameter: the environment of the run (desktop OpenGL 3.3 core, or OpenGL ES 3.0 shaders).
class Screenshot : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const Shot& s = shot(GetParam());
    if (noGl(s.result)) GTEST_SKIP() << "no GL context can be had here: " << s.result.err;
    ASSERT_EQ(s.result.code, 0) << s.result.err;
    picture_ = &s.picture;
    ASSERT_EQ(picture_->w, 1280);
    ASSERT_EQ(picture_->h, 720);
  }
  // Where a world point lands in the picture (top-left origin), by the engine's own camera.
  static Vec2 project(const Vec3& world) {
    World w;
    Screen::of(w) = Screen{1280, 720};
    GameObject& o = w.createObject("Camera");
    o.transform().setPosition(render_test::kCameraPosition);
    o.transform().setEulerAngles(render_test::kCameraEuler);
    Vec3 s = o.addComponent<Camera>().worldToScreenPoint(world);
    return {s.x, 720.0f - s.y};
  }
  static void expectNear(const Vec3& got, const Vec3& want, float tolerance, const char* what) {
    EXPECT_LT(glm::distance(got, want), tolerance)
        << what << ": got (" << got.x << ", " << got.y << ", " << got.z << ") want (" << want.x << ", "
        << want.y << ", " << want.z << ")";
  }
  const Picture& pic() const { return *picture_; }

  const Picture* picture_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Dialects, Screenshot, ::testing::Values("", "VORN_GLES=1"),
                         [](const auto& p) { return std::string(*p.param ? "GlEs3" : "GlCore33"); });

TEST_P(Screenshot, SkyAtTheTopIsTheCameraBackground) {
  const Color& s = render_test::kSky;
  expectNear(pic().at(40, 2), {s.r, s.g, s.b}, 0.06f, "sky");
  expectNear(pic().at(1240, 2), {s.r, s.g, s.b}, 0.06f, "sky");
}

TEST_P(Screenshot, RedBoxAtItsProjectedPositionIsRedAndShaded) {
  // The face towards the camera, in shade from a sun behind the box: dark red, no green/blue.
  Vec2 front = project(render_test::kRedBox + Vec3(0, 0, -1));
  Vec3 c = pic().at(static_cast<int>(front.x), static_cast<int>(front.y));
  EXPECT_GT(c.x, 0.3f);  // x, y, z are red, green, blue
  EXPECT_LT(c.y, 0.12f);
  EXPECT_LT(c.z, 0.12f);
  // Its sunlit top is brighter than the shaded front.
  Vec2 top = project(render_test::kRedBox + Vec3(0, 1, 0));
  EXPECT_GT(pic().at(static_cast<int>(top.x), static_cast<int>(top.y)).x, c.x + 0.05f);
}

TEST_P(Screenshot, FullyTransparentMarkerDrawsNothing) {
  // The marker's centre shows the ground behind it: grey, nowhere near white.
  Vec2 p = project(render_test::kHiddenMarker + Vec3(0, -0.6f, -1));
  Vec3 c = pic().at(static_cast<int>(p.x), static_cast<int>(p.y));
  EXPECT_LT(c.x, 0.85f);
  EXPECT_NEAR(c.x, c.z, 0.08f);  // grey ground, not a tinted marker
}

TEST_P(Screenshot, UiPanelAndGuiSwatchAtTheirRects) {
  // The canvas scales the 1920x1080 layout to 1280x720 by 2/3; the panel sits bottom-left.
  const float k = 720.0f / 1080.0f;
  Vec2 centre = (render_test::kPanelMin + render_test::kPanelSize * 0.5f) * k;
  const Color& panel = render_test::kPanel;
  expectNear(pic().at(static_cast<int>(centre.x), static_cast<int>(720 - centre.y)),
             {panel.r, panel.g, panel.b}, 0.03f, "panel");
  Vec2 swatch = render_test::kGuiSwatchMin + render_test::kGuiSwatchSize * 0.5f;
  expectNear(pic().at(static_cast<int>(swatch.x), static_cast<int>(swatch.y)), {1, 0, 1}, 0.03f,
             "GUI swatch");
}

TEST_P(Screenshot, TitleTextIsDrawn) {
  // Some pixels of the top-centre title are near white (the sky there is blue).
  int bright = 0;
  for (int y = 10; y < 60; ++y)
    for (int x = 440; x < 840; ++x)
      if (Vec3 c = pic().at(x, y); c.x > 0.9f && c.y > 0.9f && c.z > 0.9f) ++bright;
  EXPECT_GT(bright, 200);
}

// A scripted run of the Render Test scene; nullopt (and the test skipped) without GL.
std::optional<Picture> scripted(const std::string& name, const std::string& script) {
  fs::path base = fs::temp_directory_path() / ("vorn_" + name + "_" + std::to_string(::getpid()));
  fs::path file = base.string() + ".png", scriptFile = base.string() + ".txt";
  std::ofstream(scriptFile) << script;
  RunResult r = vorn("--screenshot " + file.string() + " --frames 3 --scene \"Render Test\" --script " +
                     scriptFile.string());
  fs::remove(scriptFile);
  if (noGl(r)) return std::nullopt;
  EXPECT_EQ(r.code, 0) << r.err;
  Picture pic = load(file);
  fs::remove(file);
  EXPECT_EQ(pic.w, 1280);
  return pic.w == 1280 ? std::optional<Picture>(pic) : std::nullopt;
}

TEST(ScreenshotScripted, InspectorShowsWithTheScriptCommand) {
  auto pic = scripted("inspector", "frames 1\ninspector on\ninspector select \"Red Box\"\n");
  if (!pic) GTEST_SKIP() << "no GL context";
  // The objects window (left) and the inspector (beside it) cover the ground with dark panels.
  for (Vec2 p : {Vec2(170, 450), Vec2(540, 450)}) {
    Vec3 c = pic->at(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_LT(c.x + c.y + c.z, 0.6f) << p.x;
  }
}

TEST(ScreenshotScripted, InterstitialCoversTheGameWithItsCloseButton) {
  auto pic = scripted("ad",
                      "call \"Ad Probe\" AdProbe Initialise\nads interstitial on\nframes 1\n"
                      "call \"Ad Probe\" AdProbe ShowInterstitial\n");
  if (!pic) GTEST_SKIP() << "no GL context";
  // The close button (top right, near white beside its dark "X") over a dark veil that hides
  // the sky.
  Vec3 close = pic->at(static_cast<int>(1280 * 0.925f), static_cast<int>(720 * 0.04f));
  EXPECT_GT(close.x + close.y + close.z, 2.4f);
  Vec3 sky = pic->at(40, 2);
  EXPECT_LT(sky.x + sky.y + sky.z, 0.5f);
}

// The hero's chest close up, in two consecutive frames of his idle: the red trim on his chest
// shows whole in both, with no stripes of the suit through it (two faces sharing a plane
// flicker between frames as the body breathes).
TEST(ScreenshotPicture, TheHerosChestTrimDoesNotFlicker) {
  fs::path base = fs::temp_directory_path() / ("vorn_chest_" + std::to_string(::getpid()));
  const std::string scene = std::string(VORN_APP_TEST_DIR) + "/hero_chest.json";
  std::vector<Picture> frames;
  for (int n : {20, 21}) {
    fs::path file = base.string() + "_" + std::to_string(n) + ".png";
    RunResult r = vorn("--screenshot " + file.string() + " --frames " + std::to_string(n) + " --scene " + scene +
                       " --save-dir " + base.string());
    if (noGl(r)) GTEST_SKIP() << "no GL context";
    ASSERT_EQ(r.code, 0) << r.err;
    frames.push_back(load(file));
    fs::remove(file);
  }
  fs::remove_all(base);
  // The middle of the trim, clear of the gloves and the on-screen buttons.
  int total = 0, notTrim = 0, changed = 0;
  for (int y = 320; y < 510; y += 2)
    for (int x = 400; x < 880; x += 2) {
      ++total;
      for (const Picture& p : frames) {
        Vec3 c = p.at(x, y);
        notTrim += c.x > 2 * c.y && c.x > 2 * c.z ? 0 : 1;
      }
      changed += glm::distance(frames[0].at(x, y), frames[1].at(x, y)) > 0.1f ? 1 : 0;
    }
  EXPECT_EQ(notTrim, 0) << "of " << 2 * total << " pixels";
  EXPECT_EQ(changed, 0) << "of " << total << " pixels";
}

TEST(ScreenshotFailures, OneClearLineAndExitCodeOne) {
  fs::path out = fs::temp_directory_path() / ("vorn_fail_" + std::to_string(::getpid()) + ".png");
  struct Case {
    const char* env;
    const char* cause;
  } cases[] = {
      {"VORN_FONT_DIR=/nonexistent/fonts", "font not found: /nonexistent/fonts/DejaVuSans.ttf"},
      {"SDL_VIDEODRIVER=dummy", "no OpenGL context"},
  };
  for (const Case& c : cases) {
    RunResult r = vorn("--screenshot " + out.string() + " --frames 1", c.env);
    if (noGl(r) && std::string(c.env).find("dummy") == std::string::npos) GTEST_SKIP() << r.err;
    EXPECT_EQ(r.code, 1) << c.env;
    EXPECT_NE(r.err.find(c.cause), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(out));
  }
}

}  // namespace
}  // namespace vorn
