// The thug's graph: idle and walk on "Movement", three attacks from either, flinches, the
// knock-down that freezes it while down, death, and the states other code plays by name.
#include "content/assets/clips.h"
#include "content/assets/controllers.h"

namespace vorn::content {

namespace {
void backToIdle(AnimatorController& c, const char* state) {
  c.addTransition(state, "Enemy_Idle").exitTime(0.96f).fade(0.15f);
}
}  // namespace

std::shared_ptr<AnimatorController> thugController() {
  static std::shared_ptr<AnimatorController> shared = [] {
    auto c = std::make_shared<AnimatorController>("Thug");
    for (const char* t : {"Attack1", "Attack2", "Attack3", "Hit", "KnockDown", "StandUp", "Death"}) c->addTrigger(t);
    c->addBool("Movement");

    c->addState("Enemy_Idle", idleClip()).setLoop();
    c->addState("Walk", walkClip()).setLoop().setSpeed(1.6f);
    c->addTransition("Enemy_Idle", "Walk").when("Movement").fade(0.15f);
    c->addTransition("Walk", "Enemy_Idle").whenNot("Movement").fade(0.15f);

    const char* attacks[] = {"Attack1", "Attack2", "Attack3"};
    for (int i = 0; i < 3; ++i) {
      c->addState(attacks[i], thugAttackClip(i));
      c->addTransition("Enemy_Idle", attacks[i]).when(attacks[i]).fade(0.08f);
      c->addTransition("Walk", attacks[i]).when(attacks[i]).fade(0.08f);
      backToIdle(*c, attacks[i]);
    }

    // Reactions interrupt whatever plays; their clips switch any live attack point off.
    c->addState("Hit", hitHeadClip("Hit"));
    c->addAnyStateTransition("Hit").when("Hit").fade(0.05f);
    backToIdle(*c, "Hit");
    c->addState("KnockDown", thugKnockDownClip());
    c->addAnyStateTransition("KnockDown").when("KnockDown").fade(0.05f);
    backToIdle(*c, "KnockDown");
    c->addState("Stand Up", standUpClip());
    c->addAnyStateTransition("Stand Up").when("StandUp").fade(0.1f);
    backToIdle(*c, "Stand Up");
    c->addState("Death", thugDeathClip());
    c->addAnyStateTransition("Death").when("Death").fade(0.05f);

    c->addState("Enemy_Hit1", hitHeadClip("Enemy_Hit1"));
    backToIdle(*c, "Enemy_Hit1");
    c->addState("Hit2", hitBodyClip("Hit2"));
    backToIdle(*c, "Hit2");
    c->addState("SweepFall", sweepFallClip());
    backToIdle(*c, "SweepFall");
    c->addState("Hanging Idle", hangingIdleClip()).setLoop();
    c->addState("DeathGround", deathGroundClip()).setLoop();
    return c;
  }();
  return shared;
}

}  // namespace vorn::content
