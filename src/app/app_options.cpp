/*
 * Turns the command line into one options value in a single left-to-right pass, and holds the help
 * text that describes those options. Each option that takes a value pulls the next argument
 * through a shared helper, then checks it before the loop goes on. The first bad argument ends the
 * pass with an error message and no options, so a caller never sees a half-filled result. Given
 * twice, an option keeps its last value. The run mode is settled only after the loop, because it
 * depends on which options were seen together.
 */
#include "app/app_options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace vorn {
namespace {
// Accepts only text that is a number from end to end: "12x" stops at the x and fails, as do empty
// text, a leading space or plus sign, and a value too large for T. A failed call may still have
// changed `out`.
template <class T>
bool parseNumber(std::string_view s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// The defaults, limits and exit codes in this text are written by hand; keep them in step with
// AppOptions, the kExit constants and the checks in parseArgs.
const char* usageText() {
  return "usage: vorn [OPTIONS]\n"
         "  (no options)        play in a window (1280x720, F11 fullscreen)\n"
         "  --headless          run with no window and no sound, at a fixed frame time\n"
         "  --screenshot FILE   render after the script and --frames into a PNG, and exit\n"
         "  --script FILE       run a script of commands first (headless and screenshot runs)\n"
         "  --frames N          then run N more frames (a screenshot's default: 2); in the\n"
         "                      window: quit after N frames (start-up timing)\n"
         "  --dump FILE         then write the state as JSON (headless runs); in the window:\n"
         "                      when the window closes\n"
         "  --fps N             the fixed frame rate of headless and screenshot runs (default 60);\n"
         "                      in the window: every frame advances the game by 1/N s, whatever\n"
         "                      the frame took (the game slows down rather than skipping ahead),\n"
         "                      and no more than N frames a second are drawn\n"
         "  --seed N            the seed of the game's one random source (default 1)\n"
         "  --save-dir DIR      keep the saved game in DIR instead of the user's data folder\n"
         "                      ($XDG_DATA_HOME/vorn or ~/.local/share/vorn), in a window too\n"
         "  --scene NAME|FILE   start in another scene: a registered name, or a scene file (.json)\n"
         "  --size WxH          the window's (or headless screen's) size in pixels\n"
         "  --help              print this and exit\n"
         "exit codes: 0 done, 1 could not start (bad content, no OpenGL), 2 bad command line,\n"
         "            3 the script failed, 4 the run finished but its --dump or picture could\n"
         "            not be written\n";
}

std::optional<AppOptions> parseArgs(int argc, const char* const* argv, std::string& error) {
  AppOptions o;
  bool headless = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Moves `i` itself, so the loop does not read the value as an option. Whatever comes next is
    // taken, even if it starts with dashes.
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      // Returns at once, so arguments after this one are not checked.
      o.mode = AppMode::Help;
      return o;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--script" || a == "--dump" || a == "--save-dir" || a == "--screenshot" || a == "--scene") {
      if (!value(v)) return std::nullopt;
      // An empty string in AppOptions means the option was not given; the mode choice below relies
      // on that for the screenshot.
      if (v.empty()) {
        error = std::string(a) + " needs a non-empty value";
        return std::nullopt;
      }
      (a == "--script" ? o.script : a == "--dump" ? o.dump : a == "--save-dir" ? o.saveDir : a == "--scene" ? o.scene : o.screenshot) = std::string(v);
    } else if (a == "--frames") {
      int n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, n) || n < 0) {
        error = "--frames needs a whole number >= 0, got '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.seed)) {
        error = "--seed needs a whole number >= 0, got '" + std::string(v) + "'";
        return std::nullopt;
      }
    } else if (a == "--fps") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000) {
        error = "--fps needs a whole number in 1..1000, got '" + std::string(v) + "'";
        return std::nullopt;
      }
      // Tells an explicit `--fps 60` from the default of 60.
      o.fpsGiven = true;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      // Past 16384 pixels a side no GL driver here makes the picture, and pixel counts
      // stop fitting the int arithmetic of cameras and the screenshot read-back.
      constexpr int kMin = 16, kMax = 16384;
      size_t x = v.find('x');
      // The npos test must come first: for "800", npos + 1 wraps to 0 and both halves would read
      // as 800. "800x600x2" splits at the first x and fails on "600x2".
      if (x == std::string_view::npos || !parseNumber(v.substr(0, x), o.width) ||
          !parseNumber(v.substr(x + 1), o.height) || o.width < kMin || o.height < kMin || o.width > kMax ||
          o.height > kMax) {
        error = "--size needs WIDTHxHEIGHT, each 16 to 16384, got '" + std::string(v) + "'";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + std::string(a) + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop so the order of the two options does not matter.
  if (headless && !o.screenshot.empty()) {
    error = "--headless and --screenshot cannot be combined";
    return std::nullopt;
  }
  o.mode = !o.screenshot.empty() ? AppMode::Screenshot : headless ? AppMode::Headless : AppMode::Window;
  return o;
}

}  // namespace vorn
