// What the command line asked for.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vorn {

enum class AppMode { Window, Headless, Screenshot };

struct AppOptions {
  AppMode mode = AppMode::Window;
  std::string script;        // --script FILE
  std::optional<int> frames; // --frames N
  std::string dump;          // --dump FILE
  std::string saveDir;       // --save-dir DIR (empty: the user's data folder)
  uint64_t seed = 1;         // --seed N
  int fps = 60;              // --fps N (headless frame rate)
  std::string screenshot;    // --screenshot FILE
  std::string scene = "Scene 01";
  int width = 1280, height = 720;  // window (and headless "screen") size in pixels
};

// Parses argv; on bad input returns nullopt and fills `error` (the caller prints usage, exits 2).
std::optional<AppOptions> parseArgs(int argc, const char* const* argv, std::string& error);
const char* usageText();

}  // namespace vorn
