// Script checks the fight's scenarios need beyond component fields:
//   expect-timescale OP VALUE   the world's time scale (the hero's end freezes it)
//   expect-log TEXT             some debug log line contains TEXT
#include <string>

#include "app/script.h"
#include "platform/core/core.h"

namespace vorn {
namespace {

bool holds(float actual, const std::string& op, float want) {
  constexpr float kTol = 1e-4f;
  if (op == "==") return std::abs(actual - want) <= kTol;
  if (op == "!=") return std::abs(actual - want) > kTol;
  if (op == "<") return actual < want;
  if (op == "<=") return actual <= want + kTol;
  if (op == ">") return actual > want;
  if (op == ">=") return actual >= want - kTol;
  throw ScriptError("unknown comparison '" + op + "' (use == != < <= > >=)");
}

void expectTimeScale(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 2, 2, "expect-timescale OP VALUE");
  float actual = ctx.world.timeScale();
  if (!holds(actual, a[0], ScriptContext::number(a[1])))
    throw ScriptError("expected time scale " + a[0] + " " + a[1] + ", actual " + std::to_string(actual));
}

void expectLog(ScriptContext&, const Args& a) {
  ScriptContext::arity(a, 1, 1, "expect-log TEXT");
  for (const std::string& line : Log::lines())
    if (line.find(a[0]) != std::string::npos) return;
  throw ScriptError("no log line contains '" + a[0] + "'");
}

CommandRegistration regTimeScale("expect-timescale", expectTimeScale);
CommandRegistration regLog("expect-log", expectLog);

}  // namespace
}  // namespace vorn
