// A settings dialog over the controls, as the game has it: Escape opens it and closes it, the
// keys are the dialog's while it is up, and the dialog shown last answers.
#include "platform/ui/dialog_keys.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/desktop_controls.h"
#include "platform/ui/virtual_control.h"
#include "ui_fixture.h"

namespace vorn::test {
namespace {

using Journal = std::vector<std::string>;

// A jump control and a settings button on the canvas; the settings button opens a dialog with
// an OK (default) and a Close (cancel) button, each of which writes its click down and closes it.
class DialogFlowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    jump = &probeBox("Jump", {1600, 100}, {150, 150});
    jump->addComponent<VirtualControl>(role::kJump);
    GameObject& gear = box("Gear", {1700, 900}, {120, 120});
    gear.addComponent<VirtualControl>(role::kSettings);
    gear.addComponent<Button>().onClick.addListener([this] { show(*dialog); });
    dialog = &makeDialog("Settings", true);
  }

  GameObject& makeDialog(const std::string& name, bool withCancel) {
    GameObject& d = box(name, {0, 0}, {1920, 1080});
    GameObject& ok = button(name + " OK", {800, 400}, d);
    auto& keys = d.addComponent<DialogKeys>();
    keys.defaultButton = &ok;
    if (withCancel) keys.cancelButton = &button(name + " Close", {1000, 400}, d);
    d.setActive(false);
    return d;
  }
  GameObject& button(const std::string& name, Vec2 pos, GameObject& dialogObj) {
    GameObject& b = box(name, pos, {160, 100}, &dialogObj);
    b.addComponent<Button>().onClick.addListener([this, name, &dialogObj] {
      clicks.push_back(name);
      dialogObj.setActive(false);
    });
    return b;
  }
  void show(GameObject& d) {
    clicks.push_back("open " + d.name());
    d.setActive(true);
  }
  void key(const char* name, bool down) { input().injectKey(name, down); }
  void tapKey(const char* name) {
    key(name, true);
    frame();
    key(name, false);
    frame();
  }
  Button& buttonOf(const std::string& path) { return *world.findPath(path)->getComponent<Button>(); }

  GameObject* jump = nullptr;
  GameObject* dialog = nullptr;
  Journal clicks;
};

TEST_F(DialogFlowTest, EscapeOpensTheDialogAndOnlyTheNextEscapeClosesIt) {
  tapKey("Escape");
  EXPECT_EQ(clicks, (Journal{"open Settings"}));
  EXPECT_TRUE(dialog->activeSelf()) << "the release that opened it did not close it";
  key("Escape", true);
  frame();
  EXPECT_TRUE(buttonOf("Canvas/Settings/Settings Close").pressed()) << "a held key shows the press";
  EXPECT_TRUE(dialog->activeSelf());
  key("Escape", false);
  frame();
  EXPECT_EQ(clicks, (Journal{"open Settings", "Settings Close"}));
  EXPECT_FALSE(dialog->activeSelf());
  frame();
  EXPECT_FALSE(dialog->activeSelf()) << "nor does the gear open it again";
}

TEST_F(DialogFlowTest, UnderADialogTheControlsGetNoKeysAndEnterOrSpacePressesTheDefault) {
  key("Space", true);
  frame();
  ASSERT_EQ(uiJournal().size(), 1u);  // jump held by the key
  show(*dialog);
  frame();
  const std::string id = std::to_string(DesktopControls::pointerIdFor(role::kJump));
  EXPECT_EQ(uiJournal(), (Journal{"Jump down " + id, "Jump up " + id})) << "let go, without a click";
  key("Space", false);
  frame();
  EXPECT_TRUE(dialog->activeSelf()) << "a key held from before the dialog presses nothing";
  for (const char* k : {"Space", "Return"}) {
    SCOPED_TRACE(k);
    clicks.clear();
    show(*dialog);
    tapKey(k);
    EXPECT_EQ(clicks, (Journal{"open Settings", "Settings OK"}));
    EXPECT_EQ(uiJournal().size(), 2u) << "the jump heard nothing more";
  }
  clicks.clear();
  show(*dialog);
  input().injectGamepadButton("b", true);
  frame();
  input().injectGamepadButton("b", false);
  frame();
  EXPECT_EQ(clicks, (Journal{"open Settings", "Settings Close"}));
}

TEST_F(DialogFlowTest, TheDialogShownLastHasTheKeysAndOneWithoutCancelIgnoresEscape) {
  GameObject& consent = makeDialog("Consent", false);
  show(*dialog);
  show(consent);
  frame();
  tapKey("Escape");
  EXPECT_TRUE(consent.activeSelf());
  EXPECT_TRUE(dialog->activeSelf()) << "the dialog under it does not hear the key either";
  tapKey("Return");
  EXPECT_FALSE(consent.activeSelf());
  EXPECT_TRUE(dialog->activeSelf());
  tapKey("Escape");
  EXPECT_FALSE(dialog->activeSelf()) << "the keys went back to the dialog below";
  EXPECT_EQ(clicks, (Journal{"open Settings", "open Consent", "Consent OK", "Settings Close"}));
}

// A whole key tap inside one slow frame (held for that frame, let go the next): it opens the
// dialog, and the next one closes it.
TEST_F(DialogFlowTest, KeysTappedWithinOneFrameStillPress) {
  for (bool shownAfter : {true, false}) {
    key("Escape", true);
    key("Escape", false);
    frame();
    frame();
    EXPECT_EQ(dialog->activeSelf(), shownAfter);
  }
  EXPECT_EQ(clicks, (Journal{"open Settings", "Settings Close"}));
}

}  // namespace
}  // namespace vorn::test
