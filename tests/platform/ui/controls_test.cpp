// Button, key button, slider, image fill and UI events.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/key_button.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace vorn::test {
namespace {

// An operation target for scene-wired calls.
class Target : public Component {
  VORN_COMPONENT(Target)
 public:
  int hits = 0;
  float last = 0;
  // Publishes the two methods by name, so a UiEvent can reach them from the strings "Target" and
  // "Hit" or "Take". The lambdas capture this, so they write into the live component the test
  // reads back.
  void reflect(Reflector& r) override {
    r.op("Hit", [this] { ++hits; });
    r.op("Take", [this](float v) { last = v; });
  }
};

using ControlsTest = UiTest;

TEST_F(ControlsTest, ButtonClicksOnlyWhenInteractableAndShowsPressedWhileHeld) {
  GameObject& o = box("Btn", {0, 0}, {100, 100});
  Button& btn = o.addComponent<Button>();
  int clicks = 0;
  btn.onClick.addListener([&] { ++clicks; });
  // Down and Up go in separate frames here, so the held state can be read between them. Both the
  // pressed flag and the tint must already have changed after the frame that delivers the Down.
  pointer(0, PointerAction::Down, {50, 50});
  frame();
  EXPECT_TRUE(btn.pressed());
  EXPECT_EQ(btn.tint(), btn.pressedColor);
  pointer(0, PointerAction::Up, {50, 50});
  frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(btn.pressed());

  // From here the count must stay at the 1 reached above: a disabled button takes the whole tap
  // without a click and shows its disabled colour.
  btn.interactable = false;
  pointer(0, PointerAction::Down, {50, 50});
  pointer(0, PointerAction::Up, {50, 50});
  frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(btn.tint(), btn.disabledColor);
}

TEST_F(ControlsTest, KeyButtonHoldsItsKeyWhileAnyPointerRestsOnIt) {
  GameObject& o = box("Grab", {0, 0}, {100, 100});
  o.addComponent<KeyButton>("C");
  // The steps run in order and build on each other. Pointers 0 and 1 both press, so lifting 0
  // leaves the key held by 1, and lifting 1 releases it. The last pair repeats a single press with
  // pointer id -1.
  struct Step {
    int id;
    PointerAction action;
    bool held;  // the key, as readers see it one frame later
    bool wentDown;
  } steps[] = {{0, PointerAction::Down, true, true},  {1, PointerAction::Down, true, false},
               {0, PointerAction::Up, true, false},   {1, PointerAction::Up, false, false},
               {-1, PointerAction::Down, true, true}, {-1, PointerAction::Up, false, false}};
  for (const Step& s : steps) {
    pointer(s.id, s.action, {50, 50});
    frame();  // the pointer reaches the button; the key goes to Input's queue
    frame();
    EXPECT_EQ(input().key("C"), s.held) << s.id;
  }
  // A tap within one frame still reads as a key press: held for that one frame.
  pointer(0, PointerAction::Down, {50, 50});
  pointer(0, PointerAction::Up, {50, 50});
  frame();
  frame();
  EXPECT_TRUE(input().keyDown("C"));
  EXPECT_TRUE(input().key("C"));
  frame();
  EXPECT_FALSE(input().key("C"));
  // Hidden while held, it lets the key go.
  pointer(0, PointerAction::Down, {50, 50});
  frame();
  // No Up is sent for this pointer, so the release has to come from the button being hidden. Two
  // frames are played, as above, because the key change passes through Input's queue.
  o.setActive(false);
  frame();
  frame();
  EXPECT_FALSE(input().key("C"));
}

TEST_F(ControlsTest, UiEventCallsWiredOperationsAndLogsUnknownNamesOnce) {
  GameObject& holder = world.createObject("Holder");
  Target& t = holder.addComponent<Target>();
  UiEvent ev;
  std::vector<int> order;
  ev.addListener([&] { order.push_back(1); });
  // The returned handle is what removeListener takes. It is removed before the first invoke, so 2
  // must not appear in the order.
  int removed = ev.addListener([&] { order.push_back(2); });
  ev.addCall(&holder, "Target", "Hit");
  ev.addCall(&holder, "Target", "Take", OpArg(2.5f));
  // Two ways for a name to fail: a known component without that operation, and a component the
  // object does not have. Neither stops the valid calls around it.
  ev.addCall(&holder, "Target", "Missing");
  ev.addCall(&holder, "Nope", "Hit");
  ev.removeListener(removed);
  ev.invoke();
  // The second invoke separates the two counts: the listener and Hit run twice, while the log
  // keeps one line per bad call, two rather than four.
  ev.invoke();
  EXPECT_EQ(order, (std::vector<int>{1, 1}));
  EXPECT_EQ(t.hits, 2);
  EXPECT_FLOAT_EQ(t.last, 2.5f);
  ASSERT_EQ(Log::lines().size(), 2u);
  EXPECT_NE(Log::lines()[0].find("Missing"), std::string::npos);
  EXPECT_NE(Log::lines()[1].find("Nope"), std::string::npos);
  // The event still refers to holder after this. The frame lets the destruction take effect before
  // the next invoke, which must add no log line.
  world.destroy(holder);
  frame();
  ev.invoke();  // a destroyed target is skipped quietly
  EXPECT_EQ(Log::lines().size(), 2u);
}

TEST_F(ControlsTest, SliderClampsItsValueAndMovesItsFill) {
  GameObject& o = box("Slider", {0, 0}, {400, 40});
  GameObject& fill = box("Fill", {0, 0}, {0, 0}, &o);
  fill.getComponent<UiRect>()->stretch();
  Slider& s = o.addComponent<Slider>();
  s.fillRect = &fill;
  std::vector<float> changes;
  s.onValueChanged.addValueListener([&](float v) { changes.push_back(v); });
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  // Out-of-range values land on the nearer end, so 7 in 0..1 gives 1. With the ends reversed, 20
  // in 10..0 gives 10. Whole numbers round, 3.6 to 4, and NAN falls back to 0, the minimum of its
  // case.
  const Case cases[] = {{0, 1, false, 0.25f, 0.25f}, {0, 1, false, 7, 1},     {0, 1, false, -2, 0},
                        {0, 100, false, 150, 100},   {10, 0, false, 20, 10},  {0, 10, true, 3.6f, 4},
                        {0, 1, false, NAN, 0}};
  for (const Case& c : cases) {
    s.minValue = c.min;
    s.maxValue = c.max;
    s.wholeNumbers = c.whole;
    s.setValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
  }
  s.minValue = 0;
  s.maxValue = 100;
  s.wholeNumbers = false;
  // Drops the changes recorded by the cases above. The slider was left at 0, so the first
  // setValue(50) is a real change and the second is not.
  changes.clear();
  s.setValue(50);
  s.setValue(50);  // no change, no event
  EXPECT_EQ(changes, (std::vector<float>{50}));
  // The fill follows through its right anchor: (50 - 0) / (100 - 0) = 0.5 of the slider's width.
  EXPECT_FLOAT_EQ(fill.getComponent<UiRect>()->anchorMax.x, 0.5f);
  // Dragging along it sets the value from the pointer's x.
  pointer(0, PointerAction::Down, {300, 20});
  // The Down alone sets the value, without a Move: x 300 on a slider 400 wide is 0.75 of the way,
  // so 75 in 0..100.
  frame();
  EXPECT_FLOAT_EQ(s.value(), 75);
}

TEST_F(ControlsTest, ImageFillShowsPartOfItsRect) {
  GameObject& o = box("Bar", {0, 0}, {200, 100});
  Image& img = *o.getComponent<Image>();
  // visibleRect works on the rect it is given, so this one differs from the box on purpose: the
  // non-zero corner shows that the result keeps the offset.
  const Rect full{{10, 20}, {200, 100}};
  struct Case {
    ImageType type;
    FillMethod method;
    int origin;
    float amount;
    Rect expected;
  };
  // Simple ignores the amount. Filled from origin 1 keeps the far end: 10 + 200 * (1 - 0.25) =
  // 160, with width 50. Amounts are clamped to 0..1, so 1.7 shows the full rect and -1 leaves
  // width 0 at full height.
  const Case cases[] = {
      {ImageType::Simple, FillMethod::Horizontal, 0, 0.3f, full},
      {ImageType::Filled, FillMethod::Horizontal, 0, 0.25f, {{10, 20}, {50, 100}}},
      {ImageType::Filled, FillMethod::Horizontal, 1, 0.25f, {{160, 20}, {50, 100}}},
      {ImageType::Filled, FillMethod::Vertical, 0, 0.5f, {{10, 20}, {200, 50}}},
      {ImageType::Filled, FillMethod::Horizontal, 0, 1.7f, full},
      {ImageType::Filled, FillMethod::Horizontal, 0, -1, {{10, 20}, {0, 100}}},
  };
  for (const Case& c : cases) {
    img.type = c.type;
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    img.fillAmount = c.amount;
    EXPECT_EQ(img.visibleRect(full), c.expected) << c.amount;
  }
  img.type = ImageType::Filled;
  img.fillMethod = FillMethod::Horizontal;
  img.fillOrigin = 0;
  img.fillAmount = 0.4f;
  Vec2 uv0, uv1;
  // The texture range is cut by the same share as the rect, so a bar filled to 0.4 shows the first
  // 0.4 of its image instead of squeezing it all in.
  img.visibleUv(uv0, uv1);
  EXPECT_EQ(uv0, Vec2(0, 0));
  EXPECT_FLOAT_EQ(uv1.x, 0.4f);
}

}  // namespace
}  // namespace vorn::test
