/*
 * Checks how EventSystem turns queued pointer events into down, drag, up and click calls on UI
 * elements. The target is chosen at the Down, by drawing order and by which elements can take
 * events, and the pointer keeps it until the lift, wherever it moves. Tests queue events with
 * pointer(), play a frame and compare the journal that the probes write as element, event and
 * pointer id. One test calls the system directly, without queue or hit test.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace vorn::test {
namespace {

using Journal = std::vector<std::string>;

class EventSystemTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    a = &probeBox("A", {100, 100}, {200, 200});
    b = &probeBox("B", {500, 100}, {200, 200});
  }
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  // The centres of A and B, and a point over neither of them.
  const Vec2 inA{200, 200}, inB{600, 200}, outside{1500, 900};
};

TEST_F(EventSystemTest, TwoPointersOnTwoButtonsGetTheirOwnDownAndUp) {
  pointer(0, PointerAction::Down, inA);
  pointer(1, PointerAction::Down, inB);
  frame();
  EXPECT_EQ(uiJournal(), (Journal{"A down 0", "B down 1"}));
  EXPECT_EQ(events().pressedBy(0), a);
  EXPECT_EQ(events().pressedBy(1), b);
  uiJournal().clear();
  // Lifting pointer 1 must not disturb pointer 0, which stays held on A and gets its own up and
  // click later.
  pointer(1, PointerAction::Up, inB);
  frame();
  EXPECT_EQ(uiJournal(), (Journal{"B up 1", "B click 1"}));
  EXPECT_TRUE(events().isHeld(0));
  uiJournal().clear();
  pointer(0, PointerAction::Up, inA);
  frame();
  EXPECT_EQ(uiJournal(), (Journal{"A up 0", "A click 0"}));
}

TEST_F(EventSystemTest, ClickNeedsTheLiftOverThePressedElement) {
  struct Case {
    const char* what;
    std::vector<Vec2> path;  // moves after the down in A
    Journal expected;
  };
  // What counts is where the lift happens, not whether the pointer moved: "out and back" drags
  // twice and still clicks. A gets the drags and the up even while the pointer is over B or over
  // nothing.
  const Case cases[] = {
      {"lifted in place", {}, {"A down 0", "A up 0", "A click 0"}},
      {"lifted over B", {Vec2{600, 200}}, {"A down 0", "A drag 0", "A up 0"}},
      {"lifted outside", {Vec2{1500, 900}}, {"A down 0", "A drag 0", "A up 0"}},
      {"out and back", {Vec2{1500, 900}, Vec2{210, 210}}, {"A down 0", "A drag 0", "A drag 0", "A up 0", "A click 0"}},
  };
  for (const Case& c : cases) {
    uiJournal().clear();
    pointer(0, PointerAction::Down, inA);
    for (Vec2 p : c.path) pointer(0, PointerAction::Move, p);
    // An empty path has no last point to read, so the lift then happens at the press position.
    pointer(0, PointerAction::Up, c.path.empty() ? inA : c.path.back());
    // Down, moves and up within one frame are dispatched in order; the lift in the next frame,
    // so the press is seen.
    frame();
    frame();
    EXPECT_EQ(uiJournal(), c.expected) << c.what;
  }
}

TEST_F(EventSystemTest, DragReportsPositionAndMovementToThePressedElementOnly) {
  pointer(kMouseLeft, PointerAction::Down, inA);
  frame();
  pointer(kMouseLeft, PointerAction::Move, inB);
  frame();
  auto* probe = a->getComponent<Probe>();
  EXPECT_EQ(probe->lastDrag.position, inB);
  // The movement is (600 - 200, 0) = (400, 0), and the press position stays where the Down was. B
  // lies under the pointer by now but gets no entry.
  EXPECT_EQ(probe->lastDrag.delta, inB - inA);
  EXPECT_EQ(probe->lastDrag.pressPosition, inA);
  EXPECT_EQ(uiJournal(), (Journal{"A down -1", "A drag -1"}));
}

TEST_F(EventSystemTest, TopMostActiveTargetUnderThePointerWins) {
  GameObject& over = probeBox("Over", {150, 150}, {100, 100});  // later sibling: drawn on top
  pointer(0, PointerAction::Down, inA);
  frame();
  EXPECT_EQ(events().pressedBy(0), &over);

  over.setActive(false);
  // A new pointer id for each step, because the earlier pointers are still down and keep the
  // target they pressed.
  pointer(1, PointerAction::Down, inA);
  frame();
  EXPECT_EQ(events().pressedBy(1), a);

  over.setActive(true);
  // Both switches are needed: the image could still take the hit as a graphic, and the probe as a
  // handler. With both off, the press passes through to A below.
  over.getComponent<Image>()->raycastTarget = false;
  over.getComponent<Probe>()->setEnabled(false);  // without a graphic or a live handler it is transparent
  pointer(2, PointerAction::Down, inA);
  frame();
  EXPECT_EQ(events().pressedBy(2), a);

  GameObject& overlay = world.createObject("Overlay");
  overlay.addComponent<Canvas>().sortingOrder = 1;
  GameObject& cover = probeBox("Cover", {0, 0}, {1920, 1080}, &overlay);
  world.createObject("Later", &canvasObj->transform());  // hierarchy order loses to sorting order
  pointer(3, PointerAction::Down, inA);
  frame();
  EXPECT_EQ(events().pressedBy(3), &cover);
}

TEST_F(EventSystemTest, EventsBubbleFromLabelsAndPlainImagesToTheHandler) {
  // Positions inside A count from its corner, so the icon spans 110 to 160 on both axes and the
  // press at (120, 120) falls on it.
  GameObject& icon = box("Icon", {10, 10}, {50, 50}, a);  // plain image child
  GameObject& label = world.createObject("Label", &a->transform());
  label.addComponent<UiRect>().stretch();
  // Makes the text itself a hit target, so the press lands on a child without a handler and has to
  // travel up to A. The one entry expected shows that A hears it once.
  label.addComponent<Text>().raycastTarget = true;
  (void)icon;
  pointer(0, PointerAction::Down, {120, 120});  // over the icon and the label
  frame();
  EXPECT_EQ(uiJournal(), (Journal{"A down 0"}));
}

TEST_F(EventSystemTest, PressOnNothingHoldsThePointerWithoutTarget) {
  pointer(0, PointerAction::Down, outside);
  // Moving onto A and lifting there does not make A the target, since the Down found nothing. A
  // gets neither a drag nor a click.
  pointer(0, PointerAction::Move, inA);
  pointer(0, PointerAction::Up, inA);
  frame();
  EXPECT_TRUE(uiJournal().empty());
}

TEST_F(EventSystemTest, DisabledHandlerAndInactivePressedElementGetNothing) {
  a->getComponent<Probe>()->setEnabled(false);
  a->addComponent<Probe>();  // a second handler on the same element still works
  pointer(0, PointerAction::Down, inA);
  pointer(1, PointerAction::Down, inB);
  frame();
  // B is hidden between its down and its up. It hears neither the up nor a click, but the pointer
  // must still be let go, or it would stay held on an element that is gone from view.
  b->setActive(false);
  pointer(0, PointerAction::Up, inA);
  pointer(1, PointerAction::Up, inB);
  frame();
  EXPECT_EQ(uiJournal(), (Journal{"A down 0", "B down 1", "A up 0", "A click 0"}));
  EXPECT_FALSE(events().isHeld(1));
}

TEST_F(EventSystemTest, DumpShowsHeldPointersAndTouches) {
  // Finger 1 goes down before finger 0, so the dumps can be seen to list pointers by order of
  // press, not by id: index 0 is finger 1 on B.
  pointer(1, PointerAction::Down, inB);
  pointer(0, PointerAction::Down, outside);
  frame();
  nlohmann::json ui, in;
  // Sections are found by name, and each function fills the JSON value it is handed.
  for (const auto& [name, fn] : world.dumpSections()) {
    if (name == "ui") fn(ui);
    if (name == "input") fn(in);
  }
  ASSERT_EQ(ui["pointers"].size(), 2u);
  EXPECT_EQ(ui["pointers"][0]["pressed"], "Canvas/B");
  // The finger that pressed nothing is still listed as held, with null for its element.
  EXPECT_TRUE(ui["pointers"][1]["pressed"].is_null());
  ASSERT_EQ(in["touches"].size(), 2u);
  EXPECT_EQ(in["touches"][0]["fingerId"], 1);
  EXPECT_EQ(in["touches"][0]["phase"], "Began");
}

TEST_F(EventSystemTest, DirectPressOfAControlSkipsTheHitTest) {
  probeBox("Over", {0, 0}, {1920, 1080});
  // The caller names the element, so Over, which covers the whole canvas, does not take the press.
  // No frame is played: these calls deliver their events at once. The lift passes true here and is
  // followed by a click.
  events().pointerDownOn(-10, *a, inA);
  events().pointerUpOn(-10, inA, true);
  EXPECT_EQ(uiJournal(), (Journal{"A down -10", "A up -10", "A click -10"}));
}

}  // namespace
}  // namespace vorn::test
