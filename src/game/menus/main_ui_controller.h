// The main menu over the city: switches between its panels (title, shop, rewards), starts play
// through the loading screen, starts the ads package, and shares a message with the store link
// through the Android share sheet (off Android the Java bridge's first call fails and nothing
// is shared).
#pragma once
#include <string>

#include "platform/core/core.h"

namespace vorn {

class MainUIController : public Component {
  VORN_COMPONENT(MainUIController)

 public:
  static constexpr const char* kSubject =
      "Hey I am playing this awesome new game called Vorn Game,do give it try and enjoy \n";
  static constexpr const char* kStoreLink = "https://play.google.com/store/apps/details?id=";

  void start() override;
  void reflect(Reflector& r) override;

  void CloseAll();
  void Shop_BTN();
  void Home_BTN();
  void Start_BTN();
  void GetCoins_BTN();
  void share_btn();

  ObjectRef ShopUIcontrol;
  ObjectRef RewardsScreen;
  ObjectRef LoadingScreen;
  ObjectRef title;

 private:
  Routine ShareAndroidText();
  static void setActive(const ObjectRef& obj, bool active);

  std::string subject = kSubject;
  std::string body = kStoreLink;
};

}  // namespace vorn
