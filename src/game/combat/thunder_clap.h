// The hero's thunder clap and its power meter, with the plus button's refill offer.
#pragma once
#include <string>

#include "platform/core/core.h"

namespace vorn {

class Animator;
class ButtonManager;
class CharacterController;
class MyButton;
class WalkerController;

class ThunderClap : public Component {
  VORN_COMPONENT(ThunderClap)

 public:
  static constexpr float kClapCost = 30;
  static constexpr float kRefillOfferAt = 30;
  static constexpr float kClapDelay = 1;

  void onCreate() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override { clapping_ = false; }  // its routine stops with the object
  void reflect(Reflector& r) override;

  void reducePower(float qty);
  void addPower(float qty);
  void InterstitialClosed(const std::string& advertiser);

  Vec3 velo{0, 0, 0};
  std::string clapPrefab;  // template of the effect; its copy's name begins with "ClapAttack"
  float powerMeter = 100;
  bool powerbool = false;

 private:
  Routine Clap_func();
  void startClap();
  void setClapInteractable(bool on);
  void writeBar();
  float effectDuration(const GameObject& effect) const;

  Ref<CharacterController> controller;
  Ref<Animator> animator;
  Ref<WalkerController> adv;
  float player_speed = 0;
  Ref<MyButton> clapButton;
  ObjectRef powerBar;
  Ref<ButtonManager> buttons;  // the holder of the plus button
  bool clapping_ = false;      // from a clap's start until its routine ends
};

}  // namespace vorn
