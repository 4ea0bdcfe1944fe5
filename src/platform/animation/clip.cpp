#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

template <class K>
void insertKey(std::vector<K>& keys, K key) {
  auto it = std::upper_bound(keys.begin(), keys.end(), key.time,
                             [](float t, const K& k) { return t < k.time; });
  // A key at the very same time replaces the old one.
  if (it != keys.begin() && (it - 1)->time == key.time) {
    *(it - 1) = key;
    return;
  }
  keys.insert(it, key);
}

// Index of the last key at or before `time` (0 when before the first).
template <class K>
size_t keyBefore(const std::vector<K>& keys, float time) {
  // Most curves hold a handful of keys: a straight walk beats a branchy binary search there.
  if (keys.size() <= 8) {
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
    return i;
  }
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const K& k) { return t < k.time; });
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

template <class K, class Mix>
bool sample(const std::vector<K>& keys, float time, decltype(K::value)& out, Mix mix) {
  if (keys.empty()) return false;
  size_t i = keyBefore(keys, time);
  if (i + 1 >= keys.size() || time <= keys[i].time) {
    out = keys[i].value;
    return true;
  }
  const K& a = keys[i];
  const K& b = keys[i + 1];
  out = mix(a.value, b.value, (time - a.time) / (b.time - a.time));
  return true;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length)
    : name_(std::move(name)), length_(std::max(0.0f, length)), fixedLength_(length > 0) {}

float AnimationClip::length() const { return fixedLength_ ? length_ : lastKey_; }

AnimationClip& AnimationClip::setLength(float seconds) {
  length_ = std::max(0.0f, seconds);
  fixedLength_ = seconds > 0;
  return *this;
}

void AnimationClip::grow(float time) { lastKey_ = std::max(lastKey_, time); }

BoneCurve& AnimationClip::curve(std::string_view bone) {
  for (auto& c : curves_)
    if (c.bone == bone) return c;
  curves_.push_back(BoneCurve{std::string(bone), {}, {}});
  return curves_.back();
}

AnimationClip& AnimationClip::position(std::string_view bone, float time, const Vec3& localPosition) {
  time = std::max(0.0f, time);
  insertKey(curve(bone).position, Vec3Key{time, localPosition});
  grow(time);
  return *this;
}

AnimationClip& AnimationClip::rotation(std::string_view bone, float time, const Quat& localRotation) {
  time = std::max(0.0f, time);
  insertKey(curve(bone).rotation, QuatKey{time, glm::normalize(localRotation)});
  grow(time);
  return *this;
}

AnimationClip& AnimationClip::rotation(std::string_view bone, float time, const Vec3& eulerDegrees) {
  return rotation(bone, time, math::euler(eulerDegrees));
}

AnimationClip& AnimationClip::event(float time, std::string function, OpArg arg) {
  time = std::max(0.0f, time);
  auto it = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, AnimationEvent{time, std::move(function), std::move(arg)});
  grow(time);
  return *this;
}

bool AnimationClip::samplePosition(const BoneCurve& c, float time, Vec3& out) {
  return sample(c.position, time, out, [](const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; });
}

bool AnimationClip::sampleRotation(const BoneCurve& c, float time, Quat& out) {
  if (!sampleRotationRaw(c, time, out)) return false;
  out *= 1.0f / std::sqrt(glm::dot(out, out));
  return true;
}

bool AnimationClip::sampleRotationRaw(const BoneCurve& c, float time, Quat& out) {
  // Linear interpolation of the components, as curve-based engines sample keys: keys are close
  // enough that, once normalised, it matches slerp to a fraction of a degree at a fraction of
  // its cost. The animator normalises once, when it writes the bone.
  return sample(c.rotation, time, out, [](const Quat& a, const Quat& b, float t) {
    const float s = glm::dot(a, b) < 0 ? -1.0f : 1.0f;
    return Quat(a.w + (s * b.w - a.w) * t, a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t,
                a.z + (s * b.z - a.z) * t);
  });
}

}  // namespace vorn
