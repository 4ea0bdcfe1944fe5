// The hero's graph: locomotion blended on speed, airborne states on the grounded flag, the
// traversal states on the swing and wall flags, and the attack, hit, clap and death states that
// code plays by name.
#include <functional>
#include <string_view>

#include "content/assets/clips.h"
#include "content/assets/controllers.h"

namespace vorn::content {

namespace {
void addParameters(AnimatorController& c) {
  c.addFloat("HorizontalSpeed").addFloat("VerticalSpeed").addBool("IsGrounded", true);
  c.addBool("IsSwinging").addInt("SwingRandom").addBool("InAirAfterSwing").addInt("InAirRandomSwing");
  c.addBool("IsWallRide").addFloat("WallX").addFloat("WallY");
  c.addBool("Clap").addFloat("AxisX").addFloat("AxisY");
}

// A one-shot that hands back to locomotion when it ends.
void oneShot(AnimatorController& c, const char* name, ClipPtr clip, float speed = 1) {
  c.addState(name, std::move(clip)).setSpeed(speed);
  c.addTransition(name, "Locomotion").exitTime(0.96f).fade(0.12f);
}

// The states a swing or a wall run may interrupt. Not "any state": that would also leave
// "Death" and cut off the clip that ends the game.
constexpr const char* kInterruptible[] = {"Locomotion", "Jump",   "Fall",      "Land",    "Power Jump", "AirFlip",
                                          "AirSpread",  "AirDive", "Hit1",     "Hit2",    "Swing1",     "Swing2",
                                          "Wall Run"};

void fromInterruptible(AnimatorController& c, const char* to, const std::function<void(Transition&)>& when) {
  for (const char* from : kInterruptible)
    if (std::string_view(from) != to) when(c.addTransition(from, to));
}

void addTraversal(AnimatorController& c) {
  c.addState("Swing1", swingOneHandClip()).setLoop();
  c.addState("Swing2", swingTuckedClip()).setLoop();
  c.addState("AirFlip", airFlipClip());
  c.addState("AirSpread", airSpreadClip()).setLoop();
  c.addState("AirDive", airDiveClip()).setLoop();
  c.addState("Wall Run")
      .blend2D("WallX", "WallY",
               {{wallClingClip(), {0, 0}},
                {runClip(), {0, 1}},
                {wallClingClip(), {0, -1}},
                {wallStepClip(), {1, 0}},
                {wallStepClip(), {-1, 0}}});
  c.addState("Power Jump", powerJumpClip());

  // The wall first: it ends any swing.
  fromInterruptible(c, "Wall Run", [](Transition& t) { t.when("IsWallRide").fade(0.12f); });
  const char* swings[] = {"Swing1", "Swing2"};
  for (int i = 0; i < 2; ++i)
    fromInterruptible(c, swings[i], [i](Transition& t) { t.when("IsSwinging").equals("SwingRandom", i).fade(0.15f); });
  c.addTransition("Wall Run", "Locomotion").whenNot("IsWallRide").when("IsGrounded").fade(0.2f);
  c.addTransition("Wall Run", "Fall").whenNot("IsWallRide").fade(0.2f);

  const char* falls[] = {"AirFlip", "AirSpread", "AirDive"};
  for (const char* swing : swings) {
    for (int i = 0; i < 3; ++i)
      c.addTransition(swing, falls[i]).whenNot("IsSwinging").when("InAirAfterSwing").equals("InAirRandomSwing", i).fade(0.12f);
    c.addTransition(swing, "Land").whenNot("IsSwinging").when("IsGrounded").fade(0.08f);
    c.addTransition(swing, "Fall").whenNot("IsSwinging").fade(0.2f);
  }
  for (const char* fall : falls) c.addTransition(fall, "Land").when("IsGrounded").fade(0.06f);
  c.addTransition("AirFlip", "AirSpread").exitTime(0.98f).fade(0.15f);
  // Not straight back down when the power starts a frame before the walker takes off.
  c.addTransition("Power Jump", "Land").when("IsGrounded").exitTime(0.2f).fade(0.05f);
  c.addTransition("Power Jump", "Fall").exitTime(0.98f).fade(0.2f);
}
}  // namespace

std::shared_ptr<AnimatorController> heroController() {
  static std::shared_ptr<AnimatorController> shared = [] {
    auto c = std::make_shared<AnimatorController>("Hero");
    addParameters(*c);
    c->addState("Locomotion").blend1D("HorizontalSpeed", {{idleClip(), 0}, {walkClip(), 2.5f}, {runClip(), 7.0f}});
    c->addState("Jump", jumpClip());
    c->addState("Fall", fallClip()).setLoop();
    c->addState("Land", landClip());
    c->addTransition("Locomotion", "Jump").whenNot("IsGrounded").greater("VerticalSpeed", 0.5f).fade(0.08f);
    c->addTransition("Locomotion", "Fall").whenNot("IsGrounded").less("VerticalSpeed", -2.0f).fade(0.2f);
    c->addTransition("Jump", "Land").when("IsGrounded").fade(0.05f);
    c->addTransition("Jump", "Fall").exitTime(0.95f).fade(0.2f);
    c->addTransition("Fall", "Land").when("IsGrounded").fade(0.05f);
    c->addTransition("Land", "Locomotion").exitTime(0.9f).fade(0.15f);

    oneShot(*c, "Punch1", heroPunch1Clip());
    oneShot(*c, "Punch2", heroPunch2Clip());
    oneShot(*c, "Punch3", heroPunch3Clip());
    oneShot(*c, "Kick1", heroKick1Clip());
    oneShot(*c, "Kick2", heroKick2Clip());
    oneShot(*c, "Hit1", hitHeadClip("Hit1"));
    oneShot(*c, "Hit2", hitBodyClip("Hit2"));
    oneShot(*c, "Thunderclap", thunderclapClip());
    oneShot(*c, "Grab And Slam", grabAndSlamClip());
    addTraversal(*c);
    c->addState("Death", heroDeathClip());
    return c;
  }();
  return shared;
}

}  // namespace vorn::content
