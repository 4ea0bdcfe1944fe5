// The scene's content: templates, animator graphs, clip events, effects, UI and sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/combat/animation_delegate.h"
#include "game/combat/attack_universal.h"
#include "game/combat/bill_bord.h"
#include "game/combat/fight_controls_handler.h"
#include "game/combat/health_script.h"
#include "game/combat/inner_animation_control.h"
#include "game/combat/player_attack.h"
#include "game/combat/thunder_clap.h"
#include "game/enemies/enemy_animation.h"
#include "game/hero/animation_control.h"
#include "game/hero/camera_mouse_input.h"
#include "game/hero/character_keyboard_input.h"
#include "platform/movement/camera_controller.h"
#include "platform/movement/walker_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/slider.h"
#include "content/assets/controllers.h"
#include "content/prefabs/effects.h"
#include "content/fight_scene.h"
#include "content/assets/sounds.h"
#include "content/prefabs/templates.h"

namespace vorn {
namespace {

using testing::FightScene;

// Every operation name an animation event of `controller` calls must be listed by some
// component of the model that plays it.
void expectEventsReachOperations(const AnimatorController& controller, GameObject& model) {
  // A set, so a state that calls the same unknown operation twice, in one clip or across its
  // clips, is kept once.
  std::set<std::string> missing;
  for (const AnimatorState& s : controller.states()) {
    for (const AnimationClip* clip : s.clips()) {
      for (const AnimationEvent& e : clip->events()) {
        // One component that knows the name is enough. Which one answers does not matter, so an
        // operation may move between components of the model without failing here.
        bool found = std::any_of(model.components().begin(), model.components().end(),
                                 [&](const auto& c) { return hasOperation(*c, e.function); });
        if (!found) missing.insert(s.name + ": " + e.function);
      }
    }
  }
  // gtest evaluates the streamed message only on failure, so begin() is not dereferenced while the
  // set is empty. Only the first missing entry, in sorted order, is printed; more may turn up once
  // it is mended.
  EXPECT_TRUE(missing.empty()) << *missing.begin();
}

// Depth-first search by exact name. The starting transform itself is not compared, so a curve
// keyed to the model's own root object counts as missing. A childless transform ends the recursion
// with false.
bool hasDescendant(const Transform& t, const std::string& name) {
  for (size_t i = 0; i < t.childCount(); ++i)
    if (t.child(i).gameObject().name() == name || hasDescendant(t.child(i), name)) return true;
  return false;
}

// Every bone a clip keys exists below the model.
void expectClipsKeyRealBones(const AnimatorController& controller, GameObject& model) {
  // EXPECT rather than ASSERT, so one run reports every missing bone, once for each clip that keys
  // it.
  for (const AnimatorState& s : controller.states())
    for (const AnimationClip* clip : s.clips())
      for (const BoneCurve& c : clip->curves()) EXPECT_TRUE(hasDescendant(model.transform(), c.bone)) << s.name << " keys " << c.bone;
}

// Each TEST_F below gets a fresh street fight from FightScene::SetUp, so nothing one test changes
// in the scene reaches the next.
class Content : public FightScene {};

TEST_F(Content, HeroGraphHasEveryParameterAndState) {
  auto c = content::heroController();
  struct Param {
    const char* name;
    ParameterType type;
  } params[] = {{"HorizontalSpeed", ParameterType::Float}, {"VerticalSpeed", ParameterType::Float},
                {"IsGrounded", ParameterType::Bool},      {"IsSwinging", ParameterType::Bool},
                {"SwingRandom", ParameterType::Int},      {"InAirAfterSwing", ParameterType::Bool},
                {"InAirRandomSwing", ParameterType::Int}, {"IsWallRide", ParameterType::Bool},
                {"WallX", ParameterType::Float},          {"WallY", ParameterType::Float},
                {"Clap", ParameterType::Bool},            {"AxisX", ParameterType::Float},
                {"AxisY", ParameterType::Float}};
  for (const Param& p : params) {
    // The index is negative for an unknown name. The ASSERT has to come before the cast to size_t,
    // which would turn -1 into a huge subscript.
    int i = c->parameterIndex(p.name);
    ASSERT_GE(i, 0) << p.name;
    EXPECT_EQ(c->parameters()[size_t(i)].type, p.type) << p.name;
  }
  for (const char* s : {"Punch1", "Punch2", "Punch3", "Kick1", "Kick2", "Hit1", "Hit2", "Death", "Grab And Slam",
                        "Thunderclap", "Locomotion", "Jump", "Fall", "Land"})
    EXPECT_GE(c->stateIndex(s), 0) << s;
}

TEST_F(Content, ThugGraphAcceptsEveryName) {
  auto c = content::thugController();
  // These must be triggers, not merely present: a bool of the same name would be found by its
  // index but fail the type check.
  for (const char* t : {"Attack1", "Attack2", "Attack3", "Hit", "KnockDown", "StandUp", "Death"}) {
    int i = c->parameterIndex(t);
    ASSERT_GE(i, 0) << t;
    EXPECT_EQ(c->parameters()[size_t(i)].type, ParameterType::Trigger) << t;
  }
  EXPECT_EQ(c->parameters()[size_t(c->parameterIndex("Movement"))].type, ParameterType::Bool);
  for (const char* s : {"Enemy_Idle", "SweepFall", "Hanging Idle", "DeathGround", "Stand Up", "Enemy_Hit1", "Hit2"})
    EXPECT_GE(c->stateIndex(s), 0) << s;
}

TEST_F(Content, EveryClipEventReachesAnOperationAndEveryKeyABone) {
  // The graphs are built anew from the content functions, while the models are those standing in
  // the loaded scene, so a bone or component changed on one side only shows up here. Thug 1 stands
  // for the whole gang.
  expectEventsReachOperations(*content::heroController(), heroModel());
  expectEventsReachOperations(*content::thugController(), thugModel(1));
  expectClipsKeyRealBones(*content::heroController(), heroModel());
  expectClipsKeyRealBones(*content::thugController(), thugModel(1));
}

TEST_F(Content, BlowsLandInsideTheirClipsAndTheHeavyOnesKnockDown) {
  auto c = content::heroController();
  struct Blow {
    const char* state;
    const char* on;
    bool heavy;
  } blows[] = {{"Punch1", "right_arm_attack_On", false}, {"Punch2", "left_arm_attack_On", false},
               {"Punch3", "left_arm_attack_On", true},   {"Kick1", "right_leg_attack_On", false},
               {"Kick2", "left_leg_attack_On", true}};
  for (const Blow& b : blows) {
    const AnimationClip& clip = *c->states()[size_t(c->stateIndex(b.state))].clip;
    // Swaps the final "On" for "Off": "right_arm_attack_On" has 19 characters, so the two from
    // position 17 are replaced, giving "right_arm_attack_Off". Every name in the table must
    // therefore end in "On".
    std::string off = std::string(b.on).replace(std::string(b.on).size() - 2, 2, "Off");
    // -1 means the event was not seen. If a name occurs more than once in a clip, the event
    // visited last wins.
    float on = -1, last = -1, tagged = -1;
    for (const AnimationEvent& e : clip.events()) {
      if (e.function == b.on) on = e.time;
      if (e.function == off) last = e.time;
      if (e.function.starts_with("TagLeft")) tagged = e.time;
    }
    // Fails both for a missing event, still -1, and for one at time 0, so the hit point cannot
    // switch on in the clip's very first instant.
    EXPECT_GT(on, 0) << b.state;
    EXPECT_GT(last, on) << b.state;
    EXPECT_LT(last, clip.length()) << b.state;
    // Works both ways: a heavy blow needs a TagLeft event and a light one must have none. A tag at
    // time 0 still counts as present.
    EXPECT_EQ(tagged >= 0, b.heavy) << b.state;
    // Chained taps come 0.3 s apart: a light blow is over by then.
    if (!b.heavy && b.state[0] == 'P') {
      // The 'P' test narrows this to Punch1 and Punch2. Punch3 is heavy and Kick1, though light,
      // is a kick, so neither is held to the limit.
      EXPECT_LT(last, 0.3f) << b.state;
    }
  }
}

TEST_F(Content, HeroIsBuiltAsTheGameExpects) {
  GameObject& h = hero();
  EXPECT_EQ(h.tag(), "Player");
  auto* rb = h.getComponent<Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_FALSE(rb->useGravity());
  // Compared for equality, so a further frozen axis would fail as surely as a missing one.
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_NE(h.getComponent<CapsuleCollider>(), nullptr);
  EXPECT_NE(h.getComponent<WalkerController>(), nullptr);
  EXPECT_NE(h.getComponent<CharacterKeyboardInput>(), nullptr);
  EXPECT_NE(h.getComponent<AnimationControl>(), nullptr);
  EXPECT_NE(h.getComponent<ThunderClap>(), nullptr);
  EXPECT_NE(h.getComponent<PlayerAttack>(), nullptr);
  ASSERT_NE(h.getComponent<HealthScript>(), nullptr);
  EXPECT_TRUE(h.getComponent<HealthScript>()->is_Player);
  GameObject& m = heroModel();
  EXPECT_NE(m.getComponent<Animator>(), nullptr);
  EXPECT_NE(m.getComponent<AnimationDelegate>(), nullptr);
  auto* inner = m.getComponent<InnerAnimationControl>();
  ASSERT_NE(inner, nullptr);
  // The four hit points start switched off, so that merely standing near a thug deals no blow. The
  // ASSERT on each reference comes first because the checks after it go through the pointer.
  for (const ObjectRef& p : {inner->Right_hand_attack, inner->Left_hand_attack, inner->Right_leg_attack,
                             inner->Left_leg_attack}) {
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->activeSelf());
    EXPECT_TRUE(p->getComponent<AttackUniversal>()->is_Player);
    // The whole mask is compared: a hit point that also touched another layer would fail.
    EXPECT_EQ(p->getComponent<AttackUniversal>()->collisionLayer, layerBit(content::kEnemyLayer));
  }
  auto* cam = h.getComponentInChildren<CameraController>();
  ASSERT_NE(cam, nullptr);
  EXPECT_NE(cam->gameObject().getComponent<CameraMouseInput>(), nullptr);
  // The tagged camera has to hang below the hero in the hierarchy, which is what carries it along
  // when he moves.
  EXPECT_TRUE(g.world.findWithTag("MainCamera")->transform().isChildOf(h.transform()));
}

TEST_F(Content, ThugIsBuiltAsTheGameExpects) {
  GameObject& t = thug(1);
  EXPECT_EQ(t.layer(), content::kEnemyLayer);
  EXPECT_NE(t.getComponent<Rigidbody>(), nullptr);
  EXPECT_NE(t.getComponent<Collider>(), nullptr);
  EXPECT_NE(t.getComponent<EnemyMovement>(), nullptr);
  ASSERT_NE(t.getComponent<HealthScript>(), nullptr);
  EXPECT_FALSE(t.getComponent<HealthScript>()->is_Player);
  GameObject& m = thugModel(1);
  // The tag sits on the model while the layer checked above sits on the root, so a lookup by tag
  // yields the model and not the object holding the health and movement.
  EXPECT_EQ(m.tag(), "Enemy");
  EXPECT_NE(m.getComponent<Animator>(), nullptr);
  EXPECT_NE(m.getComponent<EnemyAnimation>(), nullptr);
  auto* relay = m.getComponent<AnimationDelegate>();
  ASSERT_NE(relay, nullptr);
  EXPECT_TRUE(relay->left_arm_attack_point);
  EXPECT_TRUE(relay->whoost_Sound && relay->fall_sound && relay->ground_hit_sound && relay->dead_sound);
  // The mirror of the hero's hit points: a thug's blows look for the player's layer.
  EXPECT_EQ(relay->right_leg_attack_point->getComponent<AttackUniversal>()->collisionLayer,
            layerBit(content::kPlayerLayer));
  EXPECT_NE(t.getComponentInChildren<BillBord>(), nullptr);
  // The slider is searched for from the billboard's object, not from the thug, so a bar placed
  // elsewhere under the thug does not pass.
  EXPECT_NE(t.getComponentInChildren<BillBord>()->gameObject().getComponentInChildren<Slider>(), nullptr);
}

TEST_F(Content, ControlsCarryTheirHolderFieldNames) {
  ButtonManager& bm = buttons();
  EXPECT_EQ(bm.gameObject().name(), "In_GameControls");
  struct Field {
    const char* name;
    const ObjectRef& ref;
  } fields[] = {{"Punch", bm.Punch},     {"Kick", bm.Kick},         {"Jump", bm.Jump},
                {"Clap", bm.Clap},       {"InputField", bm.InputField}, {"PowerBar", bm.PowerBar},
                {"Joystick", bm.Joystick}, {"Deaddialog", bm.Deaddialog}, {"PlusAdder", bm.PlusAdder}};
  // The table holds references to the manager's own fields, so each name is checked against the
  // object that field really points to.
  for (const Field& f : fields) {
    ASSERT_TRUE(f.ref) << f.name;
    EXPECT_EQ(f.ref->name(), f.name);
  }
  // Punch and Kick must share one parent, and that parent carries the handler.
  GameObject& fight = bm.Punch->transform().parent()->gameObject();
  EXPECT_NE(fight.getComponent<FightControlsHandler>(), nullptr);
  EXPECT_EQ(bm.Kick->transform().parent(), &fight.transform());
  EXPECT_FALSE(bm.Deaddialog->activeSelf());
  EXPECT_FALSE(bm.PlusAdder->activeSelf());
  EXPECT_NE(g.world.findWithTag("HealthUI"), nullptr);
  EXPECT_NE(g.world.find("Canvas"), nullptr);
  EXPECT_NE(g.world.find("EnemyHolder"), nullptr);
  EXPECT_EQ(g.world.layers().name(0), "Default");
  EXPECT_EQ(g.world.layers().byName("Enemy"), content::kEnemyLayer);
}

TEST_F(Content, ClapEffectThrowsParticlesAtStandingEnemies) {
  GameObject* fx = g.world.instantiate(content::kClapTemplate, Vec3(0, 0, 50));
  ASSERT_NE(fx, nullptr);
  // Only the beginning is compared, which leaves room for a suffix on the copy's name.
  EXPECT_TRUE(fx->name().starts_with("ClapAttack"));
  ASSERT_NE(fx->getComponent<ParticleSystem>(), nullptr);
  EXPECT_GT(fx->getComponent<ParticleSystem>()->main.duration, 0.5f);
  int colliding = 0;
  for (ParticleSystem* ps : fx->getComponentsInChildren<ParticleSystem>()) {
    // The search also returns the system on the root itself, which is left out: the collision
    // rules are asked of the child systems alone.
    if (&ps->gameObject() == fx) continue;
    EXPECT_TRUE(ps->collision.enabled);
    EXPECT_EQ(ps->collision.collidesWith, layerBit(content::kEnemyLayer));
    ++colliding;
  }
  // Without this count, an effect with no child systems would pass, since the loop would have
  // checked nothing.
  EXPECT_GE(colliding, 1);
}

TEST(Sounds, AreAudibleDistinctAndNeverClip) {
  std::vector<std::shared_ptr<AudioClip>> clips = {content::makeWhoosh(),     content::makeFall(),
                                                   content::makeGroundHit(),  content::makeDeathCry(),
                                                   content::makePunchImpact(), content::makeClap(),
                                                   content::makeCoin()};
  std::set<std::string> names;
  std::vector<std::pair<float, float>> shapes;  // length, loudness
  for (const auto& c : clips) {
    ASSERT_GT(c->frames(), 0u) << c->name();
    names.insert(c->name());
    int peak = 0;
    // Summed in double because squares grow fast: one sample of 32767 gives 1,073,676,289, and
    // three of them already exceed a 32-bit int.
    double energy = 0;
    for (int16_t s : c->samples()) {
      // Widened to int before abs, so -32768 becomes 32768 and then fails the ceiling check below.
      peak = std::max(peak, std::abs(int(s)));
      energy += double(s) * s;
    }
    // Root mean square scaled to about 0..1. The frames check above keeps the divisor from being
    // zero.
    double rms = std::sqrt(energy / double(c->samples().size())) / 32767.0;
    // Integer division gives 8191, so together with the next check a peak must lie between 8192
    // and 32766.
    EXPECT_GT(peak, 32767 / 4) << c->name();  // loud enough, the whoosh even at a fifth
    EXPECT_LT(peak, 32767) << c->name();      // and not slammed into the ceiling
    EXPECT_LT(c->length(), 1.6f) << c->name();
    shapes.push_back({c->length(), float(rms)});
  }
  // The set drops duplicates, so equal sizes mean that no two clips share a name.
  EXPECT_EQ(names.size(), clips.size());
  // Compares each pair once, 21 for seven clips. Differing clearly in one measure is enough:
  // lengths 0.30 and 0.31 pass with loudness 0.20 and 0.25, but fail with 0.20 and 0.21. Entry i
  // of shapes belongs to clip i, as the loop above adds one for each clip in order.
  for (size_t i = 0; i < shapes.size(); ++i)
    for (size_t j = i + 1; j < shapes.size(); ++j)
      EXPECT_TRUE(std::abs(shapes[i].first - shapes[j].first) > 0.02f ||
                  std::abs(shapes[i].second - shapes[j].second) > 0.02f)
          << clips[i]->name() << " vs " << clips[j]->name();
}

}  // namespace
}  // namespace vorn
