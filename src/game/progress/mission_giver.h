// The mission banner: a strip that fills, then a label with the mission text. The arenas drive it
// through its public flags; while the hero is away from a begun fight it counts down, and when
// the count runs out it raises MissionOutsideFailed for the arenas to act on.
#pragma once
#include <string>

#include "platform/core/core.h"

namespace vorn {

class Image;
class Text;

class MissionGiver : public Component {
  VORN_COMPONENT(MissionGiver)

 public:
  static constexpr float kCountdown = 15;
  // Above this fill the label shows.
  static constexpr float kLabelFill = 0.9f;

  void onCreate() override;
  void start() override;
  void update() override;
  void reflect(Reflector& r) override;

  void OnMissionStart();
  void OnMissionOutside();
  void OnMissionOver();
  // Hides and empties the banner; leaves the countdown and the flags alone.
  void Restty();

  float fillAmount() const;

  ObjectRef image;
  ObjectRef textMesh;
  std::string MissionText;
  bool MissionStart = false;
  bool MissionOver = false;
  bool MissionOutside = false;
  bool MissionOutsideFailed = false;
  float timeElapsed = 0;

 private:
  // One frame of filling; shared by the three kinds of banner.
  void fillStep();
  // The entry and end banners: full, they hide themselves 2 s later.
  void endWhenFull(bool& request);
  void setFill(float v);
  void setLabel(const std::string& text);

  Ref<Image> img;
  Ref<Text> meshpro;
  float CountdownValue = kCountdown;
  float lerpDuration = 0.65f;
};

}  // namespace vorn
