// Script checks the fight's scenarios need beyond component fields:
//   expect-timescale OP VALUE   the world's time scale (the hero's end freezes it)
//   expect-log TEXT             some debug log line contains TEXT
//   expect-position PATH x|y|z OP VALUE      one world coordinate of an object
//   expect-distance PATH PATH OP VALUE       the world distance between two objects
//   expect-invoking PATH COMPONENT OP true|false   a delayed call of OP is pending
//   expect-ad on-screen|off-screen           whether an ad covers the game
//   expect-save KEY OP VALUE | expect-save KEY missing   a key of the save store
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/script.h"
#include "platform/ads/ads.h"
#include "platform/save/save_store.h"
#include "platform/core/core.h"

namespace vorn {
namespace {

void expectTimeScale(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 2, 2, "expect-timescale OP VALUE");
  float actual = ctx.world.timeScale();
  if (!compareNumbers(actual, a[0], ScriptContext::number(a[1])))
    throw ScriptError("expected time scale " + a[0] + " " + a[1] + ", actual " + std::to_string(actual));
}

void expectLog(ScriptContext&, const Args& a) {
  ScriptContext::arity(a, 1, 1, "expect-log TEXT");
  for (const std::string& line : Log::lines())
    if (line.find(a[0]) != std::string::npos) return;
  throw ScriptError("no log line contains '" + a[0] + "'");
}

Vec3 positionOf(ScriptContext& ctx, const std::string& path) { return ctx.object(path).transform().position(); }

void expectPosition(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 4, 4, "expect-position PATH x|y|z OP VALUE");
  if (a[1] != "x" && a[1] != "y" && a[1] != "z") throw ScriptError("axis must be x, y or z, not '" + a[1] + "'");
  float actual = positionOf(ctx, a[0])[a[1][0] - 'x'];
  if (!compareNumbers(actual, a[2], ScriptContext::number(a[3])))
    throw ScriptError("expected " + a[0] + " " + a[1] + " " + a[2] + " " + a[3] + ", actual " + std::to_string(actual));
}

void expectDistance(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 4, 4, "expect-distance PATH PATH OP VALUE");
  float actual = math::distance(positionOf(ctx, a[0]), positionOf(ctx, a[1]));
  if (!compareNumbers(actual, a[2], ScriptContext::number(a[3])))
    throw ScriptError("expected distance " + a[0] + " to " + a[1] + " " + a[2] + " " + a[3] + ", actual " +
                      std::to_string(actual));
}

void expectInvoking(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 4, 4, "expect-invoking PATH COMPONENT OP true|false");
  if (a[3] != "true" && a[3] != "false") throw ScriptError("expected true or false, not '" + a[3] + "'");
  bool actual = ctx.component(ctx.object(a[0]), a[1]).isInvoking(a[2]);
  if (actual != (a[3] == "true"))
    throw ScriptError("expected a pending " + a[2] + " on " + a[1] + " of '" + a[0] + "' to be " + a[3]);
}

void expectAd(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 1, 1, "expect-ad on-screen|off-screen");
  if (a[0] != "on-screen" && a[0] != "off-screen") throw ScriptError("expected on-screen or off-screen");
  bool covering = Ads::get(ctx.world).covering();
  if (covering != (a[0] == "on-screen"))
    throw ScriptError(std::string("expected an ad ") + a[0] + ", but " + (covering ? "one covers the game" : "none shows"));
}

void expectSave(ScriptContext& ctx, const Args& a) {
  if (a.size() != 2 && a.size() != 3) throw ScriptError("usage: expect-save KEY OP VALUE | expect-save KEY missing");
  std::optional<SaveValue> v = SaveStore::get(ctx.world).load(a[0]);
  if (a.size() == 2) {
    if (a[1] != "missing") throw ScriptError("usage: expect-save KEY missing");
    if (v) throw ScriptError("expected no saved '" + a[0] + "', but it is saved");
    return;
  }
  if (!v) throw ScriptError("expected saved '" + a[0] + "' " + a[1] + " " + a[2] + ", but it is not saved");
  nlohmann::json actual = std::holds_alternative<bool>(*v) ? nlohmann::json(std::get<bool>(*v)) : nlohmann::json(std::get<std::string>(*v));
  if (!compareValues(actual, a[1], a[2]))
    throw ScriptError("expected saved '" + a[0] + "' " + a[1] + " " + a[2] + ", actual " + actual.dump());
}

CommandRegistration regTimeScale("expect-timescale", expectTimeScale);
CommandRegistration regPosition("expect-position", expectPosition);
CommandRegistration regDistance("expect-distance", expectDistance);
CommandRegistration regInvoking("expect-invoking", expectInvoking);
CommandRegistration regAd("expect-ad", expectAd);
CommandRegistration regLog("expect-log", expectLog);
CommandRegistration regSave("expect-save", expectSave);

}  // namespace
}  // namespace vorn
