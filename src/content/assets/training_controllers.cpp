/*
 * Builds two small idle-and-walk graphs that differ in what ends the walk: one follows a bool, the
 * other plays a set length after a trigger. Each is made on the first call and then shared, so a
 * change to the returned graph reaches every body using it.
 */
#include "content/assets/training_controllers.h"

#include "content/assets/clips.h"

namespace vorn::content {

std::shared_ptr<AnimatorController> boxWalkerController() {
  static std::shared_ptr<AnimatorController> shared = [] {
    auto c = std::make_shared<AnimatorController>("Training/Walker");
    c->addBool("IsWalking");
    c->addState("Idle", idleClip()).setLoop();
    c->addState("Walk", walkClip()).setLoop();
    c->addTransition("Idle", "Walk").when("IsWalking").fade(0.15f);
    c->addTransition("Walk", "Idle").whenNot("IsWalking").fade(0.2f);
    return c;
  }();
  return shared;
}

std::shared_ptr<AnimatorController> strollController() {
  static std::shared_ptr<AnimatorController> shared = [] {
    auto c = std::make_shared<AnimatorController>("Training/Stroll");
    c->addTrigger("Walk");
    c->addState("Idle", idleClip()).setLoop();
    c->addState("Walk", walkClip()).setLoop();
    c->addTransition("Idle", "Walk").when("Walk").fade(0.15f);
    // Exit time counts passes of the looping clip, so 3 lets the walk play through three times
    // before it fades; no parameter is needed to stop it.
    c->addTransition("Walk", "Idle").exitTime(3).fade(0.25f);
    return c;
  }();
  return shared;
}

}  // namespace vorn::content
