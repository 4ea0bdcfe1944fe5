/*
 * Both tables are searched linearly by name. Tags form a growing list without duplicates, while
 * layers are 32 fixed slots whose index doubles as a bit number in query masks.
 */
#include "platform/core/tags.h"

#include <algorithm>

namespace vorn {

TagTable::TagTable()
    : tags_{"Untagged", "Respawn",  "Finish",      "EditorOnly", "MainCamera",   "Player",
            "GameController", "Enemy", "HealthUI", "MoneyUI",    "MissionUI",    "FightArena",
            "Path",     "LeftArm",  "LeftLeg",     "WebSpots",   "TrafficWaves", "WayPoint",
            "Ped"} {}

bool TagTable::has(std::string_view tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

void TagTable::add(std::string tag) {
  if (!has(tag)) tags_.push_back(std::move(tag));
}

LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

const std::string& LayerTable::name(int layer) const {
  // Static, so the reference returned for an out-of-range layer outlives the call.
  static const std::string empty;
  return layer >= 0 && layer < kCount ? names_[layer] : empty;
}

void LayerTable::setName(int layer, std::string name) {
  if (layer >= 0 && layer < kCount) names_[layer] = std::move(name);
}

int LayerTable::byName(std::string_view name) const {
  // Unnamed slots hold empty strings, so an empty name would otherwise match slot 3.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

uint32_t LayerTable::mask(std::initializer_list<std::string_view> names) const {
  uint32_t m = 0;
  // With the default names, {"Water", "UI"} gives bits 4 and 5, which is 0x30.
  for (auto n : names)
    if (int l = byName(n); l >= 0) m |= layerBit(l);
  return m;
}

}  // namespace vorn
