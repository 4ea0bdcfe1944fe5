// Bones below the animator: keyed poses, cross-fades, blend trees, missing bones.
#include <cstring>

#include "fixture.h"
#include "platform/animation/blend_weights.h"

namespace vorn::test {
namespace {

class PoseTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    Transform& hips = world.createObject("Hips", &model->transform()).transform();
    arm = &world.createObject("Arm", &hips).transform();
    arm->setLocalPosition({0, 1, 0});
  }
  // Arm at x = `x` and yawed by `yaw` for the whole clip.
  static std::shared_ptr<AnimationClip> hold(const std::string& name, float x, float yaw) {
    auto c = std::make_shared<AnimationClip>(name, 1.0f);
    c->position("Arm", 0, {x, 1, 0}).position("Arm", 1, {x, 1, 0});
    c->rotation("Arm", 0, Vec3{0, yaw, 0});
    return c;
  }
  // Two looping holds, Left fading into Right over 0.4 s on the trigger "Go".
  void leftThenRight() {
    controller->addTrigger("Go");
    controller->addState("Left", hold("left", -1, -40)).setLoop();
    controller->addState("Right", hold("right", 1, 40)).setLoop();
    controller->addTransition("Left", "Right").when("Go").fade(0.4f);
    use();
  }
  float yaw() const { return math::wrapAngle180(arm->localEulerAngles().y); }
  Transform* arm = nullptr;
};

TEST_F(PoseTest, KeysAreInterpolatedOnTheNamedDescendant) {
  auto c = std::make_shared<AnimationClip>("swing", 1.0f);
  c->position("Arm", 0, {0, 1, 0}).position("Arm", 1, {2, 1, 0});
  c->rotation("Arm", 0, Vec3{0, 0, 0}).rotation("Arm", 1, Vec3{0, 90, 0});
  controller->addState("Swing", c);
  use();
  // Half of the 1 s clip: x is half way from 0 to 2, yaw half way from 0 to 90.
  animator->advance(0.5f);
  EXPECT_NEAR(arm->localPosition().x, 1.0f, 1e-4f);
  EXPECT_NEAR(yaw(), 45.0f, 0.05f);
  animator->advance(2.0f);  // a non-looping clip holds its last key
  EXPECT_NEAR(arm->localPosition().x, 2.0f, 1e-4f);
  EXPECT_NEAR(yaw(), 90.0f, 0.05f);
}

// A key that holds a bone still is written again every frame: a bone a script moved in between
// goes back to the very bits the animation gave it, on the one-clip path and the blending one
// (a shortcut that skipped writing a value unchanged since the last sample would leave it moved).
TEST_F(PoseTest, AHeldKeyPutsBackABoneAScriptMovedToTheBit) {
  leftThenRight();
  struct Case {
    const char* what;
    bool fading;
  } cases[] = {{"one clip at full weight", false}, {"half way through a cross-fade", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    animator->play("Left");
    animator->advance(0.1f);
    if (c.fading) {
      animator->setTrigger("Go");
      animator->advance(0.1f);
      animator->advance(0.2f);
      ASSERT_TRUE(animator->isInTransition());
    }
    const Vec3 posed = arm->localPosition();
    const Quat turned = arm->localRotation();
    arm->setLocalPosition(posed + Vec3(0.5f, 0, 0));
    arm->setLocalRotation(math::euler(0, 75, 0) * turned);
    animator->advance(0);  // the same time: the same pose
    EXPECT_EQ(std::memcmp(&arm->localPosition(), &posed, sizeof(Vec3)), 0) << arm->localPosition().x;
    EXPECT_EQ(std::memcmp(&arm->localRotation(), &turned, sizeof(Quat)), 0) << yaw();
  }
}

TEST_F(PoseTest, ACrossFadeBlendsTheTwoPosesOverItsDuration) {
  leftThenRight();
  animator->advance(0.1f);
  animator->setTrigger("Go");
  animator->advance(0.1f);  // taken: fade starts at 0
  EXPECT_TRUE(animator->isInTransition());
  EXPECT_NEAR(arm->localPosition().x, -1.0f, 1e-4f);
  animator->advance(0.2f);  // half way
  EXPECT_NEAR(arm->localPosition().x, 0.0f, 1e-4f);
  EXPECT_NEAR(yaw(), 0.0f, 0.05f);
  animator->advance(0.2f);
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_NEAR(arm->localPosition().x, 1.0f, 1e-4f);
}

TEST_F(PoseTest, ABoneOnlyOneSideAnimatesBlendsTowardsItsRestingPose) {
  // This clip has no keys at all, so during the fade only the outgoing side has a value for the
  // arm.
  auto still = std::make_shared<AnimationClip>("still", 1.0f);
  controller->addState("Wave", hold("wave", 3, 0)).setLoop();
  controller->addState("Still", still).setLoop();
  use();
  animator->advance(0.1f);
  animator->crossFade("Still", 0.5f);
  // crossFade() has already begun the fade, so the whole step counts: 0.25 of 0.5 s leaves "wave"
  // half its weight, 3 * 0.5 = 1.5.
  animator->advance(0.25f);
  EXPECT_NEAR(arm->localPosition().x, 1.5f, 1e-4f);  // half way back to the bound x = 0
}

TEST_F(PoseTest, BlendTree1DMixesTheNeighboursOfTheParameter) {
  controller->addFloat("Speed");
  // The thresholds are listed as 6, 0, 2, so the neighbours must be found by threshold and not by
  // place in the list.
  controller->addState("Move").blend1D("Speed", {{hold("run", 6, 0), 6}, {hold("idle", 0, 0), 0}, {hold("walk", 2, 0), 2}});
  use();
  // -1 and 9 lie outside the thresholds and hold the end clips. 4 is midway between walk at 2 and
  // run at 6, which gives 2 * 0.5 + 6 * 0.5 = 4.
  for (auto [speed, x] : std::vector<std::pair<float, float>>{{-1, 0}, {1, 1}, {2, 2}, {4, 4}, {9, 6}}) {
    animator->setFloat("Speed", speed);
    animator->advance(0.01f);
    EXPECT_NEAR(arm->localPosition().x, x, 1e-4f) << "speed " << speed;
  }
}

TEST(BlendWeights, Freeform2DGivesFullWeightAtAChildAndSumsToOne) {
  std::vector<BlendChild> kids;
  // The order fixes the indices used below: 0 centre, 1 right, 2 left, 3 up, 4 down.
  for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) kids.push_back(BlendChild{nullptr, 0, p, 1});
  std::vector<float> w;
  struct Case {
    Vec2 at;
    int strongest;
  };
  // The last point lies well outside the children; its weights must still sum to one, with the
  // left child strongest.
  for (Case c : {Case{{0, 0}, 0}, Case{{1, 0}, 1}, Case{{0, -1}, 4}, Case{{0.8f, 0.1f}, 1}, Case{{-3, 0}, 2}}) {
    blendWeights2D(kids, c.at, w);
    float sum = 0;
    for (float x : w) sum += x;
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_EQ(std::max_element(w.begin(), w.end()) - w.begin(), c.strongest) << c.at.x << "," << c.at.y;
  }
  blendWeights2D(kids, {1, 0}, w);
  EXPECT_NEAR(w[1], 1.0f, 1e-5f);
  blendWeights2D(kids, {0.5f, 0}, w);  // between the centre and the right child
  EXPECT_NEAR(w[0], 0.5f, 1e-5f);
  EXPECT_NEAR(w[1], 0.5f, 1e-5f);
}

TEST_F(PoseTest, BlendTree2DPosesFromBothParameters) {
  controller->addFloat("WallX").addFloat("WallY");
  controller->addState("WallRun")
      .blend2D("WallX", "WallY", {{hold("c", 0, 0), {0, 0}}, {hold("r", 1, 0), {1, 0}}, {hold("u", 0, 60), {0, 1}}});
  use();
  animator->setFloat("WallX", 1);
  animator->advance(0.01f);
  EXPECT_NEAR(arm->localPosition().x, 1.0f, 1e-3f);
  // WallX goes back to 0 so that the point lands exactly on the "u" child at (0, 1) and its yaw
  // comes through whole.
  animator->setFloat("WallX", 0);
  animator->setFloat("WallY", 1);
  animator->advance(0.01f);
  EXPECT_NEAR(yaw(), 60.0f, 0.1f);
}

TEST_F(PoseTest, AMissingBoneIsLoggedOnceAndTheOthersStillMove) {
  auto c = hold("reach", 2, 0);
  c->rotation("Tail", 0, Vec3{0, 10, 0});
  controller->addState("Reach", c).setLoop();
  use();
  for (int i = 0; i < 5; ++i) animator->advance(0.1f);
  // This object has no bones below it, so 'Tail' is missing here too; the count of 1 shows that
  // the message is not repeated for each animator.
  auto& other = world.createObject("Other").addComponent<Animator>();
  other.controller = controller;  // a second animator with the same gap
  other.advance(0.1f);
  EXPECT_EQ(countLines("'Tail'"), 1);
  EXPECT_NEAR(arm->localPosition().x, 2.0f, 1e-4f);
}

TEST_F(PoseTest, ADestroyedBoneIsSkippedAndOneBuiltAgainUnderItsNameIsFound) {
  controller->addState("Hold", hold("hold", 2, 0)).setLoop();
  use();
  animator->advance(0.1f);
  // The parent is fetched first, because `arm` may not be used once its object is destroyed.
  Transform& hips = *arm->parent();
  world.destroy(arm->gameObject());
  frames(3, 0.1f);  // no crash once the bone is gone
  EXPECT_EQ(animator->currentStateName(), "Hold");
  // The new bone is a different object with the same name and parent, so the animator has to look
  // the name up again to move it.
  Transform& again = world.createObject("Arm", &hips).transform();
  frames(2, 0.1f);
  EXPECT_NEAR(again.localPosition().x, 2.0f, 1e-4f);
}

// Clips playing alone one after another, each animating other bones in another curve order:
// each must pose its own bones, whether a play() switches the state or a blend tree's full weight
// moves to another child (a list of targets kept from the clip before would pose the wrong ones).
TEST_F(PoseTest, EachClipPlayingAlonePosesItsOwnBones) {
  Transform& leg = world.createObject("Leg", arm->parent()).transform();
  auto legThenArm = [](const std::string& name, float x) {
    auto c = std::make_shared<AnimationClip>(name, 1.0f);
    c->position("Leg", 0, {x, 0, 0}).position("Arm", 0, {0, x, 0});
    return c;
  };
  controller->addFloat("Mix");
  controller->addState("ArmOnly", hold("arm only", 3, 0)).setLoop();
  controller->addState("Both", legThenArm("leg then arm", 5)).setLoop();
  controller->addState("Blend").blend1D("Mix", {{hold("blend arm", 7, 0), 0}, {legThenArm("blend leg", 9), 1}});
  use();
  const struct {
    const char* what;
    const char* state;
    float mix;
    Vec3 arm, leg;
  } steps[] = {
      {"one bone", "ArmOnly", 0, {3, 1, 0}, {0, 0, 0}},
      {"another state, the leg first", "Both", 0, {0, 5, 0}, {5, 0, 0}},
      {"back to the one bone", "ArmOnly", 0, {3, 1, 0}, {5, 0, 0}},
      {"a blend tree's first child", "Blend", 0, {7, 1, 0}, {5, 0, 0}},
      {"the same tree's other child", "Blend", 1, {0, 9, 0}, {9, 0, 0}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    animator->setFloat("Mix", s.mix);
    if (animator->currentStateName() != s.state) animator->play(s.state);
    animator->advance(0.1f);
    EXPECT_EQ(arm->localPosition(), s.arm);
    EXPECT_EQ(leg.localPosition(), s.leg);
  }
}

// Objects made after others went take their memory: the animator must not go on posing what
// stood where a gone bone stood. Each case removes something, then makes a stranger (named
// like no bone, outside the rig), and wants the stranger left where it was put and a bone
// that is still there still posed.
TEST_F(PoseTest, AnObjectMadeWhereAGoneBoneStoodIsNotPosed) {
  struct Case {
    const char* what;
    bool armGoes;  // else a bystander goes and the arm stays
  } cases[] = {{"the arm itself", true}, {"an object outside the rig", false}};
  controller->addState("Hold", hold("hold", 2, 0)).setLoop();
  use();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Transform& hips = *arm->parent();
    animator->advance(0.1f);
    GameObject& bystander = world.createObject("Bystander");
    world.destroy(c.armGoes ? arm->gameObject() : bystander);
    frames(1, 0.1f);
    std::vector<Transform*> strangers;
    for (int i = 0; i < 8; ++i) {
      strangers.push_back(&world.createObject("Stranger").transform());
      strangers.back()->setLocalPosition({-5, -5, -5});
    }
    frames(2, 0.1f);
    for (Transform* s : strangers) EXPECT_EQ(s->localPosition(), Vec3(-5, -5, -5));
    if (!c.armGoes) {
      EXPECT_NEAR(arm->localPosition().x, 2.0f, 1e-4f);
    }
    for (Transform* s : strangers) world.destroy(s->gameObject());
    if (c.armGoes) arm = &world.createObject("Arm", &hips).transform();
    frames(2, 0.1f);
    EXPECT_NEAR(arm->localPosition().x, 2.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace vorn::test
