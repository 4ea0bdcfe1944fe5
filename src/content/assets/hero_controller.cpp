// The hero's graph: locomotion blended on speed, airborne states on the grounded flag, and the
// attack, hit, clap and death states that code plays by name.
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
    c->addState("Death", heroDeathClip());
    return c;
  }();
  return shared;
}

}  // namespace vorn::content
