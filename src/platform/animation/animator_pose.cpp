// The Animator's bones: found once below its object, posed from the playing clips.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace vorn {

namespace {

// The first descendant carrying each wanted name, depth first.
void findBones(Transform& t, std::unordered_map<std::string, Transform*>& wanted, size_t& left) {
  // Stops as soon as every wanted name is found, as left reaching 0 ends the loops of the callers
  // up the tree too. The starting transform itself is never tested, and a second object of the
  // same name is passed over because its entry is already filled.
  for (size_t i = 0; i < t.childCount() && left > 0; ++i) {
    Transform& c = t.child(i);
    auto it = wanted.find(c.gameObject().name());
    if (it != wanted.end() && !it->second) {
      it->second = &c;
      --left;
    }
    findBones(c, wanted, left);
  }
}

// Turns normalised time into seconds within the clip. For a clip of 2 s, norm 2.25 gives 0.5 s
// when looping, while a state that does not loop holds at 2 s.
float sampleTime(double norm, float length, bool loop) {
  const double f = loop ? norm - std::floor(norm) : std::min(norm, 1.0);
  return static_cast<float>(f) * length;
}

}  // namespace

// Collects the distinct bone names of all states first, so that one walk of the hierarchy finds
// them all, then records for each curve which entry of bones_ it drives.
void Animator::bindBones() {
  resolvedAt_ = kUnresolved;
  bones_.clear();
  curveBones_.clear();
  std::unordered_map<std::string, Transform*> wanted;
  for (const AnimatorState& s : bound_->states())
    for (const AnimationClip* c : s.clips())
      if (c)
        for (const BoneCurve& curve : c->curves()) wanted.emplace(curve.bone, nullptr);
  size_t left = wanted.size();
  findBones(transform(), wanted, left);

  // Curves with the same bone name share one entry of bones_, which is what lets several clips add
  // into one sum when they blend.
  std::unordered_map<std::string, int> index;
  for (const AnimatorState& s : bound_->states()) {
    auto& perClip = curveBones_.emplace_back();
    for (const AnimationClip* c : s.clips()) {
      auto& perCurve = perClip.emplace_back();
      // The empty list just added stays for a null clip, so later clips keep their index in
      // perClip.
      if (!c) continue;
      for (const BoneCurve& curve : c->curves()) {
        Transform* t = wanted[curve.bone];
        if (!t) {
          Log::once("animator-bone:" + c->name() + ":" + curve.bone,
                    "Animator on '" + gameObject().path() + "': clip '" + c->name() + "' animates the missing bone '" +
                        curve.bone + "'");
          // The -1 keeps this list parallel to the clip's curves, which accumulate and clipTargets
          // index by position.
          perCurve.push_back(-1);
          continue;
        }
        auto [it, added] = index.emplace(curve.bone, static_cast<int>(bones_.size()));
        // The bind pose is whatever local pose the bone has at this moment, and it fills in for
        // missing weight later.
        if (added)
          bones_.push_back(
              Bone{ObjectRef(&t->gameObject()), t->localPosition(), t->localRotation(), {}, {}, 0, 0, &curve.bone});
        perCurve.push_back(it->second);
      }
    }
  }
  boneTransforms_.reserve(bones_.size());
  size_t curves = 0;
  for (const auto& perClip : curveBones_)
    for (const auto& perCurve : perClip) curves = std::max(curves, perCurve.size());
  clipTargets_.list.reserve(curves);
}

// A bone destroyed and built again (a swapped limb, a new skin below the animator) is found
// anew by name; one that stays gone is skipped.
void Animator::refindBones() {
  const size_t objects = world().objectCount();
  // While the object count stays the same, 29 calls return here and the 30th searches, which also
  // catches one object going as another comes. bonesLost_ stays set meanwhile.
  if (objects == lostObjectCount_ && ++lostFrames_ < 30) return;
  lostObjectCount_ = objects;
  lostFrames_ = 0;
  // Cleared before the search; posing sets it again if an animated bone is still missing.
  bonesLost_ = false;
  std::unordered_map<std::string, Transform*> wanted;
  for (const Bone& b : bones_)
    if (!b.object) wanted.emplace(*b.name, nullptr);
  size_t left = wanted.size();
  findBones(transform(), wanted, left);
  // A bone found again need not change the removal count, so the cached transforms are marked
  // stale by hand.
  resolvedAt_ = kUnresolved;
  for (Bone& b : bones_) {
    if (b.object) continue;
    if (Transform* t = wanted[*b.name]) {
      b.object = ObjectRef(&t->gameObject());
      b.bindPosition = t->localPosition();
      b.bindRotation = t->localRotation();
    }
  }
}

// The raw pointers are kept only while no object has been removed, so this must run before
// boneTransforms_ is used in a frame.
void Animator::resolveBones() {
  const uint64_t removals = detail::objectSlots().removals();
  if (removals == resolvedAt_) return;
  resolvedAt_ = removals;
  // Also makes the list kept by clipTargets out of date, since it copies these pointers.
  ++resolves_;
  boneTransforms_.resize(bones_.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    GameObject* o = bones_[i].object.get();
    boneTransforms_[i] = o ? &o->transform() : nullptr;
  }
}

// Adds one state's clips into the bones' sums, which pose must have zeroed. At a state weight of
// 0.5, a blend child of weight 0.5 adds a quarter of its pose.
void Animator::accumulate(const Playing& p, float weight) {
  if (weight <= 0) return;
  const AnimatorState& s = bound_->states()[static_cast<size_t>(p.state)];
  const auto& perClip = curveBones_[static_cast<size_t>(p.state)];
  if (s.isBlendTree()) weights(p.state, scratchWeights_);
  const size_t clipCount = s.isBlendTree() ? s.blend.children.size() : 1;
  for (size_t k = 0; k < clipCount; ++k) {
    const AnimationClip* clip = s.isBlendTree() ? s.blend.children[k].clip.get() : s.clip.get();
    const float w = weight * (s.isBlendTree() ? scratchWeights_[k] : 1.0f);
    if (!clip || w <= 0) continue;
    const float t = sampleTime(p.norm, clip->length(), s.loop);
    const auto& curves = clip->curves();
    const auto& map = perClip[k];
    for (size_t c = 0; c < curves.size(); ++c) {
      if (map[c] < 0) continue;
      Bone& b = bones_[static_cast<size_t>(map[c])];
      Vec3 pos;
      Quat rot;
      if (AnimationClip::samplePosition(curves[c], t, pos)) {
        b.position += pos * w;
        b.positionWeight += w;
      }
      // The first rotation to reach a bone is compared with the bind rotation, because the sum is
      // still zero; later ones are compared with the sum.
      if (AnimationClip::sampleRotationRaw(curves[c], t, rot)) {
        // Sum on one hemisphere so opposite signs of one rotation do not cancel.
        if (glm::dot(rot, b.rotationWeight > 0 ? b.rotation : b.bindRotation) < 0) rot = -rot;
        b.rotation = Quat(b.rotation.w + rot.w * w, b.rotation.x + rot.x * w, b.rotation.y + rot.y * w,
                          b.rotation.z + rot.z * w);
        b.rotationWeight += w;
      }
    }
  }
}

const Animator::ClipTargets& Animator::clipTargets(size_t k) {
  ClipTargets& c = clipTargets_;
  if (c.state == current_.state && c.clip == k && c.resolve == resolves_) return c;
  c.state = current_.state;
  c.clip = k;
  c.resolve = resolves_;
  c.lost = false;
  c.list.clear();
  for (int bone : curveBones_[static_cast<size_t>(current_.state)][k]) {
    c.list.push_back(bone < 0 ? nullptr : boneTransforms_[static_cast<size_t>(bone)]);
    // Only a bone that was bound and has since gone counts as lost; one never found (-1) starts no
    // search.
    c.lost = c.lost || (bone >= 0 && !c.list.back());
  }
  return c;
}

// One clip at full weight (most frames of most states): keys go straight onto the bones.
bool Animator::poseDirect() {
  // Returning false sends pose to the weighted sums; true means there is nothing left to do, even
  // when the state has no clip.
  if (previous_.state >= 0) return false;
  const AnimatorState& s = bound_->states()[static_cast<size_t>(current_.state)];
  size_t k = 0;
  if (s.isBlendTree()) {
    weights(current_.state, scratchWeights_);
    while (k < scratchWeights_.size() && scratchWeights_[k] < 1.0f) ++k;
    // Weights 0, 1, 0 pick child 1, while 0.4 and 0.6 run off the end and need the sums.
    if (k == scratchWeights_.size()) return false;
  }
  const AnimationClip* clip = s.isBlendTree() ? s.blend.children[k].clip.get() : s.clip.get();
  if (!clip) return true;
  const float t = sampleTime(current_.norm, clip->length(), s.loop);
  const auto& curves = clip->curves();
  const ClipTargets& targets = clipTargets(k);
  bonesLost_ = bonesLost_ || targets.lost;
  for (size_t c = 0; c < curves.size(); ++c) {
    Transform* bone = targets.list[c];
    if (!bone) continue;
    Vec3 pos;
    Quat rot;
    if (AnimationClip::samplePosition(curves[c], t, pos)) bone->setLocalPosition(pos);
    if (AnimationClip::sampleRotationRaw(curves[c], t, rot)) bone->setLocalRotation(rot);
  }
  return true;
}

void Animator::pose() {
  if (bonesLost_) refindBones();
  if (bones_.empty()) return;
  resolveBones();
  if (poseDirect()) return;
  for (Bone& b : bones_) {
    b.position = Vec3(0);
    b.rotation = Quat(0, 0, 0, 0);
    b.positionWeight = b.rotationWeight = 0;
  }
  float w = 1;
  if (previous_.state >= 0) {
    // At 0.1 s of a 0.4 s fade the new state weighs 0.25 and the old one 0.75. A zero duration
    // counts as finished and avoids the division.
    w = fadeDuration_ > 0 ? std::min(1.0f, fadeTime_ / fadeDuration_) : 1.0f;
    accumulate(previous_, 1 - w);
  }
  accumulate(current_, w);
  // What a playing clip does not animate rests at the pose the bone had when bound.
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Bone& b = bones_[i];
    // Bones that no playing clip touched keep their present transform, and a missing one among
    // them starts no search.
    if (b.positionWeight <= 0 && b.rotationWeight <= 0) continue;
    if (!boneTransforms_[i]) {
      bonesLost_ = true;
      continue;
    }
    Transform& t = *boneTransforms_[i];
    // If only the old state moves this bone, at weight 0.75, the bind position supplies the other
    // 0.25. The max stops rounding above 1 from subtracting it.
    if (b.positionWeight > 0) t.setLocalPosition(b.position + b.bindPosition * std::max(0.0f, 1 - b.positionWeight));
    if (b.rotationWeight > 0) {
      Quat bind = b.bindRotation;
      // The bind rotation joins the sum on the same hemisphere, or the two could cancel.
      if (glm::dot(bind, b.rotation) < 0) bind = -bind;
      float rest = std::max(0.0f, 1 - b.rotationWeight);
      Quat q(b.rotation.w + bind.w * rest, b.rotation.x + bind.x * rest, b.rotation.y + bind.y * rest,
             b.rotation.z + bind.z * rest);
      t.setLocalRotation(q);  // which normalises
    }
  }
}

}  // namespace vorn
