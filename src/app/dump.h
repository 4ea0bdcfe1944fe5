// The state dump (JSON, "version": 1): time, every object with its components' fields, the
// log, and the sections modules add (saveStore, ads, audio, ...).
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/fwd.h"

namespace vorn {

nlohmann::json dumpState(World& world);
// Writes the dump; false (with `error` set) when the file cannot be written.
bool writeDump(World& world, const std::string& path, std::string& error);

}  // namespace vorn
