/*
 * Runs the banner as a small state machine driven by three request flags, polled every frame. Each
 * raised flag advances the same fill and the same elapsed time. The start and end banners then
 * schedule their own hiding, while the outside banner goes on to a countdown that ends in the
 * failed flag.
 */
#include "game/progress/mission_giver.h"

#include "platform/math/format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(MissionGiver);

void MissionGiver::onCreate() {
  MissionStart = MissionOver = MissionOutside = MissionOutsideFailed = false;
}

void MissionGiver::start() {
  if (GameObject* o = image.get()) img = o->getComponent<Image>();
  if (GameObject* o = textMesh.get()) meshpro = o->getComponent<Text>();
  setFill(0);
  if (GameObject* o = image.get()) o->setActive(false);
  if (GameObject* o = textMesh.get()) o->setActive(false);
}

void MissionGiver::update() {
  OnMissionStart();
  OnMissionOutside();
  OnMissionOver();
}

// The fill is read back from the image itself; with no image it reads 0, so neither the label nor
// the full state is reached.
float MissionGiver::fillAmount() const { return img ? img->fillAmount : 0.0f; }

void MissionGiver::setFill(float v) {
  if (Image* i = img.get()) i->fillAmount = v;
}

void MissionGiver::setLabel(const std::string& text) {
  if (Text* t = meshpro.get()) t->text = text;
}

void MissionGiver::fillStep() {
  if (GameObject* o = image.get()) o->setActive(true);
  // The fill is set from the time before this frame's delta is added, so a banner begins at 0.
  // With a duration of 0.65 s, 0.325 s elapsed gives 0.5, and the label needs a little over 0.585
  // s.
  setFill(math::lerp(0.0f, 1.0f, timeElapsed / lerpDuration));
  timeElapsed += time().deltaTime;
  if (fillAmount() > kLabelFill) {
    setLabel(MissionText);
    if (GameObject* o = textMesh.get()) o->setActive(true);
  }
}

void MissionGiver::endWhenFull(bool& request) {
  if (!request) return;
  fillStep();
  if (fillAmount() == 1.0f) {
    invoke("Restty", 2);
    // Dropping the request on the first full frame keeps the hiding from being scheduled again on
    // each following one.
    request = false;
  }
}

void MissionGiver::OnMissionStart() { endWhenFull(MissionStart); }
void MissionGiver::OnMissionOver() { endWhenFull(MissionOver); }

void MissionGiver::OnMissionOutside() {
  if (!MissionOutside) return;
  fillStep();
  if (fillAmount() != 1.0f) return;
  CountdownValue -= time().deltaTime;
  // Written after fillStep, which has just set the plain mission text, so the version with the
  // count is the one left in the label.
  setLabel(MissionText + fmt::zero(CountdownValue));
  if (CountdownValue < 0) {
    Restty();
    CountdownValue = kCountdown;
    MissionOutside = false;
    MissionOutsideFailed = true;
  }
}

void MissionGiver::Restty() {
  setFill(0);
  timeElapsed = 0;
  if (GameObject* o = image.get()) o->setActive(false);
  if (GameObject* o = textMesh.get()) o->setActive(false);
}

void MissionGiver::reflect(Reflector& r) {
  r.field("image", image);
  r.field("textMesh", textMesh);
  r.field("MissionText", MissionText);
  r.field("img", img);
  r.field("meshpro", meshpro);
  r.field("MissionStart", MissionStart);
  r.field("MissionOver", MissionOver);
  r.field("MissionOutside", MissionOutside);
  r.field("MissionOutsideFailed", MissionOutsideFailed);
  r.field("timeElapsed", timeElapsed);
  r.field("CountdownValue", CountdownValue);
  r.field("lerpDuration", lerpDuration);
  r.op("OnMissionStart", [this] { OnMissionStart(); });
  r.op("OnMissionOutside", [this] { OnMissionOutside(); });
  r.op("OnMissionOver", [this] { OnMissionOver(); });
  r.op("Restty", [this] { Restty(); });
}

}  // namespace vorn
