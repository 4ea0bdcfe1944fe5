/*
 * Lets the player choose which training station the keyboard drives, and lists the stations in a
 * status text. start() gathers the stations below this object, and both it and the key presses in
 * update() go through Select(), which switches movers, signs and hero controls together.
 */
#include "game/training/training_station.h"

#include "game/training/world_label.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace vorn {

VORN_REGISTER_COMPONENT(TrainingStation);
VORN_REGISTER_COMPONENT(StationSelector);

void TrainingStation::reflect(Reflector& r) {
  r.field("key", key);
  r.field("title", title);
  r.field("movers", movers);
  r.field("takesKeyboard", takesKeyboard);
  r.field("sign", sign);
}

void StationSelector::start() {
  for (TrainingStation* s : gameObject().getComponentsInChildren<TrainingStation>(true)) stations_.push_back(s);
  std::string first = selected.empty() && !stations_.empty() ? stations_.front()->key : selected;
  // Cleared so that a preset key which no station has does not linger as the choice: Select() sets
  // it again only on a match.
  selected.clear();
  Select(first);
}

void StationSelector::update() {
  const Input* input = world().service<Input>();
  if (!input) return;
  for (const Ref<TrainingStation>& s : stations_)
    if (s && !s->key.empty() && input->keyDown(s->key)) Select(s->key);
  showStatus();  // the chosen station's readouts change as it moves
}

void StationSelector::Select(const std::string& key) {
  // There is no early exit, so the last of several stations sharing a key is chosen. An unknown
  // key returns before anything has changed.
  TrainingStation* chosen = nullptr;
  for (const Ref<TrainingStation>& s : stations_)
    if (s && s->key == key) chosen = s.get();
  if (!chosen) return;
  selected = key;
  for (const Ref<TrainingStation>& s : stations_) {
    if (!s) continue;
    for (const Ref<Component>& m : s->movers)
      if (Component* c = m.get()) c->setEnabled(s.get() == chosen);
    if (WorldLabel* sign = s->sign.get()) sign->setEnabled(s.get() != chosen);  // the panel shows it
  }
  // These objects go inactive while the chosen station takes the keyboard, and come back when one
  // that does not is chosen.
  for (const ObjectRef& o : heroControls)
    if (GameObject* obj = o.get()) obj->setActive(!chosen->takesKeyboard);
  showStatus();
}

// Rebuilds the whole text each time, with the line of the selected key highlighted. Does nothing
// without a status text.
void StationSelector::showStatus() {
  Text* t = status.get();
  if (!t) return;
  std::string out = "<b>TRAINING GROUND</b>   keys choose what the keyboard drives";
  const TrainingStation* chosen = nullptr;
  for (const Ref<TrainingStation>& s : stations_) {
    if (!s) continue;
    const bool on = s->key == selected;
    if (on) chosen = s.get();
    out += on ? "\n<color=#ffcc44><b>[" + s->key + "] " + s->title + "</b></color>" : "\n[" + s->key + "] " + s->title;
  }
  // Select() has disabled the chosen station's sign, but its text is still read here for the
  // panel.
  if (chosen && chosen->sign) out += "\n\n" + chosen->sign->text();
  t->text = out;
}

void StationSelector::reflect(Reflector& r) {
  r.field("heroControls", heroControls);
  r.field("status", status);
  r.field("selected", selected);
  r.op("Select", [this](const std::string& key) { Select(key); });
}

}  // namespace vorn
