// Script commands on the save store:
//   save text KEY VALUE | save bool KEY true|false   save a value, as the game's code does
//   trace-saves                                      from now on, write each save to standard
//                                                    error just before it is written:
//                                                    save-trace {"key": ..., "value": ...}
// The trace is what a test that kills the game reads: a value traced and then found in the
// store after the kill was one the game was saving.
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/script.h"
#include "platform/core/quote.h"
#include "platform/save/save_store.h"

namespace vorn {
namespace {

void saveCommand(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 3, 3, "save text KEY VALUE | save bool KEY true|false");
  SaveStore& store = SaveStore::get(ctx.world);
  bool ok = false;
  if (a[0] == "text") {
    ok = store.saveText(a[1], a[2]);
  } else if (a[0] == "bool") {
    if (a[2] != "true" && a[2] != "false") throw ScriptError("save bool: expected true or false, got " + quoteShort(a[2]));
    ok = store.saveBool(a[1], a[2] == "true");
  } else {
    throw ScriptError("usage: save text KEY VALUE | save bool KEY true|false");
  }
  if (!ok) throw ScriptError("save: the store could not save " + quoteShort(a[1]));
}

void traceSaves(ScriptContext& ctx, const Args& a) {
  ScriptContext::arity(a, 0, 0, "trace-saves");
  SaveStore::get(ctx.world).watchSaves([](std::string_view key, const SaveValue& value) {
    nlohmann::json line = {{"key", key}};
    std::visit([&line](const auto& v) { line["value"] = v; }, value);
    // One write of the whole line, straight to the descriptor: a kill cannot split or lose it.
    std::string text = "save-trace " + line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    for (size_t done = 0; done < text.size();) {
      ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
  });
}

CommandRegistration regSave("save", saveCommand);
CommandRegistration regTrace("trace-saves", traceSaves);

}  // namespace
}  // namespace vorn
