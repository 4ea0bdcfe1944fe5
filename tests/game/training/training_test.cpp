// The training ground's helpers: signs over the world, the station keys, the swing that
// re-arms a component, and the pad that calls an operation.
#include <gtest/gtest.h>

#include "content/game_world.h"
#include "game/training/oscillator.h"
#include "game/training/pad_event.h"
#include "game/training/training_station.h"
#include "game/training/world_label.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn {
namespace {

// Counts its enablings and the calls of its one operation.
class Probe : public Component {
  VORN_COMPONENT(Probe)
 public:
  void onEnable() override { ++enables; }
  void reflect(Reflector& r) override {
    // The names given here are what the tests refer to as strings: the sign watches "count", and
    // the pad calls "Poke".
    r.field("count", calls);
    r.op("Poke", [this] { ++calls; });
  }
  int enables = 0;
  int calls = 0;
};

// Sets up a main camera at the origin, looking along +z, and a canvas for the signs. A test's z
// position is therefore also its distance in front of the camera, and a negative z is behind it.
class Training : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& cam = g.world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    canvas = &g.world.createObject("UI");
    canvas->addComponent<Canvas>();
  }
  // Holds the key down for one frame and up for the next, so the release is seen too and a later
  // call counts as a new press.
  void key(const char* k) {
    g.world.service<Input>()->injectKey(k, true);
    g.frames(1);
    g.world.service<Input>()->injectKey(k, false);
    g.frames(1);
  }
  testing::GameWorld g{false};
  GameObject* canvas = nullptr;
};

TEST_F(Training, SignShowsEverythingNearOnlyItsTitleAfarAndNothingBehind) {
  GameObject& post = g.world.createObject("Post");
  post.transform().setPosition(Vec3(0, 0, 8));
  Probe& probe = post.addComponent<Probe>();
  auto& sign = post.addComponent<WorldLabel>();
  sign.canvas = canvas;
  sign.title = "POST";
  sign.body = "a line";
  sign.watched = {Ref<Component>(&probe)};
  sign.watchedFields = {"count"};
  g.frames(2);
  GameObject* shown = g.world.findPath("UI/Sign: POST");
  ASSERT_NE(shown, nullptr);
  Text* text = shown->transform().child(0).gameObject().getComponent<Text>();
  EXPECT_TRUE(shown->activeSelf());
  // The count changes after the sign was first drawn, so the text expected below shows that the
  // watched field is read again as frames run.
  probe.calls = 3;
  g.frames(1);
  EXPECT_EQ(text->text, "<b>POST</b>\na line\n<color=#ffd27a>count:</color> 3");
  // Its bottom centre stands over the post, where the camera sees the point above it.
  Vec3 at = Camera::main(g.world)->worldToScreenPoint(Vec3(0, sign.height, 8));
  Rect r = shown->getComponent<UiRect>()->screenRect();
  EXPECT_NEAR(r.center().x, at.x, 1.0f);
  EXPECT_NEAR(r.min.y, at.y, 1.0f);

  post.transform().setPosition(Vec3(0, 0, 30));
  g.frames(1);
  EXPECT_EQ(text->text, "<b>POST</b>") << "far: the title alone";
  // As far away as at the start, but on the other side of the camera, so it is the direction and
  // not the distance that hides the sign.
  post.transform().setPosition(Vec3(0, 0, -8));
  g.frames(1);
  EXPECT_FALSE(shown->activeSelf()) << "behind the camera";
  g.world.destroy(post);
  // The sign hangs under the canvas, not under the post, so destroying the post does not take it
  // along as a child.
  g.frames(1);
  EXPECT_EQ(g.world.findPath("UI/Sign: POST"), nullptr) << "the sign goes with its object";
}

TEST_F(Training, StationKeysSwitchOnlyTheChosenStationsMoversAndPutTheHerosControlsAway) {
  GameObject& root = g.world.createObject("Stations");
  GameObject& joystick = g.world.createObject("Joystick");
  auto& selector = root.addComponent<StationSelector>();
  selector.heroControls = {&joystick};
  // Builds a station under the selector's object with a Probe as its one mover, and returns that
  // Probe so the test can read whether it is enabled.
  auto station = [&](const char* key, bool takesKeyboard) -> Probe& {
    GameObject& s = g.world.createObject(std::string("Station ") + key, &root.transform());
    Probe& mover = s.addComponent<Probe>();
    auto& st = s.addComponent<TrainingStation>();
    st.key = key;
    st.title = key;
    st.takesKeyboard = takesKeyboard;
    st.movers = {Ref<Component>(&mover)};
    return mover;
  };
  Probe& hero = station("1", false);
  Probe& climber = station("2", true);
  g.frames(1);
  EXPECT_EQ(selector.selected, "1") << "the first station to begin with";
  EXPECT_TRUE(hero.enabled());
  EXPECT_FALSE(climber.enabled());
  EXPECT_TRUE(joystick.activeSelf());
  key("2");
  EXPECT_EQ(selector.selected, "2");
  EXPECT_FALSE(hero.enabled());
  EXPECT_TRUE(climber.enabled());
  EXPECT_FALSE(joystick.activeSelf());
  // Called directly rather than through a key press: an unknown key leaves the current choice as
  // it was.
  selector.Select("9");
  EXPECT_EQ(selector.selected, "2") << "no station has that key";
  key("1");
  EXPECT_TRUE(joystick.activeSelf());
}

TEST_F(Training, TheSwingReArmsItsComponentOncePerPeriodAtTheFarEnd) {
  GameObject& arm = g.world.createObject("Arm");
  Probe& fist = g.world.createObject("Fist", &arm.transform()).addComponent<Probe>();
  auto& swing = arm.addComponent<Oscillator>();
  swing.turn = Vec3(0, 40, 0);
  swing.period = 1;
  swing.rearm = &fist;
  g.frames(1);
  // Enablings from the setup are already counted, so the checks below compare against this number
  // instead of zero.
  const int before = fist.enables;
  g.seconds(0.5f);
  // The signed difference from 0 is used because an angle just below zero may read as nearly 360.
  EXPECT_NEAR(math::deltaAngle(0, arm.transform().eulerAngles().y), 0, 6) << "half way: about the middle again";
  EXPECT_EQ(fist.enables, before);
  g.seconds(0.3f);  // past three quarters: the far end
  EXPECT_EQ(fist.enables, before + 1);
  g.seconds(2);
  // About 2.8 periods have run by now, with far ends near 0.75, 1.75 and 2.75, which makes three
  // enablings.
  EXPECT_EQ(fist.enables, before + 3);
}

TEST_F(Training, APadCallsItsOperationWhenSomethingTaggedStepsOn) {
  GameObject& target = g.world.createObject("Target");
  Probe& probe = target.addComponent<Probe>();
  GameObject& pad = g.world.createObject("Pad");
  pad.addComponent<BoxCollider>().setIsTrigger(true);
  auto& event = pad.addComponent<PadEvent>();
  event.target = &target;
  // The component and its operation are found by name, so these strings must match Probe's own
  // name and the "Poke" it registers in reflect.
  event.component = "Probe";
  event.operation = "Poke";
  auto body = [&](const char* name, const char* tag) -> GameObject& {
    GameObject& b = g.world.createObject(name);
    b.setTag(tag);
    // Starts 5 units to the side, clear of the pad, so that moving to the origin later counts as
    // entering the trigger.
    b.transform().setPosition(Vec3(5, 0, 0));
    b.addComponent<Rigidbody>().setIsKinematic(true);
    b.addComponent<SphereCollider>();
    return b;
  };
  GameObject& stranger = body("Stranger", "Untagged");
  GameObject& hero = body("Hero", "Player");
  g.frames(3);
  stranger.transform().setPosition(Vec3(0, 0, 0));
  g.frames(3);
  EXPECT_EQ(probe.calls, 0);
  // The stranger is still on the pad here, so the single call counted below comes from the hero's
  // arrival alone.
  hero.transform().setPosition(Vec3(0, 0, 0));
  g.frames(3);
  EXPECT_EQ(probe.calls, 1);
  EXPECT_EQ(event.presses, 1);
  g.frames(10);
  EXPECT_EQ(probe.calls, 1) << "once per stepping on";
}

}  // namespace
}  // namespace vorn
