// Dialog keys: Enter, Space and Escape (and the gamepad's A, Start, B, Back) click a dialog's
// default and cancel buttons; while a dialog is up the controls under it get no keys.
#include "platform/ui/dialog_keys.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/desktop_controls.h"
#include "platform/ui/virtual_control.h"
#include "ui_fixture.h"

namespace vorn::test {
namespace {

using Journal = std::vector<std::string>;

class DialogKeysTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    jump = &probeBox("Jump", {1600, 100}, {150, 150});
    jump->addComponent<VirtualControl>(role::kJump);
    settings = &probeBox("Settings", {1700, 900}, {100, 100});
    settings->addComponent<VirtualControl>(role::kSettings);
    dialog = &box("Dialog", {0, 0}, {1920, 1080});
    ok = &probeBox("Ok", {700, 300}, {200, 100}, dialog);
    cancel = &probeBox("Cancel", {1000, 300}, {200, 100}, dialog);
    keys = &dialog->addComponent<DialogKeys>();
    keys->defaultButton = ok;
    keys->cancelButton = cancel;
  }
  // Presses and lets go (in one frame, a quick tap), then plays the frames it takes.
  void tap(const std::function<void(bool)>& press) {
    press(true);
    press(false);
    frame();
    frame();
  }
  std::function<void(bool)> key(const char* name) {
    return [this, name](bool d) { input().injectKey(name, d); };
  }
  std::function<void(bool)> pad(const char* name) {
    return [this, name](bool d) { input().injectGamepadButton(name, d); };
  }
  static std::string clickOf(const char* button, const char* r) {
    return std::string(button) + " click " + std::to_string(DesktopControls::pointerIdFor(r));
  }
  std::vector<std::string> clicks() const {
    std::vector<std::string> c;
    for (const std::string& e : uiJournal())
      if (e.find(" click ") != std::string::npos) c.push_back(e);
    return c;
  }

  GameObject *jump = nullptr, *settings = nullptr, *dialog = nullptr, *ok = nullptr, *cancel = nullptr;
  DialogKeys* keys = nullptr;
};

TEST_F(DialogKeysTest, EachKeyClicksItsButtonOnceAndNothingBelow) {
  struct Case {
    const char* what;
    std::function<void(bool)> press;
    const char* button;
    const char* role;
  } cases[] = {
      {"Enter", key("Return"), "Ok", role::kDialogDefault},
      {"keypad Enter", key("Keypad Enter"), "Ok", role::kDialogDefault},
      {"Space", key("Space"), "Ok", role::kDialogDefault},
      {"gamepad A", pad("a"), "Ok", role::kDialogDefault},
      {"Escape", key("Escape"), "Cancel", role::kDialogCancel},
      {"Back", key("AC Back"), "Cancel", role::kDialogCancel},
      {"gamepad B", pad("b"), "Cancel", role::kDialogCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uiJournal().clear();
    tap(c.press);
    EXPECT_EQ(clicks(), (Journal{clickOf(c.button, c.role)}));  // not Jump, not Settings
  }
  // Without a cancel button Escape presses nothing (a dialog that wants an answer).
  keys->cancelButton = ObjectRef();
  uiJournal().clear();
  tap(key("Escape"));
  EXPECT_EQ(clicks(), Journal{});
  EXPECT_TRUE(dialog->activeSelf());
}

TEST_F(DialogKeysTest, KeysGoBackToTheControlsOnceTheDialogIsGone) {
  dialog->setActive(false);
  tap(key("Space"));
  tap(key("Escape"));
  EXPECT_EQ(clicks(), (Journal{clickOf("Jump", role::kJump), clickOf("Settings", role::kSettings)}));
}

TEST_F(DialogKeysTest, AControlHeldWhenADialogShowsIsLetGoWithoutAClick) {
  dialog->setActive(false);
  input().injectKey("Space", true);
  frame();
  dialog->setActive(true);
  frame();
  EXPECT_FALSE(events().isHeld(DesktopControls::pointerIdFor(role::kJump)));
  input().injectKey("Space", false);  // the lift that follows clicks nothing at all
  frame();
  EXPECT_TRUE(clicks().empty());
}

TEST_F(DialogKeysTest, TheDialogShownLastAnswers) {
  GameObject& top = box("Confirm", {0, 0}, {1920, 1080});
  probeBox("Yes", {800, 500}, {200, 100}, &top);
  top.addComponent<DialogKeys>().defaultButton = &top.transform().find("Yes")->gameObject();
  tap(key("Return"));
  top.setActive(false);  // closed: the one under it answers again
  tap(key("Return"));
  EXPECT_EQ(clicks(), (Journal{clickOf("Yes", role::kDialogDefault), clickOf("Ok", role::kDialogDefault)}));
}

}  // namespace
}  // namespace vorn::test
