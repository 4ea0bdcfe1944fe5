/*
 * Converts an operation's loosely typed argument to its parameter type, and finds operations by
 * running a component's `reflect` with a visitor that keeps one matching callable. `callOperation`
 * runs that callable once the visit is over; the wrapper made in `Reflector::op` converts the
 * argument through `argInto` before the body runs. An empty string means success in the
 * conversions, so callers test the returned reason.
 */
#include "platform/core/reflect.h"

#include <charconv>

#include "platform/core/component.h"
#include "platform/core/number_text.h"
#include "platform/core/object.h"
#include "platform/core/quote.h"

namespace vorn {

std::string argInto(const OpArg& a, bool& out) {
  if (auto* b = std::get_if<bool>(&a)) out = *b;
  else if (auto* i = std::get_if<int>(&a)) out = *i != 0;
  else if (auto* f = std::get_if<float>(&a)) out = *f != 0.0f;
  else if (auto* s = std::get_if<std::string>(&a)) {
    // Checked before `out` is written, so refused text leaves it alone. The match is exact: "True"
    // is refused.
    if (*s != "true" && *s != "1" && *s != "false" && *s != "0") return quoteShort(*s) + " is not true, false, 1 or 0";
    out = *s == "true" || *s == "1";
  } else out = false;
  return {};
}

namespace {
template <class N>
std::string numberInto(const OpArg& a, N& out) {
  if (auto* b = std::get_if<bool>(&a)) out = *b ? 1 : 0;
  else if (auto* i = std::get_if<int>(&a)) return fitNumber(*i, out);
  else if (auto* f = std::get_if<float>(&a)) {
    std::string why = fitNumber(*f, out);
    return why.empty() ? why : quoteShort(argAsString(a)) + " " + why;
  } else if (auto* s = std::get_if<std::string>(&a)) return parseNumber(*s, out);
  else out = 0;
  return {};
}
}  // namespace

std::string argInto(const OpArg& a, int& out) { return numberInto(a, out); }
std::string argInto(const OpArg& a, float& out) { return numberInto(a, out); }
std::string argInto(const OpArg& a, std::string& out) {
  out = argAsString(a);
  return {};
}

std::string argAsString(const OpArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&a)) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);  // shortest text that reads back the same
    return ec == std::errc() ? std::string(buf, end) : std::string();
  }
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  return {};
}

// The visitor gets a temporary list, so what it changes there does not reach `v`. A null reference
// becomes an empty ObjectRef and keeps its index.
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
  // Turns false after the match, so `op` returns early for the operations listed later.
  bool wantsOps() const override { return !found_; }
  bool wantsValues() const override { return false; }
  void opImpl(std::string_view name, OpFn fn) override {
    // With two operations of one name, the first listed wins.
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

CallResult callOperation(Component& c, std::string_view name, const OpArg& arg) {
  OpFinder f(name);
  c.reflect(f);
  if (!f.found()) return {};
  // A refused argument still gives `found` true, with the reason beside it; an unlisted name gives
  // `found` false.
  return {true, f.fn()(arg)};
}

bool hasOperation(Component& c, std::string_view name) {
  OpFinder f(name);
  c.reflect(f);
  return f.found();
}

}  // namespace vorn
