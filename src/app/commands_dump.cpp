// Script check on the state dump itself, for what no component field shows (the ads package's
// consent and networks, what the audio plays, the save store):
//   expect-dump POINTER OP VALUE    a value of the dump by JSON pointer, e.g. /ads/initialised
//   expect-dump POINTER missing     no such value
#include <nlohmann/json.hpp>

#include "app/dump.h"
#include "app/script.h"

namespace vorn {
namespace {

void expectDump(ScriptContext& ctx, const Args& a) {
  if (a.size() != 2 && a.size() != 3)
    throw ScriptError("usage: expect-dump POINTER OP VALUE | expect-dump POINTER missing");
  nlohmann::json::json_pointer ptr;
  try {
    ptr = nlohmann::json::json_pointer(a[0]);
  } catch (const nlohmann::json::exception&) {
    throw ScriptError("'" + a[0] + "' is not a JSON pointer (/section/key/0/...)");
  }
  const nlohmann::json dump = dumpState(ctx.world);
  const bool there = dump.contains(ptr);
  if (a.size() == 2) {
    if (a[1] != "missing") throw ScriptError("usage: expect-dump POINTER missing");
    if (there) throw ScriptError("expected no " + a[0] + " in the dump, but it is " + dump.at(ptr).dump());
    return;
  }
  if (!there) throw ScriptError("the dump has no " + a[0]);
  const nlohmann::json& actual = dump.at(ptr);
  if (!compareValues(actual, a[1], a[2]))
    throw ScriptError("expected " + a[0] + " " + a[1] + " " + a[2] + ", actual " + actual.dump());
}

CommandRegistration reg("expect-dump", expectDump);

}  // namespace
}  // namespace vorn
