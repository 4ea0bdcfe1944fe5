/*
 * Runs the hero's clap and the power meter that pays for it. An accepted press takes kClapCost,
 * stops the walker and starts Clap_func, which waits, spawns the effect and gives back the speed
 * and the button. When the meter falls to kRefillOfferAt, powerbool is raised; lateUpdate then
 * shows the plus button once an ad is available, and addPower refills the meter and hides the
 * button.
 */
#include "game/combat/thunder_clap.h"

#include "game/combat/health_script.h"
#include "game/shared/button_manager.h"
#include "game/shared/my_button.h"
#include "platform/ads/ads.h"
#include "platform/animation/animator.h"
#include "platform/movement/walker_controller.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ThunderClap);

void ThunderClap::onCreate() {
  controller = gameObject().getComponent<CharacterController>();
  animator = gameObject().getComponentInChildren<Animator>();
  adv = gameObject().getComponent<WalkerController>();
}

void ThunderClap::start() {
  // Remembered before any clap, because startClap sets the walker's speed to 0 and Clap_func needs
  // the normal value to restore.
  if (WalkerController* w = adv.get()) player_speed = w->movementSpeed();
  if (ButtonManager* bm = ButtonManager::find(world())) {
    buttons = bm;
    if (bm->Clap) clapButton = bm->Clap->getComponent<MyButton>();
    powerBar = bm->PowerBar;
  }
}

void ThunderClap::update() {
  if (auto* rb = gameObject().getComponent<Rigidbody>()) {
    // The last moving direction is kept in velo so the effect has a facing while the hero stands
    // still. A velocity of (2, -5, 3) is stored as (2, 0, 3), while (2, 0, 0) leaves the old
    // value.
    Vec3 v = rb->velocity();
    // Only a velocity with a forward-backward part updates the push direction.
    if (v.z > 0.0f || v.z < 0.0f) velo = Vec3(v.x, 0, v.z);
  }
  if (HealthScript::hasDied(gameObject())) return;
  CharacterController* c = controller.get();
  MyButton* button = clapButton.get();
  // The button is non-interactable for the clap's second: a press then is not a press.
  if (clapping_ && button) button->buttonPressed = false;
  if (!clapping_ && c && c->isGrounded() && button && button->buttonPressed && powerMeter >= kClapCost) startClap();
}

void ThunderClap::startClap() {
  // Uses up the press. The pointer needs no check here because update() has just tested the
  // button.
  clapButton->buttonPressed = false;
  setClapInteractable(false);
  reducePower(kClapCost);
  if (WalkerController* w = adv.get()) w->setMovementSpeed(0);
  if (Animator* a = animator.get()) a->play("Thunderclap");
  // Blocks another clap until Clap_func clears it, whatever the state of the button.
  clapping_ = true;
  startRoutine(Clap_func());
}

Routine ThunderClap::Clap_func() {
  co_await WaitSeconds{kClapDelay};
  // Read after the wait, so the effect faces the direction held at that moment, not the one at the
  // press.
  Quat facing = math::lookRotation(velo, math::kUp);
  if (GameObject* effect = world().instantiate(clapPrefab, transform().position(), facing))
    world().destroy(*effect, effectDuration(*effect));
  if (WalkerController* w = adv.get()) w->setMovementSpeed(player_speed);
  setClapInteractable(true);
  clapping_ = false;
}

float ThunderClap::effectDuration(const GameObject& effect) const {
  auto* ps = effect.getComponent<ParticleSystem>();
  // The effect lives as long as its particle system's main duration; without a particle system the
  // delay is 0.
  return ps ? ps->main.duration : 0.0f;
}

void ThunderClap::setClapInteractable(bool on) {
  MyButton* button = clapButton.get();
  if (!button) return;
  // Interactability belongs to the Button component on the same object, separate from MyButton,
  // which holds the press flag.
  if (auto* b = button->gameObject().getComponent<Button>()) b->interactable = on;
}

void ThunderClap::reducePower(float qty) {
  powerMeter -= qty;
  writeBar();
  // Compared after the subtraction and with <=, so a cost that jumps past the threshold still
  // raises the offer.
  if (powerMeter <= kRefillOfferAt) powerbool = true;
}

void ThunderClap::addPower(float qty) {
  // The ad may close after this component is gone, so the callback holds a Ref and tests it
  // instead of capturing a bare pointer.
  Ads::get(world()).showInterstitial([self = Ref<ThunderClap>(this)](std::string advertiser) {
    if (self) self->InterstitialClosed(advertiser);
  });
  // The power is added as soon as the ad is requested; the closing callback just writes a log
  // line.
  powerMeter += qty;
  writeBar();
  if (ButtonManager* bm = buttons.get(); bm && bm->PlusAdder) bm->PlusAdder->setActive(false);
}

void ThunderClap::InterstitialClosed(const std::string& advertiser) {
  logLine("Interstitial closed from: ", advertiser, " -> + BUTTON ");
}

void ThunderClap::writeBar() {
  GameObject* bar = powerBar.get();
  if (!bar) return;
  // The meter counts in hundredths of the bar: 75 gives 0.75.
  if (auto* s = bar->getComponentInChildren<Slider>(true)) s->setValue(powerMeter / 100.0f);
}

void ThunderClap::lateUpdate() {
  // powerbool stays raised while no ad is available, so the offer waits across frames instead of
  // being lost.
  if (!powerbool || !Ads::get(world()).interstitialAvailable()) return;
  ButtonManager* bm = buttons.get();
  if (bm && bm->PlusAdder) bm->PlusAdder->setActive(true);
  // Lowered once handled, so the button is not shown again until reducePower raises the flag anew.
  powerbool = false;
}

void ThunderClap::reflect(Reflector& r) {
  r.field("controller", controller);
  r.field("animator", animator);
  r.field("adv", adv);
  r.field("player_speed", player_speed);
  r.field("clapButton", clapButton);
  r.field("powerBar", powerBar);
  r.field("velo", velo);
  r.field("clapPrefab", clapPrefab);
  r.field("powerMeter", powerMeter);
  r.field("powerbool", powerbool);
  r.op("reducePower", [this](float qty) { reducePower(qty); });
  r.op("addPower", [this](float qty) { addPower(qty); });
  r.op("InterstitialClosed", [this](const std::string& advertiser) { InterstitialClosed(advertiser); });
}

}  // namespace vorn
