// The operations that animation events reach on the bodies' models.
#include <gtest/gtest.h>

#include "game/combat/animation_delegate.h"
#include "game/combat/inner_animation_control.h"
#include "game/enemies/enemy_movement.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "content/fight_scene.h"
#include "content/assets/sounds.h"
#include "content/prefabs/templates.h"

namespace vorn {
namespace {

// Calls the operations of the thug's and the hero's models directly, as an animation event would,
// and checks what they change on the bodies, the attack points, the sound and the screen. Most
// effects are read right after the call. The delayed ones are bracketed by running the world to
// just before and just after the moment they are due. Both the hero's AnimationDelegate and
// InnerAnimationControl sit on the same model, while a model's sounds share its one AudioSource.
class Relays : public testing::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    parkGang();
    g.frames(2);
  }
  AnimationDelegate& thugRelay() { return *thugModel(1).getComponent<AnimationDelegate>(); }
  AnimationDelegate& heroRelay() { return *heroModel().getComponent<AnimationDelegate>(); }
  InnerAnimationControl& inner() { return *heroModel().getComponent<InnerAnimationControl>(); }
  AudioSource& channel(GameObject& model) { return *model.getComponent<AudioSource>(); }
};

TEST_F(Relays, DelegateSwitchesOffOnlyAPointLiveInTheScene) {
  AnimationDelegate& r = thugRelay();
  r.left_arm_attack_On();
  EXPECT_TRUE(r.left_arm_attack_point->activeSelf());
  // Its parent goes inactive: the point is not live, so its own flag stays set.
  Transform* hand = r.left_arm_attack_point->transform().parent();
  // The point keeps its own active flag but is no longer active in the hierarchy, and the
  // switch-off goes by the latter.
  hand->gameObject().setActive(false);
  r.left_arm_attack_Off();
  EXPECT_TRUE(r.left_arm_attack_point->activeSelf());
  // With its flag still set, the point is live again as soon as the parent returns, so a second
  // switch-off now works.
  hand->gameObject().setActive(true);
  r.left_arm_attack_Off();
  EXPECT_FALSE(r.left_arm_attack_point->activeSelf());
}

TEST_F(Relays, InnerSwitchOffAlsoTakesTheOppositePointOfItsPair) {
  InnerAnimationControl& c = inner();
  c.left_arm_attack_On();
  c.right_leg_attack_On();
  c.left_leg_attack_On();
  // The right hand was never switched on, so the left hand going off is what proves the pairing.
  // The legs are a separate pair and must stay on.
  c.right_arm_attack_Off();
  EXPECT_FALSE(c.Right_hand_attack->activeSelf());
  EXPECT_FALSE(c.Left_hand_attack->activeSelf());
  EXPECT_TRUE(c.Right_leg_attack->activeSelf());
  EXPECT_TRUE(c.Left_leg_attack->activeSelf());
  c.left_leg_attack_Off();
  EXPECT_FALSE(c.Left_leg_attack->activeSelf());
  EXPECT_FALSE(c.Right_leg_attack->activeSelf());
}

TEST_F(Relays, TagsMarkTheLeftPointsForKnockDowns) {
  AnimationDelegate& r = heroRelay();
  r.TagLeft_Arm();
  r.TagLeft_Leg();
  EXPECT_EQ(r.left_arm_attack_point->tag(), "LeftArm");
  EXPECT_EQ(r.left_leg_attack_point->tag(), "LeftLeg");
  // Without this step the tag would stay on the point and mark its later blows as well.
  r.UnTagLeft_Arm();
  r.UnTagLeft_Leg();
  EXPECT_EQ(r.left_arm_attack_point->tag(), "Untagged");
  EXPECT_EQ(r.left_leg_attack_point->tag(), "Untagged");
}

// The order of the steps is part of the test. The fall sets no volume and so keeps the whoosh's
// 0.2, and the ground hit likewise keeps the cry's 1.0.
TEST_F(Relays, OneChannelWhoseVolumeOnlyTheWhooshAndTheCrySet) {
  AnimationDelegate& r = thugRelay();
  AudioSource& ch = channel(thugModel(1));
  struct Step {
    void (AnimationDelegate::*op)();
    const char* clip;
    float volume;
  } steps[] = {{&AnimationDelegate::Attack_FX, content::sound::kWhoosh, 0.2f},
               {&AnimationDelegate::Enemy_knockDown_sound, content::sound::kFall, 0.2f},
               {&AnimationDelegate::Died_sound, content::sound::kDeathCry, 1.0f},
               {&AnimationDelegate::Enemy_hitGround_sound, content::sound::kGroundHit, 1.0f}};
  for (const Step& s : steps) {
    (r.*s.op)();
    // Stops the test before the next line would dereference an empty clip.
    ASSERT_TRUE(ch.clip);
    EXPECT_EQ(ch.clip->name(), s.clip);
    EXPECT_FLOAT_EQ(ch.volume, s.volume);
    EXPECT_TRUE(ch.isPlaying());
  }
}

TEST_F(Relays, GlideOffStopsWhateverTheChannelPlays) {
  AnimationDelegate& r = thugRelay();
  // Two different clips, so that the last check can tell which of them the channel holds.
  r.web_sound = content::makeWhoosh();
  r.glide_sound = content::makeFall();
  r.web_Sound();
  EXPECT_TRUE(channel(thugModel(1)).isPlaying());
  // The web sound is playing here, not the glide, and it is cut off all the same.
  r.glide_Sound(false);
  EXPECT_FALSE(channel(thugModel(1)).isPlaying());
  EXPECT_FALSE(channel(thugModel(1)).loop);
  r.glide_Sound(true);
  EXPECT_TRUE(channel(thugModel(1)).loop);
  EXPECT_EQ(channel(thugModel(1)).clip, r.glide_sound);
}

TEST_F(Relays, KnockedDownEnemyIsFrozenOnTheDefaultLayerUntilItStandsUp) {
  // Switched on first, so that finding it off after DisableMovement shows that the call did it.
  thug(1).getComponent<EnemyMovement>()->setEnabled(true);
  AnimationDelegate& r = thugRelay();
  r.DisableMovement();
  EXPECT_FALSE(thug(1).getComponent<EnemyMovement>()->enabled());
  EXPECT_EQ(thug(1).layer(), 0);
  EXPECT_EQ(thug(1).getComponent<Rigidbody>()->constraints(), RigidbodyConstraints::FreezeAll);
  r.EnableMovement();
  EXPECT_TRUE(thug(1).getComponent<EnemyMovement>()->enabled());
  // The hero's attack points search kEnemyLayer, so the thug must return to it before their blows
  // can find it again.
  EXPECT_EQ(thug(1).layer(), content::kEnemyLayer);
  EXPECT_EQ(thug(1).getComponent<Rigidbody>()->constraints(), RigidbodyConstraints::FreezeRotation);
}

// The checks bracket two moments: 1.95 s and 2.05 s around the switch-off at 2 s, then 2.40 s and
// 2.55 s around the removal at 2.5 s.
TEST_F(Relays, DeadEnemyGoesInactiveTwoSecondsOnAndIsGoneHalfASecondLater) {
  thugRelay().DeactivateObject();
  g.seconds(1.95f);
  EXPECT_TRUE(thug(1).activeSelf());
  g.seconds(0.1f);
  // Looked up by path, which finds inactive objects too, so a null result later means that the
  // object is gone and not merely hidden.
  GameObject* t = g.world.findPath("Thug 1");
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->activeSelf());
  g.seconds(0.35f);
  EXPECT_NE(g.world.findPath("Thug 1"), nullptr);
  g.seconds(0.15f);
  EXPECT_EQ(g.world.findPath("Thug 1"), nullptr);
}

TEST_F(Relays, HerosEndHidesControlsShowsTheDialogAndStopsTime) {
  ButtonManager& bm = buttons();
  GameObject& controls = bm.gameObject();
  inner().show_deadDialog();
  EXPECT_TRUE(bm.Deaddialog->activeSelf());
  inner().disableControls();
  EXPECT_FALSE(controls.activeSelf());
  // Shown again so that the second way of hiding the controls, through the delegate, has something
  // to hide.
  controls.setActive(true);
  heroRelay().Spider_dead_hide_controls();
  EXPECT_FALSE(controls.activeSelf());
  GameObject& canvas = *g.world.find("Canvas");
  EXPECT_EQ(canvas.getComponent<AudioListener>(), nullptr);
  // Read before the hero's end, because the hero, whose camera this is, goes inactive in it.
  Vec3 lastView = g.world.findWithTag("MainCamera")->transform().position();
  heroRelay().spider_death();
  EXPECT_TRUE(heroRelay().deadObject->activeSelf());
  // The street stays in view: the dead view takes over where the hero's camera was.
  EXPECT_NEAR(glm::distance(heroRelay().deadObject->transform().position(), lastView), 0, 1e-4f);
  EXPECT_FALSE(hero().activeSelf());
  EXPECT_NE(canvas.getComponent<AudioListener>(), nullptr);
  // Game time stands still from here on, so a check that waits for scaled time has to come before
  // spider_death.
  EXPECT_EQ(g.world.timeScale(), 0.0f);
}

TEST_F(Relays, GrabWindowClosesAfterHalfASecondWithoutACatch) {
  GameObject& grabber = g.world.createObject("HandGrabber", &heroModel().transform());
  grabber.setActive(false);
  // The control switches this object on for the length of the grab, so it starts inactive to make
  // the opening visible.
  inner().handGrabber = &grabber;
  inner().make_Hand_grab();
  EXPECT_TRUE(grabber.activeSelf());
  // The window is half a second: still open at 0.45 s, closed at 0.55 s.
  g.seconds(0.45f);
  EXPECT_TRUE(grabber.activeSelf());
  g.seconds(0.1f);
  EXPECT_FALSE(grabber.activeSelf());
  EXPECT_FALSE(inner().enemyCollider);
  inner().relieve_enenmy();  // nobody held: nothing happens
  g.frames(2);
}

TEST_F(Relays, ReleasedEnemyLiesOnTheGroundThenStandsUpright) {
  GameObject& t = thug(1);
  t.transform().setEulerAngles(Vec3(30, 40, 15));  // tilted while held
  // Set by hand in place of a catch. The release works on the body of whichever collider is held
  // here.
  inner().enemyCollider = t.getComponent<CapsuleCollider>();
  inner().relieve_enenmy();
  EXPECT_EQ(t.transform().parent(), &g.world.find("EnemyHolder")->transform());
  EXPECT_EQ(thugAnim(1).currentStateName(), "DeathGround");
  // Taken after the release and before the wait, so the later comparison covers only what standing
  // up does to the heading.
  float yaw = t.transform().eulerAngles().y;
  g.seconds(0.55f);
  Vec3 e = t.transform().eulerAngles();
  EXPECT_NEAR(e.x, 0, 1e-3f);
  EXPECT_NEAR(e.z, 0, 1e-3f);
  // Standing up removes the tilt and the roll but moves the heading on by 0.13 degrees. The
  // tolerance of 0.01 is tight enough to tell that from no turn at all.
  EXPECT_NEAR(e.y, yaw + 0.13f, 1e-2f);
  EXPECT_EQ(thugAnim(1).currentStateName(), "Stand Up");
}

TEST_F(Relays, ClapFlagIsClearedOnTheHerosAnimator) {
  // Set first, so that the flag reading false afterwards is the operation's doing.
  heroAnim().setBool("Clap", true);
  inner().make_clap_false();
  EXPECT_FALSE(heroAnim().getBool("Clap"));
}

}  // namespace
}  // namespace vorn
