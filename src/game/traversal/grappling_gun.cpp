#include "game/traversal/grappling_gun.h"

#include <limits>

#include "game/combat/animation_delegate.h"
#include "game/combat/health_script.h"
#include "game/shared/button_manager.h"
#include "game/shared/my_button.h"
#include "game/traversal/swing_button_control.h"
#include "platform/animation/animator.h"
#include "platform/core/type_registry.h"
#include "platform/math/random.h"
#include "platform/movement/walker_controller.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/spring_joint.h"
#include "platform/render/line_renderer.h"

namespace vorn {

VORN_REGISTER_COMPONENT(GrapplingGun);

void GrapplingGun::onCreate() {
  lr = gameObject().getComponent<LineRenderer>();
  if (LineRenderer* line = lr.get()) line->positions.reserve(2);  // the web's two ends, before the first throw
  controller = gameObject().getComponentInParent<WalkerController>();
  rb = gameObject().getComponentInParent<Rigidbody>();
  // Unset by the scene: the hero is the body the model belongs to (a skin's model is built alone).
  if (!player && rb) player = &rb->gameObject();
  anim = gameObject().getComponent<Animator>();
  animdel = gameObject().getComponent<AnimationDelegate>();
  insta = true;
}

void GrapplingGun::start() {
  if (btn) return;
  ButtonManager* bm = ButtonManager::find(world());
  auto* control = bm ? bm->gameObject().getComponent<SwingButtonControl>() : nullptr;
  if (GameObject* button = control ? control->swingBtn.get() : nullptr) btn = button->getComponent<MyButton>();
}

void GrapplingGun::update() {
  groundCheck();
  Animator* a = anim.get();
  MyButton* b = btn.get();
  if (!a || !b) return;
  if (b->buttonPressed && insta) {
    // On the ground the press waits; in the air it is used up whether or not a web sticks.
    if (a->getBool("IsGrounded")) return;
    // A fallen hero swings no more (its death must play out to the dead dialog).
    if (GameObject* hero = player.get(); hero && HealthScript::hasDied(*hero)) return;
    StartGrapple();
    if (WalkerController* w = controller.get()) w->setMomentum(math::kZero);
    insta = false;
  } else if (!b->buttonPressed && !insta) {
    if (a->getBool("IsSwinging")) {
      a->setBool("InAirAfterSwing", true);
      a->setInteger("InAirRandomSwing", randomRange(0, 3));
    }
    StopGrapple();
    // A delayed destruction only lists the spot, so the walk may go on over it.
    world().forEachWithTag("WebSpots", [this](GameObject& spot) {
      world().destroy(spot, kSpotsLinger);
      return true;
    });
    insta = true;
  }
}

void GrapplingGun::groundCheck() {
  Physics* physics = world().service<Physics>();
  if (!physics) return;
  isGrounded = physics->checkSphere(transform().position(), kGroundRadius, whatIsGround);
  if (!isGrounded) return;
  if (Animator* a = anim.get()) {
    a->setBool("IsGrounded", true);
    a->setBool("InAirAfterSwing", false);
  }
}

void GrapplingGun::StartGrapple() {
  Vec3 anchor;
  if (!findAnchor(anchor) && !fallbackAnchor(anchor)) return;
  grapplePoint = anchor;
  buildJoint();
}

bool GrapplingGun::findAnchor(Vec3& anchor) {
  Physics* physics = world().service<Physics>();
  if (!physics) return false;
  const Vec3 origin = transform().position();
  const Vec3 right = transform().right();
  RaycastHit hit;
  for (const Vec3& dir : {right, -right}) {
    if (physics->raycast(origin, dir, hit, maxDistance, whatIsGrappleable)) {
      anchor = hit.point;
      return true;
    }
  }
  return false;
}

bool GrapplingGun::fallbackAnchor(Vec3& anchor) {
  if (transform().position().y > kFallbackCeiling) return false;
  float side = SwingDir ? kFallbackSide : -kFallbackSide;
  SwingDir = !SwingDir;
  Vec3 q = transform().transformPoint(Vec3(side, kFallbackUp, kFallbackAhead));
  GameObject* marker = world().instantiate(kAnchorMarker, q, transform().rotation());
  anchor = marker ? marker->transform().position() : q;
  return true;
}

void GrapplingGun::buildJoint() {
  // Twice the height plus 30: the web reaches far above where it hit, so the arc is wide.
  grapplePoint.y = 2 * grapplePoint.y + 30;
  world().instantiate(kAnchorMarker, grapplePoint, transform().rotation());
  if (Animator* a = anim.get()) {
    a->setBool("IsSwinging", true);
    a->setInteger("SwingRandom", randomRange(0, 2));
    a->setBool("InAirAfterSwing", false);
  }
  if (AnimationDelegate* d = animdel.get()) d->web_Sound();
  invoke("web_glide_sound", 1.0f);

  GameObject* body = player.get();
  if (!body) return;
  auto& j = body->addComponent<SpringJoint>();
  auto& force = body->addComponent<ConstantForce>();
  joint = &j;
  cf = &force;
  j.autoConfigureConnectedAnchor = false;
  j.connectedAnchor = grapplePoint;
  float d = math::distance(body->transform().position(), grapplePoint);
  j.maxDistance = d / 3;
  j.minDistance = d * 0.5f;
  j.spring = 2;
  j.damper = 5;
  j.massScale = 1;

  if (LineRenderer* line = lr.get()) line->setPositionCount(2);
  if (GameObject* tip = gunTip.get()) currentGrapplePosition = tip->transform().position();
  isGrappling = true;
  if (Rigidbody* r = rb.get()) {
    r->addForce(transform().up() * kKick, ForceMode::Impulse);
    r->addForce(transform().forward() * kKick, ForceMode::Impulse);
  }
}

void GrapplingGun::fixedUpdate() {
  Rigidbody* r = rb.get();
  if (!r) return;
  xvel = transform().inverseTransformDirection(r->velocity());
  if (isGrappling) maintainSwing();
}

void GrapplingGun::maintainSwing() {
  Rigidbody& r = *rb;
  if (WalkerController* w = controller.get()) w->setEnabled(false);
  r.setUseGravity(true);
  // The swing stays in the plane the hero faces: drift along its right is taken out every step.
  xvel.x = 0;
  r.setVelocity(transform().transformDirection(xvel));
  if (ConstantForce* force = cf.get(); force && inThrustBand(xvel.z)) force->force = r.velocity() * kThrustShare;
}

void GrapplingGun::lateUpdate() {
  if (!joint) return;
  currentGrapplePosition = math::lerp(currentGrapplePosition, grapplePoint, time().deltaTime * kLineSpeed);
  LineRenderer* line = lr.get();
  GameObject* tip = gunTip.get();
  if (!line || !tip) return;
  line->setPosition(0, tip->transform().position());
  line->setPosition(1, currentGrapplePosition);
}

void GrapplingGun::StopGrapple() {
  if (LineRenderer* line = lr.get()) line->setPositionCount(0);
  isGrappling = false;
  // A swing shorter than a second starts no glide after it has ended.
  cancelInvoke("web_glide_sound");
  if (AnimationDelegate* d = animdel.get()) d->glide_Sound(false);
  if (Animator* a = anim.get()) a->setBool("IsSwinging", false);
  // Off at once: a wall run stops the swing inside a physics step, and a later step of the same
  // frame must not pull on the web any more.
  for (Component* c : {static_cast<Component*>(joint.get()), static_cast<Component*>(cf.get())}) {
    if (!c) continue;
    c->setEnabled(false);
    world().destroy(*c);
  }
  joint = {};
  cf = {};
  // Whether the hero stands now, not when this component last looked: a wall run stops the swing
  // in a physics step, and a ground contact left over from the take-off would hand the hero to
  // the walker for the whole run (the shooter is switched off on the wall, so its look stays).
  if (isActiveAndEnabled()) groundCheck();
  if (!isGrounded) return;
  if (WalkerController* w = controller.get()) w->setEnabled(true);
  if (Rigidbody* r = rb.get()) r->setUseGravity(false);
}

bool GrapplingGun::IsGrappling() const { return static_cast<bool>(joint); }

GameObject* GrapplingGun::FindClosestEnemy(std::string_view tag) const {
  // Walked in place: a list would grow with the tagged objects, mid-swing.
  const Vec3 here = transform().position();
  GameObject* closest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  world().forEachWithTag(tag, [&](GameObject& o) {
    Vec3 d = o.transform().position() - here;
    float d2 = glm::dot(d, d);
    if (d2 < best) {
      best = d2;
      closest = &o;
    }
    return true;
  });
  return closest;
}

void GrapplingGun::web_glide_sound() {
  if (AnimationDelegate* d = animdel.get()) d->glide_Sound(true);
}

void GrapplingGun::reflect(Reflector& r) {
  r.field("lr", lr);
  r.field("grapplePoint", grapplePoint);
  r.field("whatIsGrappleable", whatIsGrappleable);
  r.field("whatIsGround", whatIsGround);
  r.field("gunTip", gunTip);
  r.field("player", player);
  r.field("maxDistance", maxDistance);
  r.field("joint", joint);
  r.field("isGrappling", isGrappling);
  r.field("controller", controller);
  r.field("rb", rb);
  r.field("cf", cf);
  r.field("xvel", xvel);
  r.field("anim", anim);
  r.field("isGrounded", isGrounded);
  r.field("SwingDir", SwingDir);
  r.field("animdel", animdel);
  r.field("btn", btn);
  r.field("insta", insta);
  r.field("currentGrapplePosition", currentGrapplePosition);
  r.op("StopGrapple", [this] { StopGrapple(); });
  r.op("web_glide_sound", [this] { web_glide_sound(); });
}

}  // namespace vorn
