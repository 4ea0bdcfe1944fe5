// The traversal's content: the hero's web shooter, wall run, grabbing hand and camera target
// wired as the game expects, the controls that drive them, the burst, the anchor marker and
// the sounds.
#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/check_grabber.h"
#include "game/combat/inner_animation_control.h"
#include "game/hero/animation_control.h"
#include "game/shared/my_button.h"
#include "game/hero/camera_traget_fix.h"
#include "game/traversal/grappling_gun.h"
#include "game/traversal/swing_button_control.h"
#include "game/traversal/wall_run_ctrl.h"
#include "platform/movement/walker_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/particle_system.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/joystick.h"
#include "platform/ui/key_button.h"
#include "platform/ui/virtual_control.h"
#include "content/assets/controllers.h"
#include "content/assets/sounds.h"
#include "content/street_scene.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/templates.h"

namespace vorn {
namespace {

// "Scene 01" itself, with the street fixture's handles on the hero and the controls.
class TraversalContent : public testing::StreetScene {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test goes on to use objects of
  // a scene that did not load.
  void SetUp() override {
    ASSERT_TRUE(g.loadSceneAndPlay());
    g.frames(1);
  }
  // Every object on `layer` that something can stand on or hit.
  int collidersOn(int layer) {
    // Counts objects, not colliders: each object adds 0 or 1, so one with several colliders still
    // counts once.
    int n = 0;
    g.world.visit([&](GameObject& o) {
      n += o.layer() == layer && o.getComponent<Collider>() != nullptr;
      return true;
    });
    return n;
  }
};

TEST_F(TraversalContent, TheHerosModelCarriesTheWebShooterAndWallRunWiredToTheScene) {
  GameObject& m = heroModel();
  auto* gun = m.getComponent<GrapplingGun>();
  ASSERT_NE(gun, nullptr);
  EXPECT_NE(m.getComponent<LineRenderer>(), nullptr);
  // Layer fields are bit masks, and equality means exactly this one bit. A mask that gained the
  // ground bit would fail as surely as one that lost the buildings.
  EXPECT_EQ(gun->whatIsGrappleable, layerBit(content::kBuildingsLayer));
  EXPECT_EQ(gun->whatIsGround, layerBit(0));
  EXPECT_EQ(gun->player.get(), &hero());
  // Stops the test before the next line follows an empty reference.
  ASSERT_TRUE(gun->gunTip);
  EXPECT_EQ(gun->gunTip->transform().parent()->gameObject().name(), "RightHand");
  EXPECT_EQ(gun->btn.get(), g.find("Canvas/In_GameControls/Swing").getComponent<MyButton>());
  auto* wall = m.getComponent<WallRunCtrl>();
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->Rigid.get(), hero().getComponent<Rigidbody>());
  EXPECT_EQ(wall->WallRunLayers, layerBit(content::kBuildingsLayer));
  EXPECT_GT(wall->WallRunSpeed, 0);
  EXPECT_EQ(wall->joystick.get(), buttons().Joystick->getComponent<FixedJoystick>());
  ASSERT_TRUE(wall->meshBody);
  EXPECT_TRUE(wall->meshBody->transform().isChildOf(m.transform()));
  // The path is relative to meshBody and must hold the hips. Being somewhere below the model is
  // not enough, since a single limb would pass the check above.
  EXPECT_NE(wall->meshBody->transform().find("Skeleton/Hips"), nullptr) << "the whole visible body tilts";
  // Roofs are walkable, and the buildings stand on the layer named for them.
  EXPECT_EQ(hero().getComponent<WalkerController>()->groundLayers & layerBit(content::kBuildingsLayer),
            layerBit(content::kBuildingsLayer));
  // Ties the constant used in the masks to the scene's own layer table. Were the layers renumbered
  // in one place only, masks and objects would part ways.
  EXPECT_EQ(g.world.layers().byName("Buildings"), content::kBuildingsLayer);
  // Lower bounds, so the street can gain buildings without a change here.
  EXPECT_GE(collidersOn(content::kBuildingsLayer), 10) << "buildings to swing from and run on";
  EXPECT_GE(collidersOn(0), 1) << "ground";
}

TEST_F(TraversalContent, TheHandGrabberTheBurstAndTheCameraTargetAreInPlace) {
  auto* inner = heroModel().getComponent<InnerAnimationControl>();
  ASSERT_TRUE(inner->handGrabber);
  // The hand starts closed. It is active only during a grab, so a grabber left active in the scene
  // would catch bodies with no move under way.
  EXPECT_FALSE(inner->handGrabber->activeSelf());
  EXPECT_EQ(inner->handGrabber->transform().parent()->gameObject().name(), "RightHand");
  EXPECT_EQ(inner->handGrabber->getComponent<CheckGrabber>()->collisionLayerMask, layerBit(content::kEnemyLayer));

  auto* driver = hero().getComponent<AnimationControl>();
  EXPECT_TRUE(driver->thud);
  // kankar names a template, so the burst is checked on a fresh instance rather than on anything
  // already in the scene.
  GameObject* burst = g.world.instantiate(driver->kankar, Vec3(0, 0, 60));
  ASSERT_NE(burst, nullptr);
  EXPECT_TRUE(burst->name().starts_with("Kankar"));
  ASSERT_NE(burst->getComponent<ParticleSystem>(), nullptr);
  int striking = 0;
  // The burst may hold purely visual systems as well, so only those with collision enabled are
  // held to the enemy mask. Each must be a direct child of the burst, which also rules out a
  // colliding system on the root itself.
  for (ParticleSystem* ps : burst->getComponentsInChildren<ParticleSystem>())
    if (ps->collision.enabled) {
      EXPECT_EQ(ps->collision.collidesWith, layerBit(content::kEnemyLayer));
      EXPECT_EQ(ps->gameObject().transform().parent(), &burst->transform()) << "below the Kankar object";
      ++striking;
    }
  // Without this count the loop would pass even if no system collided at all.
  EXPECT_GE(striking, 8);

  GameObject* spot = g.world.instantiate(content::kWebSpotTemplate);
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->tag(), "WebSpots");
  EXPECT_EQ(spot->getComponent<Collider>(), nullptr) << "a marker the web must not hit";

  auto* fix = hero().getComponentInChildren<CameraTragetFIX>();
  ASSERT_NE(fix, nullptr);
  EXPECT_EQ(fix->anim.get(), &heroAnim());
  EXPECT_EQ(fix->transform().localPosition(), CameraTragetFIX::kGroundPosition);
}

TEST_F(TraversalContent, TheSwingAndGrabButtonsShowWhereTheirMovesCanStart) {
  // The holder carries SwingButtonControl while the button it drives is a separate object below
  // it. The reference between them is compared by address, so a second object named Swing would
  // not pass.
  GameObject& controls = *g.world.find("In_GameControls");
  GameObject& swing = g.find("Canvas/In_GameControls/Swing");
  EXPECT_EQ(controls.getComponent<SwingButtonControl>()->swingBtn.get(), &swing);
  EXPECT_EQ(swing.getComponent<VirtualControl>()->role, role::kSwing);
  EXPECT_FALSE(swing.activeSelf()) << "hidden on the ground";
  GameObject& grab = g.find("Canvas/In_GameControls/FightControls/Grab");
  EXPECT_EQ(grab.getComponent<KeyButton>()->key, "C");
  EXPECT_EQ(grab.getComponent<VirtualControl>(), nullptr) << "C is the game's own key";
  // Unlike activeSelf, this also needs every ancestor to be active, so a hidden FightControls
  // would fail it.
  EXPECT_TRUE(grab.activeInHierarchy());
}

TEST_F(TraversalContent, TheHerosGraphHasTheTraversalStatesAndNoneLeavesDeath) {
  auto c = content::heroController();
  // A negative index stands for a name the controller lacks, so index 0 is a valid state.
  for (const char* s : {"Swing1", "Swing2", "AirFlip", "AirSpread", "AirDive", "Wall Run", "Power Jump"})
    EXPECT_GE(c->stateIndex(s), 0) << s;
  // A swing or a wall run must not cut off the clip that ends the game.
  int death = c->stateIndex("Death");
  // The loop passes only when there is nothing to go through. Each transition found is reported
  // with its target, so one run names them all.
  for (int t : c->transitionsFrom(death)) ADD_FAILURE() << "Death leads to " << c->transition(t).toName;
  // These apply whatever the current state is, so a single one would also lead out of Death.
  for (int t : c->anyStateTransitions()) ADD_FAILURE() << "any state leads to " << c->transition(t).toName;
}

// The mean loudness of `n` samples from `at`.
double loudness(const AudioClip& clip, size_t at, size_t n) {
  // Root mean square as a share of 16-bit full scale: samples all at 16384 or -16384 give about
  // 0.5. The caller keeps at + n within the clip and n above zero, as neither is checked.
  double e = 0;
  for (size_t i = at; i < at + n; ++i) e += double(clip.samples()[i]) * clip.samples()[i];
  return std::sqrt(e / double(n)) / 32767.0;
}

TEST(TraversalSounds, TheShotAndThudAreShortAndLoudAndTheGlideLoopsWithoutAPulse) {
  for (const auto& c : {content::makeWebShot(), content::makeThud()}) {
    int peak = 0;
    // The peak is an int, so a sample of -32768 counts as 32768 and fails the upper bound below.
    for (int16_t s : c->samples()) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 32767 / 4) << c->name();
    // Strictly below full scale, so a clip with even one sample pushed to the limit fails.
    EXPECT_LT(peak, 32767) << c->name();
    EXPECT_LT(c->length(), 1.2f) << c->name();
  }
  auto glide = content::makeGlide();
  ASSERT_GT(glide->length(), 1.0f);
  // One fortieth of the clip: 50 ms of a two-second glide, short enough to show a fade that a
  // longer stretch would average away.
  const size_t n = glide->samples().size(), slice = n / 40;
  double middle = loudness(*glide, n / 2, slice);
  // Keeps the two comparisons below meaningful, as they are relative to this value and would ask
  // almost nothing of a near-silent clip.
  EXPECT_GT(middle, 0.05);
  // Both ends as loud as the middle: no fade for the loop to pulse at.
  EXPECT_GT(loudness(*glide, 0, slice), middle * 0.5);
  // Starting at n - slice makes the last slice end exactly on the final sample.
  EXPECT_GT(loudness(*glide, n - slice, slice), middle * 0.5);
}

}  // namespace
}  // namespace vorn
