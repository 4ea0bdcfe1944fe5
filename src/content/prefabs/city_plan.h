// CityPlan: the whole open city from a compact plan in the scene data. On creation it lays the
// city out (city_layout.h) and builds it below its own object: the street grid on one textured
// ground, pavements, buildings (layer "Buildings": walls and roofs), parks and squares, lamps, the
// waterfront with its parapet and the water, the minimap's areas, and the traffic's lane markers
// grouped into waves. Everything a designer tunes is a field here, so it stays in the data file;
// the city is built once, when the component is created, so the plan must be set by then (as
// scene data does).
#pragma once
#include <vector>

#include "content/prefabs/city_layout.h"
#include "platform/core/core.h"

namespace vorn::content {

class CityPlan : public Component {
  VORN_COMPONENT(CityPlan)

 public:
  static constexpr int kBuildingsLayer = 9;
  static constexpr int kMarkerLayer = 2;  // "Ignore Raycast": queries leave the markers alone

  CityParams plan;
  std::vector<Vec3> wallColors{{0.72f, 0.64f, 0.55f}};
  std::vector<Vec3> roofColors{{0.3f, 0.3f, 0.32f}};
  std::vector<Vec3> leafColors{{0.24f, 0.45f, 0.2f}};
  float windowTile = 14;  // metres of facade one tile of the window texture covers
  float markerReach = 10;  // how far round its stretch of lane a marker watches for the camera
  float markerHeight = 5;
  Color asphaltColor{0.3f, 0.3f, 0.32f, 1};
  Color laneMarkColor{0.92f, 0.9f, 0.82f, 1};
  Color pavementColor{0.78f, 0.76f, 0.72f, 1};
  Color quayColor{0.7f, 0.66f, 0.6f, 1};
  Color grassColor{1, 1, 1, 1};
  Color plazaColor{0.86f, 0.8f, 0.7f, 1};
  Color waterColor{0.16f, 0.34f, 0.46f, 1};
  Color parapetColor{0.55f, 0.53f, 0.5f, 1};
  Color trunkColor{0.38f, 0.27f, 0.18f, 1};
  Color lampColor{0.22f, 0.23f, 0.25f, 1};
  Color mapStreetColor{0.42f, 0.43f, 0.47f, 1};
  Color mapBlockColor{0.68f, 0.66f, 0.62f, 1};
  Color mapBuildingColor{0.3f, 0.32f, 0.38f, 1};
  Color mapParkColor{0.36f, 0.62f, 0.3f, 1};
  Color mapSquareColor{0.84f, 0.76f, 0.6f, 1};
  Color mapWaterColor{0.18f, 0.38f, 0.56f, 1};

  // The built city, for tools and the dump: the land's corners and how much traffic it holds.
  const CityLayout& layout() const { return layout_; }

  void onCreate() override;
  void reflect(Reflector& r) override;

 private:
  void build();
  void buildGround(GameObject& city);
  void buildBlock(GameObject& parent, const Block& b);
  void buildTraffic(GameObject& city);

  CityLayout layout_;
  bool built_ = false;
  Vec3 landMin_{0, 0, 0}, landMax_{0, 0, 0};
  int markerCount_ = 0, waveCount_ = 0;
};

}  // namespace vorn::content
