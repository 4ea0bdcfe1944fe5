#include "platform/core/reflect.h"

#include <cstdlib>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vorn {

bool argAsBool(const OpArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b;
  if (auto* i = std::get_if<int>(&a)) return *i != 0;
  if (auto* f = std::get_if<float>(&a)) return *f != 0.0f;
  if (auto* s = std::get_if<std::string>(&a)) return *s == "true" || *s == "1";
  return false;
}
int argAsInt(const OpArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  if (auto* s = std::get_if<std::string>(&a)) return std::atoi(s->c_str());
  return 0;
}
float argAsFloat(const OpArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* s = std::get_if<std::string>(&a)) return std::strtof(s->c_str(), nullptr);
  return 0.0f;
}
std::string argAsString(const OpArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  return {};
}

void Reflector::componentRefs(std::string_view name, std::vector<RefBase>& v, const ComponentMatch&) {
  std::vector<ObjectRef> objs;
  objs.reserve(v.size());
  for (auto& r : v) objs.push_back(objectOf(r));
  field(name, objs);
}

ObjectRef Reflector::objectOf(const RefBase& r) {
  Component* c = r.getBase();
  return c ? ObjectRef(&c->gameObject()) : ObjectRef();
}

namespace {
// Visits only the operations, looking for one name.
class OpFinder : public NullReflector {
 public:
  explicit OpFinder(std::string_view name) : name_(name) {}
  bool wantsOps() const override { return !found_; }
  void opImpl(std::string_view name, OpFn fn) override {
    if (!found_ && name == name_) {
      fn_ = std::move(fn);
      found_ = true;
    }
  }
  bool found() const { return found_; }
  OpFn& fn() { return fn_; }

 private:
  std::string_view name_;
  OpFn fn_;
  bool found_ = false;
};
}  // namespace

bool callOperation(Component& c, std::string_view name, const OpArg& arg) {
  OpFinder f(name);
  c.reflect(f);
  if (!f.found()) return false;
  f.fn()(arg);
  return true;
}

bool hasOperation(Component& c, std::string_view name) {
  OpFinder f(name);
  c.reflect(f);
  return f.found();
}

}  // namespace vorn
