// Script commands of the render module:
//   inspector on|off      show or hide the developer inspector (the window build's F1)
//   inspector select PATH show that object's components and fields in it
#include "app/script.h"
#include "platform/core/core.h"
#include "platform/render/developer_tools.h"

namespace vorn {
namespace {

void inspectorCommand(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 1, 2, "inspector on|off | inspector select PATH");
  if (a[0] == "select" && a.size() == 2) {
    DeveloperTools::of(ctx.world).selected = ObjectRef(&ctx.object(a[1]));
    return;
  }
  ScriptContext::arity(a, 1, 1, "inspector on|off | inspector select PATH");
  if (a[0] != "on" && a[0] != "off") throw ScriptError("inspector: expected on or off, got '" + a[0] + "'");
  DeveloperTools::of(ctx.world).inspector = a[0] == "on";
}

CommandRegistration reg("inspector", inspectorCommand);

}  // namespace
}  // namespace vorn
