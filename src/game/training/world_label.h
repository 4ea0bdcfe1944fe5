// A sign over its object, drawn on a UI canvas where the main camera sees the object: from afar
// its title alone; close by, a few lines of text and live readouts of other components' fields
// ("climbing: true").
#pragma once
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class Text;
class UiRect;

class WorldLabel : public Component {
  VORN_COMPONENT(WorldLabel)

 public:
  void start() override;
  void lateUpdate() override;
  void onDisable() override;
  void onDestroy() override;
  void reflect(Reflector& r) override;

  // The sign's full text: the title in bold, the body, then one line per readout.
  std::string text() const;
  bool showsAll() const { return near_; }

  ObjectRef canvas;  // where the sign is drawn: an object on a UI canvas
  std::string title;
  std::string body;
  float height = 2.5f;       // above the object's position, in metres
  Vec2 size{560, 150};       // reference pixels of the canvas
  float nearDistance = 16;   // within this of the camera the whole sign shows
  float maxDistance = 60;    // farther, even the title is hidden
  int fontSize = 22;
  std::vector<Ref<Component>> watched;  // each shown with the field of the same place below
  std::vector<std::string> watchedFields;
  std::vector<std::string> watchedLabels;  // how each readout is named (its field's name if none)

 private:
  void build();
  Vec2 titleSize() const;
  ObjectRef sign_;
  bool near_ = false;
  Ref<UiRect> rect_;
  Ref<Text> text_;
};

}  // namespace vorn
