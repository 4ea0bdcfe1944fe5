/*
 * Takes a JSON snapshot of a world and writes it to a file. writeDump opens the file and then
 * calls dumpState, which collects the clock, the scene name, an entry for each visited object
 * built by objectJson, the log and the sections registered with the world. Keys are filled in
 * order, and a registered section is stored last, so it replaces a default of the same name.
 */
#include "app/dump.h"

#include <fstream>

#include "platform/core/field_json.h"
#include "platform/core/core.h"

namespace vorn {
using nlohmann::json;

namespace {
json objectJson(GameObject& o) {
  json j;
  j["path"] = o.path();
  j["name"] = o.name();
  j["tag"] = o.tag();
  j["layer"] = o.layer();
  j["activeSelf"] = o.activeSelf();
  j["activeInHierarchy"] = o.activeInHierarchy();
  Vec3 p = o.transform().position(), e = o.transform().eulerAngles();
  j["position"] = {p.x, p.y, p.z};
  j["euler"] = {e.x, e.y, e.z};
  json comps = json::array();
  for (auto& c : o.components()) {
    // A component marked destroyed can still be in the list, so it is left out here before its
    // fields are read.
    if (c->destroyed()) continue;
    comps.push_back({{"type", std::string(c->typeName())}, {"enabled", c->enabled()}, {"fields", fieldsToJson(*c)}});
  }
  j["components"] = std::move(comps);
  return j;
}
}  // namespace

json dumpState(World& world) {
  const Time& t = world.time();
  json d;
  d["version"] = 1;
  d["frame"] = t.frameCount;
  d["time"] = t.time;
  d["unscaledTime"] = t.unscaledTime;
  d["timeScale"] = t.timeScale;
  d["scene"] = world.sceneName();
  json objs = json::array();
  world.visit([&](GameObject& o) {
    objs.push_back(objectJson(o));
    return true;
  });
  d["objects"] = std::move(objs);
  d["log"] = Log::lines();
  // Sections every dump has, even before their module fills them.
  d["saveStore"] = json::object();
  d["ads"] = json::object();
  d["audio"] = json::array();
  for (auto& [name, fn] : world.dumpSections()) {
    json section;
    // Each callback starts from a fresh null value, so one that writes nothing leaves null under
    // its name, even where an empty default stood.
    fn(section);
    d[name] = std::move(section);
  }
  return d;
}

bool writeDump(World& world, const std::string& path, std::string& error) {
  // Opening truncates, so an earlier dump at this path is gone before the new one is built.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write the dump to '" + path + "'";
    return false;
  }
  // Texts from outside (saved values, names) may not be UTF-8: they show as U+FFFD, never abort.
  out << dumpState(world).dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) {
    error = "writing the dump to '" + path + "' failed";
    return false;
  }
  return true;
}

}  // namespace vorn
