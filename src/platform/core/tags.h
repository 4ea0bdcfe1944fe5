// The tag table and the 32 named layers.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class TagTable {
 public:
  TagTable();
  bool has(std::string_view tag) const;
  void add(std::string tag);
  const std::vector<std::string>& all() const { return tags_; }

 private:
  std::vector<std::string> tags_;
};

class LayerTable {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  LayerTable();
  const std::string& name(int layer) const;
  void setName(int layer, std::string name);
  // -1 when no layer has that name.
  int byName(std::string_view name) const;
  // Mask of the named layers (unknown names are skipped).
  uint32_t mask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kCount> names_;
};

constexpr uint32_t layerBit(int layer) { return 1u << (layer & 31); }
inline constexpr uint32_t kAllLayers = 0xffffffffu;
// Every layer but "Ignore Raycast": what queries use when not told otherwise.
inline constexpr uint32_t kDefaultQueryMask = ~layerBit(2);

}  // namespace vorn
