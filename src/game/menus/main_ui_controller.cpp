/*
 * Menu buttons work by switching panel objects on and off. Shop and Home go through CloseAll()
 * first so that one replaces the other, while the rewards and loading screens open on top of what
 * is showing. Sharing runs as a routine that builds an Android intent step by step over the Java
 * bridge and hands it to the system chooser. reflect() exposes the handlers as named ops.
 */
#include "game/menus/main_ui_controller.h"

#include <vector>

#include "platform/ads/ads.h"
#include "platform/android/java_bridge.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(MainUIController);

namespace {
constexpr const char* kIntent = "android.content.Intent";
// These are JNI descriptors, argument types in brackets and then the return type; they must match
// the Java methods exactly or the lookup fails.
constexpr const char* kString = "Ljava/lang/String;";
constexpr const char* kStringToIntent = "(Ljava/lang/String;)Landroid/content/Intent;";
constexpr const char* kPutExtra = "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;";
constexpr const char* kChooser = "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;";
constexpr const char* kStartActivity = "(Landroid/content/Intent;)V";
}  // namespace

// A reference that leads to no object is passed over, so a missing panel does not stop the others
// from switching.
void MainUIController::setActive(const ObjectRef& obj, bool active) {
  if (GameObject* o = obj.get()) o->setActive(active);
}

void MainUIController::start() { Ads::get(world()).initialise(); }

// Leaves the loading screen alone, so it stays up once Start_BTN() has shown it.
void MainUIController::CloseAll() {
  setActive(RewardsScreen, false);
  setActive(ShopUIcontrol, false);
  setActive(title, false);
}

void MainUIController::Shop_BTN() {
  CloseAll();
  setActive(ShopUIcontrol, true);
}

void MainUIController::Home_BTN() {
  CloseAll();
  setActive(title, true);
}

void MainUIController::Start_BTN() {
  setActive(LoadingScreen, true);
  // Only a listener on this same object is switched off; without one the loading screen still
  // appears.
  if (auto* ears = gameObject().getComponent<AudioListener>()) ears->setEnabled(false);
}

void MainUIController::GetCoins_BTN() { setActive(RewardsScreen, true); }

void MainUIController::share_btn() { startRoutine(ShareAndroidText()); }

// Each step needs the one before; the first failing call ends the share (off Android, the first).
Routine MainUIController::ShareAndroidText() {
  co_await EndOfFrame{};
  JavaBridge& bridge = javaBridge(world());
  std::optional<JavaClass> intentClass = bridge.findClass(kIntent);
  if (!intentClass) co_return;
  JavaObject intent = bridge.newObject(kIntent, "()V").object();
  if (!intent) co_return;
  // Reads the value of a string constant on Intent by its field name, or nothing if the read
  // fails.
  auto field = [&](const char* name) { return bridge.getStatic(*intentClass, name, kString).text(); };
  // Only success is reported. The Intent these setters return is dropped, because Android returns
  // the same object they were called on.
  auto call = [&](const char* method, const char* signature, std::vector<JavaArg> args) {
    return bridge.call(intent, method, signature, args).ok();
  };
  std::optional<std::string> action = field("ACTION_SEND");
  if (!action || !call("setAction", kStringToIntent, {*action})) co_return;
  if (!call("setType", kStringToIntent, {std::string("text/plain")})) co_return;
  const std::pair<const char*, std::string> extras[] = {
      {"EXTRA_SUBJECT", subject}, {"EXTRA_TITLE", "TITLE"}, {"EXTRA_TEXT", body}};
  for (const auto& [name, text] : extras) {
    std::optional<std::string> key = field(name);
    if (!key || !call("putExtra", kPutExtra, {*key, text})) co_return;
  }
  JavaObject activity = bridge.currentActivity().object();
  if (!activity) co_return;
  // The chooser is itself an Intent wrapping the first one, and it is the one the activity starts.
  JavaValue chooser = bridge.callStatic(*intentClass, "createChooser", kChooser, {intent, std::string("Share Via")});
  if (!chooser) co_return;
  bridge.call(activity, "startActivity", kStartActivity, {chooser.object()});
}

void MainUIController::reflect(Reflector& r) {
  r.field("ShopUIcontrol", ShopUIcontrol);
  r.field("RewardsScreen", RewardsScreen);
  r.field("LoadingScreen", LoadingScreen);
  r.field("title", title);
  r.field("subject", subject);
  r.field("body", body);
  r.op("CloseAll", [this] { CloseAll(); });
  r.op("Shop_BTN", [this] { Shop_BTN(); });
  r.op("Home_BTN", [this] { Home_BTN(); });
  r.op("Start_BTN", [this] { Start_BTN(); });
  r.op("GetCoins_BTN", [this] { GetCoins_BTN(); });
  r.op("share_btn", [this] { share_btn(); });
}

}  // namespace vorn
