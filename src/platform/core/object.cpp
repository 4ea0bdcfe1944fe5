#include "platform/core/object.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace vorn {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {
  id_ = detail::objectSlots().add(this);
}

GameObject::~GameObject() {
  detail::objectSlots().remove(id_);
  --world_->objectCount_;
}

void GameObject::setTag(std::string_view tag) {
  if (!world_->tags().has(tag)) {
    Log::once("tag:" + std::string(tag), "Tag: " + std::string(tag) + " is not defined.");
    return;
  }
  tag_ = std::string(tag);
}

namespace {
uint64_t layerChanges = 0;
}  // namespace

uint64_t GameObject::layerChangeCount() { return layerChanges; }

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer >= LayerTable::kCount) {
    Log::write("A game object can only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  if (layer_ != layer) ++layerChanges;
  layer_ = layer;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* p = transform_.parent();
  propagateActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::propagateActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroying_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Index loops: a hook may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (now)
      world_->activateComponent(c);
    else
      world_->deactivateComponent(c);
  }
  for (size_t i = 0; i < transform_.childCount(); ++i) transform_.child(i).gameObject().propagateActive(activeInHierarchy_);
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
  return p;
}

Component* GameObject::getComponent(std::string_view typeName) const {
  for (auto& c : components_)
    if (!c->destroyed() && c->typeName() == typeName) return c.get();
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.object_ = this;
  ref.id_ = detail::componentSlots().add(&ref);
  components_.push_back(std::move(c));
  world_->registerComponent(ref);
}

}  // namespace vorn
