// Reflection of a component's fields (dump, `set`) and of its operations by name (buttons,
// animation events, `call`). A component lists both in one `reflect(Reflector&)` override.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/fwd.h"
#include "platform/core/handle.h"
#include "platform/math/math.h"

namespace vorn {

// The optional argument of an operation called by name.
using OpArg = std::variant<std::monostate, bool, int, float, std::string>;
// Runs an operation with its argument; answers why not (and runs nothing) when the argument
// cannot be read as the operation's parameter, else an empty string.
using OpFn = std::function<std::string(const OpArg&)>;

// What a component reference field accepts: its type's name (for messages) and a test that
// a component is of that type (or derived from it).
struct ComponentMatch {
  std::string_view typeName;
  bool (*isA)(const Component&);
  template <class T>
  static ComponentMatch of() {
    std::string_view name = "component";
    if constexpr (requires { T::kTypeName; }) name = T::kTypeName;
    return {name, [](const Component& c) {
              if constexpr (std::is_same_v<T, Component>) return true;  // a reference to any component
              else return dynamic_cast<const T*>(&c) != nullptr;
            }};
  }
};

// Coercions used when an argument of one kind reaches an operation taking another: empty on
// success, else why it does not fit (text that is not a number or not true/false/1/0, a number
// out of range, a fraction for a whole number), and then `out` is left as it was. No argument
// reads as false, 0 and "".
std::string argInto(const OpArg& a, bool& out);
std::string argInto(const OpArg& a, int& out);
std::string argInto(const OpArg& a, float& out);
std::string argInto(const OpArg& a, std::string& out);
// The argument as text (a float in its shortest exact form).
std::string argAsString(const OpArg& a);

class Reflector {
 public:
  virtual ~Reflector() = default;
  virtual void field(std::string_view name, bool& v) = 0;
  virtual void field(std::string_view name, int& v) = 0;
  virtual void field(std::string_view name, float& v) = 0;
  virtual void field(std::string_view name, double& v) = 0;
  virtual void field(std::string_view name, std::string& v) = 0;
  virtual void field(std::string_view name, Vec2& v) = 0;
  virtual void field(std::string_view name, Vec3& v) = 0;
  virtual void field(std::string_view name, Quat& v) = 0;
  virtual void field(std::string_view name, Color& v) = 0;
  virtual void field(std::string_view name, ObjectRef& v) = 0;
  virtual void field(std::string_view name, RefBase& v) = 0;
  virtual void field(std::string_view name, std::vector<ObjectRef>& v) = 0;
  virtual void field(std::string_view name, std::vector<float>& v) = 0;
  virtual void field(std::string_view name, std::vector<int>& v) = 0;
  virtual void field(std::string_view name, std::vector<std::string>& v) = 0;
  virtual void field(std::string_view name, std::vector<Vec3>& v) = 0;
  // An enumeration, read and written as its index into `names`, dumped as the name.
  virtual void enumField(std::string_view name, int& v, std::span<const char* const> names) = 0;
  // Operations: only visitors that want them override this.
  virtual bool wantsOps() const { return false; }
  // Visitors that only look for operations say no, so that a field made up for the visit (a
  // clip's name, say) need not be built.
  virtual bool wantsValues() const { return true; }
  virtual void opImpl(std::string_view /*name*/, OpFn /*fn*/) {}

  // A count or a bit mask. Visitors that read or write values override this; for the others
  // it reads as the int of the same bits.
  virtual void field(std::string_view name, unsigned& v) {
    int i = static_cast<int>(v);
    field(name, i);
    v = static_cast<unsigned>(i);
  }
  template <class E>
    requires std::is_enum_v<E>
  void enumField(std::string_view name, E& v, std::span<const char* const> names) {
    int i = static_cast<int>(v);
    enumField(name, i, names);
    v = static_cast<E>(i);
  }
  // References to components: the visitor sees the field's component type. By default they
  // read as plain component references (and lists of them as their objects).
  virtual void componentRef(std::string_view name, RefBase& v, const ComponentMatch&) { field(name, v); }
  virtual void componentRefs(std::string_view name, std::vector<RefBase>& v, const ComponentMatch&);
  template <class T>
  void field(std::string_view name, Ref<T>& v) {
    componentRef(name, v, ComponentMatch::of<T>());
  }
  template <class T>
  void field(std::string_view name, std::vector<Ref<T>>& v) {
    std::vector<RefBase> refs(v.begin(), v.end());
    componentRefs(name, refs, ComponentMatch::of<T>());
    v.clear();
    for (const RefBase& r : refs) v.push_back(Ref<T>(r));
  }
  // A list of objects kept in pooled storage reads and writes as a plain list.
  template <class A>
    requires(!std::is_same_v<A, std::allocator<ObjectRef>>)
  void field(std::string_view name, std::vector<ObjectRef, A>& v) {
    std::vector<ObjectRef> plain(v.begin(), v.end());
    field(name, plain);
    v.assign(plain.begin(), plain.end());
  }
  // A value the field cannot take (an unknown clip name, say): visitors that write fields
  // report it; the others ignore it.
  virtual void reject(std::string_view /*name*/, std::string /*reason*/) {}

  // op("Name", [this] { ... }) or op("Name", [this](float x) { ... }); the parameter may be
  // bool, int, float or std::string (taken by value or const reference).
  template <class F>
  void op(std::string_view name, F&& f) {
    if (!wantsOps()) return;
    if constexpr (std::is_invocable_v<F&>) {
      opImpl(name, [f = std::forward<F>(f)](const OpArg&) mutable {
        f();
        return std::string();
      });
    } else {
      using A = std::decay_t<typename FirstArg<decltype(&std::decay_t<F>::operator())>::type>;
      opImpl(name, [f = std::forward<F>(f)](const OpArg& a) mutable {
        A v{};
        std::string why = argAs(a, v);
        if (why.empty()) f(std::move(v));
        return why;
      });
    }
  }

 private:
  template <class M> struct FirstArg;
  template <class C, class R, class A> struct FirstArg<R (C::*)(A) const> { using type = A; };
  template <class C, class R, class A> struct FirstArg<R (C::*)(A)> { using type = A; };
  // The argument as a parameter of type A: bool, any whole-number type (read as an int, then
  // checked against A's range), float or double (read as a float), or text.
  template <class A>
  static std::string argAs(const OpArg& a, A& out) {
    if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
                  std::is_same_v<A, std::string>) {
      return argInto(a, out);
    } else if constexpr (std::is_integral_v<A>) {
      int i = 0;
      std::string why = argInto(a, i);
      if (why.empty() && !std::in_range<A>(i)) why = std::to_string(i) + " is out of range for this operation";
      if (why.empty()) out = static_cast<A>(i);
      return why;
    } else if constexpr (std::is_floating_point_v<A>) {
      float f = 0;
      std::string why = argInto(a, f);
      if (why.empty()) out = static_cast<A>(f);
      return why;
    } else {
      std::string s;
      std::string why = argInto(a, s);
      out = A(std::move(s));
      return why;
    }
  }
  static ObjectRef objectOf(const RefBase& r);
};

// A visitor that ignores every field: derive from it to look at only some of them.
class NullReflector : public Reflector {
 public:
  void field(std::string_view, bool&) override {}
  void field(std::string_view, int&) override {}
  void field(std::string_view, float&) override {}
  void field(std::string_view, double&) override {}
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, Vec2&) override {}
  void field(std::string_view, Vec3&) override {}
  void field(std::string_view, Quat&) override {}
  void field(std::string_view, Color&) override {}
  void field(std::string_view, ObjectRef&) override {}
  void field(std::string_view, RefBase&) override {}
  void field(std::string_view, std::vector<ObjectRef>&) override {}
  void field(std::string_view, std::vector<float>&) override {}
  void field(std::string_view, std::vector<int>&) override {}
  void field(std::string_view, std::vector<std::string>&) override {}
  void field(std::string_view, std::vector<Vec3>&) override {}
  void enumField(std::string_view, int&, std::span<const char* const>) override {}
  void componentRef(std::string_view, RefBase&, const ComponentMatch&) override {}
  void componentRefs(std::string_view, std::vector<RefBase>&, const ComponentMatch&) override {}
  using Reflector::enumField;
  using Reflector::field;
};

// What calling an operation by name came to.
struct CallResult {
  bool found = false;   // the component lists the operation
  std::string refused;  // why its argument did not fit (then nothing ran)
  bool ran() const { return found && refused.empty(); }
};
// Calls `name` on `c` if it lists it and the argument fits its parameter.
CallResult callOperation(Component& c, std::string_view name, const OpArg& arg = {});
// Whether `c` lists an operation `name`.
bool hasOperation(Component& c, std::string_view name);

}  // namespace vorn
