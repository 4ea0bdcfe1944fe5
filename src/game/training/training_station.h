// Stations of the training ground and the keys that choose which one the keyboard drives. The
// movers of the training ground all read the engine's named axes, so only the chosen station's
// movers are switched on; while a station holds the keyboard, the hero's joystick and jump
// button are put away so the same keys do not walk the hero too.
#pragma once
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class Text;
class WorldLabel;

class TrainingStation : public Component {
  VORN_COMPONENT(TrainingStation)

 public:
  void reflect(Reflector& r) override;

  std::string key;    // the key that chooses it ("1", "2", ...)
  std::string title;  // as the list of stations shows it
  std::vector<Ref<Component>> movers;  // switched on only while it is chosen
  bool takesKeyboard = true;           // false: the hero keeps its controls
  Ref<WorldLabel> sign;                // what the panel shows while it is chosen
};

// On the object whose descendants are the stations.
class StationSelector : public Component {
  VORN_COMPONENT(StationSelector)

 public:
  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

  // Chooses the station with that key; an unknown key changes nothing.
  void Select(const std::string& key);

  std::vector<ObjectRef> heroControls;  // put away while a station takes the keyboard
  Ref<Text> status;  // the list, the chosen one marked, and its sign with live readouts
  std::string selected;                 // the chosen station's key

 private:
  void showStatus();
  std::vector<Ref<TrainingStation>> stations_;
};

}  // namespace vorn
