// WaveSystem: a waypoint marker of the traffic. An object tagged "WayPoint" with a renderer (so
// that camera visibility is reported for it; drawn fully transparent) and a trigger volume. When
// it comes into a camera's view it puts one random car on the road at its own place; when it
// leaves the view it removes the cars that belong to it; out of view it removes any object tagged
// "Ped" that drives into it. The cars that belong to a marker are its children and listed in
// `ped_clone`, oldest first; the waypoint follower (PedAI) moves them from marker to marker.
#pragma once
#include <array>
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class WaveSystem : public Component {
  VORN_COMPONENT(WaveSystem)

 public:
  // The car templates, by the index a spawn draws.
  static constexpr std::array<const char*, 13> kCarTemplates{
      "Car/Ambulance",  "Car/CarB", "Car/CarD",         "Car/CarE", "Car/Free_Racing_Car_Red",
      "Car/Free_Racing_Car_Yellow", "Car/Minivan",      "Car/PicukpA", "Car/PoliceCarB",
      "Car/Taxi",       "Car/TruckAmericanA", "Car/TruckEuropeanC", "Car/VanB"};

  // More than ever wait at one marker at once, so a steady frame never grows the list.
  static constexpr size_t kCarsRoom = 16;

  ObjectRef Next_WayPoint;          // where a car heads after reaching this marker
  std::vector<ObjectRef> ped_clone;  // the cars that belong to this marker, oldest first
  bool isViewinScene = false;        // the marker is in some camera's view

  // A marker starts with no cars of its own, and with room for those that pass through it.
  void onCreate() override {
    ped_clone.clear();
    ped_clone.reserve(kCarsRoom);
  }
  void start() override;
  void onBecameVisible() override;
  void onBecameInvisible() override;
  void onTriggerEnter(Collider& other) override;
  void reflect(Reflector& r) override;

 private:
  // What the marker does before its first frame: its material fully transparent, out of view.
  // Also run by the first visibility report when that comes first (a wave switched on mid-frame
  // is seen before its markers' first frame), so that report is not undone by start.
  void prepare();
  bool prepared_ = false;
};

}  // namespace vorn
