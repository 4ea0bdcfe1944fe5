// The headless script runner: one command a line, '#' starts a comment (at the start of a
// line or as a word of its own: "#Player" is a path). A bad line or a
// failing `expect` stops the run with a message naming the line (exit code 3).
//
// Modules add commands by static registration in their own src/app/commands_<x>.cpp:
//   static vorn::CommandRegistration reg("tap", [](vorn::ScriptContext& ctx, const vorn::Args& a) {...});
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/fwd.h"
#include "platform/math/math.h"

namespace vorn {

// Thrown by a command for a bad line; the runner adds the line number.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;  // the words after the command name

struct ScriptContext {
  World& world;
  int fps = 60;
  Vec2 screenSize{1280, 720};
  std::function<void(int frames)> advance;  // runs N frames of the world
  std::string dumpDefault;                  // the --dump file
  bool writesFiles = true;                  // false: `dump` is refused (a fuzzer's run)

  // Lookups that throw ScriptError with a clear message.
  GameObject& object(std::string_view path) const;
  Component& component(GameObject& obj, std::string_view type) const;
  static float number(std::string_view text);
  static int integer(std::string_view text);
  // The frames that `seconds` (and `drag`) run for a script's seconds text: ceil(S x fps -
  // slack), refusing a negative S or one whose frames would not fit a frame count.
  int framesFor(std::string_view secondsText, double slack) const;
  static void arity(const Args& a, size_t min, size_t max, std::string_view usage);
};

using CommandFn = std::function<void(ScriptContext&, const Args&)>;
void registerCommand(std::string name, CommandFn fn);
struct CommandRegistration {
  CommandRegistration(std::string name, CommandFn fn) { registerCommand(std::move(name), std::move(fn)); }
};

// The one rule every numeric check of a script follows: == and != allow 1e-4 x max(1,
// |expected|) (so "30" matches 30.000001 and 0.7 matches the float 0.7f); < and > are strict;
// <= and >= allow the same tolerance. Throws ScriptError for an unknown operator.
bool compareNumbers(double actual, std::string_view op, double expected);
// Compares a value read from the game with the script's text: numbers (and booleans, as 1 and
// 0) by compareNumbers, as is a text that is a whole number against a whole number; vectors
// element by element ("x,y,z"; == and != only); the rest as text.
bool compareValues(const nlohmann::json& actual, std::string_view op, const std::string& expected);

// The longest script line, in bytes; a longer one stops the run.
inline constexpr size_t kMaxScriptLine = 64 * 1024;

// Splits a line into words; "double quotes" keep spaces. Empty for a blank or comment line.
Args tokenize(std::string_view line);

struct ScriptResult {
  bool ok = true;
  int line = 0;
  std::string message;
};

// Runs every line of `text`; stops at the first error.
ScriptResult runScript(ScriptContext& ctx, std::string_view text);
ScriptResult runScriptFile(ScriptContext& ctx, const std::string& path);

}  // namespace vorn
