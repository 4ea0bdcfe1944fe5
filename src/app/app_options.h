// What the command line asked for.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vorn {

enum class AppMode { Window, Headless, Screenshot, Help };

// What a run tells its caller (the usage text lists them).
inline constexpr int kExitDone = 0;
inline constexpr int kExitCannotStart = 1;    // bad content, no GL context, ...
inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitScriptFailed = 3;
inline constexpr int kExitOutputNotWritten = 4;  // the run finished; its --dump or picture did not

struct AppOptions {
  AppMode mode = AppMode::Window;
  std::string script;        // --script FILE
  std::optional<int> frames; // --frames N
  std::string dump;          // --dump FILE
  std::string saveDir;       // --save-dir DIR (empty: the user's data folder)
  uint64_t seed = 1;         // --seed N
  int fps = 60;              // --fps N (headless frame rate; in the window, a fixed frame time)
  bool fpsGiven = false;     // --fps was on the command line (the window then steps 1/fps a frame)
  std::string screenshot;    // --screenshot FILE
  std::string scene = "Scene 01";
  int width = 1280, height = 720;  // window (and headless "screen") size in pixels
};

// Parses argv; on bad input returns nullopt and fills `error` (the caller prints usage, exits 2).
// --help anywhere gives the Help mode.
std::optional<AppOptions> parseArgs(int argc, const char* const* argv, std::string& error);
const char* usageText();

}  // namespace vorn
