#include "platform/core/object.h"

#include "platform/core/log.h"
#include "platform/core/scratch.h"
#include "platform/core/world.h"

namespace vorn {

GameObject::GameObject(World& world, std::string_view name) : transform_(*this), world_(&world) {
  setName(name);
  id_ = detail::objectSlots().add(this);
}

GameObject::~GameObject() {
  detail::objectSlots().remove(id_);
  --world_->objectCount_;
}

// A long name is shared through the world's table (a copy of a prefab makes none); a short
// one costs nothing to keep.
void GameObject::setName(std::string_view n) {
  if (n.size() <= shortName_.capacity()) {
    shortName_.assign(n);
    name_ = &shortName_;
  } else {
    name_ = &world_->names_.intern(n);
  }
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
  // The whole subtree takes its new state first, then the hooks run, parents before children:
  // a component coming alive sees its children as they now are (its onCreate finds what they
  // carry).
  Scratch<GameObject*> changedList(world_->activeChanged_);
  std::vector<GameObject*>& changed = *changedList;
  markActive(parentActive, changed);
  for (GameObject* o : changed) {
    // A hook may have switched this one back meanwhile (it then had its own hooks).
    const bool now = o->activeInHierarchy_;
    if (now != o->hooksActive_) o->runActivationHooks(now);
  }
}

void GameObject::markActive(bool parentActive, std::vector<GameObject*>& changed) {
  bool now = parentActive && activeSelf_ && !destroying_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  changed.push_back(this);
  for (size_t i = 0; i < transform_.childCount(); ++i) transform_.child(i).gameObject().markActive(now, changed);
}

void GameObject::runActivationHooks(bool now) {
  hooksActive_ = now;
  // Index loops: a hook may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (now)
      world_->activateComponent(c);
    else
      world_->deactivateComponent(c);
  }
}

std::string GameObject::path() const {
  std::string p = name();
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
