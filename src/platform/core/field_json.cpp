/*
 * Moves component fields to and from JSON by passing different visitors to the component's
 * reflect(). Reading collects the visited fields into an object. Writing looks up each visited
 * field in the given JSON, converts and checks it, and gathers errors instead of stopping at the
 * first, then reports the names that no field took. Text from a script first meets a visitor that
 * finds the field's kind, is turned into JSON for that kind, and then takes the same writing path.
 * References are stored as paths and need a resolver; without one they stay unset and their names
 * can be handed back.
 */
#include "platform/core/field_json.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "platform/core/core.h"
#include "platform/core/json_lines.h"
#include "platform/core/number_text.h"
#include "platform/core/quote.h"

namespace vorn {
namespace {
using nlohmann::json;

json vec(const Vec2& v) { return json::array({v.x, v.y}); }
json vec(const Vec3& v) { return json::array({v.x, v.y, v.z}); }
json objectJson(const ObjectRef& r) {
  GameObject* o = r.get();
  // A reference that no longer leads to an object is written as null, which the writer below reads
  // back as an empty reference.
  return o ? json(o->path()) : json(nullptr);
}

// Writes every field into a JSON object (or just the one named, when `only` is set).
class JsonWriter : public Reflector {
 public:
  explicit JsonWriter(std::string_view only = {}) : only_(only) {}
  json out = json::object();
  bool found = false;

  void field(std::string_view n, bool& v) override { put(n, v); }
  void field(std::string_view n, int& v) override { put(n, v); }
  void field(std::string_view n, unsigned& v) override { put(n, v); }
  void field(std::string_view n, float& v) override { put(n, v); }
  void field(std::string_view n, double& v) override { put(n, v); }
  void field(std::string_view n, std::string& v) override { put(n, v); }
  void field(std::string_view n, Vec2& v) override { put(n, vec(v)); }
  void field(std::string_view n, Vec3& v) override { put(n, vec(v)); }
  // Rotations are shown as three Euler angles; JsonFieldWriter turns them back with math::euler,
  // so both sides must keep the same form.
  void field(std::string_view n, Quat& v) override { put(n, vec(math::eulerAngles(v))); }
  void field(std::string_view n, Color& v) override { put(n, json::array({v.r, v.g, v.b, v.a})); }
  void field(std::string_view n, ObjectRef& v) override { put(n, objectJson(v)); }
  void field(std::string_view n, RefBase& v) override {
    Component* c = v.getBase();
    // The "path:Type" form is the one splitComponentPath takes apart when the value is written
    // back.
    put(n, c ? json(c->gameObject().path() + ":" + std::string(c->typeName())) : json(nullptr));
  }
  void field(std::string_view n, std::vector<ObjectRef>& v) override {
    json a = json::array();
    for (auto& r : v) a.push_back(objectJson(r));
    put(n, a);
  }
  void field(std::string_view n, std::vector<float>& v) override { put(n, v); }
  void field(std::string_view n, std::vector<int>& v) override { put(n, v); }
  void field(std::string_view n, std::vector<std::string>& v) override { put(n, v); }
  void field(std::string_view n, std::vector<Vec3>& v) override {
    json a = json::array();
    for (auto& p : v) a.push_back(vec(p));
    put(n, a);
  }
  void enumField(std::string_view n, int& v, std::span<const char* const> names) override {
    // A value with no name is written as its bare number. The test for v >= 0 has to come first,
    // as a negative value cast to size_t would turn into a huge index.
    put(n, v >= 0 && size_t(v) < names.size() ? json(names[v]) : json(v));
  }

 private:
  template <class T>
  void put(std::string_view n, T&& v) {
    // With a single name asked for, other fields are skipped before they are stored, and found
    // tells the caller whether the name was met at all.
    if (!only_.empty() && n != only_) return;
    found = true;
    out[std::string(n)] = json(std::forward<T>(v));
  }
  // A view, not a copy: the name given to the constructor must outlive the visit.
  std::string_view only_;
};

// The reason `v` cannot be a value of the kind `what`, quoting a short form of it.
std::string wrongKind(const json& v, std::string_view what) {
  return "expected " + std::string(what) + ", got " + shownJson(v, 40);
}

// Succeeds only for an array of exactly n numbers that each fit a float. The length is checked
// before anything is stored, but a bad item further on leaves the earlier ones in out, so callers
// read into a local buffer and use it only on success.
bool numbers(const json& v, size_t n, float* out) {
  if (!v.is_array() || v.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (!v[i].is_number() || !fitNumber(v[i].get<double>(), out[i]).empty()) return false;
  return true;
}

// "path" or "path:Type" (a type name never holds a '/').
std::pair<std::string_view, std::string_view> splitComponentPath(std::string_view s) {
  size_t colon = s.rfind(':');
  // The last colon splits off a type only if no '/' follows it. "City/Lamp:Light" gives
  // "City/Lamp" and "Light", while "a:b/c" stays whole, with an empty type, because its colon
  // belongs to an object's name.
  if (colon == std::string_view::npos || s.find('/', colon) != std::string_view::npos) return {s, {}};
  return {s.substr(0, colon), s.substr(colon + 1)};
}

// Writes the entries of a JSON object into the fields of the same names.
class JsonFieldWriter : public Reflector {
 public:
  JsonFieldWriter(Component& c, const json& values, const RefResolver* resolver, std::vector<std::string>* deferred)
      : component_(c), values_(values), resolver_(resolver), deferred_(deferred) {}

  std::vector<FieldError> errors;

  // Names in `values` that no field took.
  void reportUnknown() {
    // Each matched entry is a different key of values_, so equal sizes mean that every key was
    // taken and the search can be skipped.
    if (matched_.size() == values_.size()) return;
    for (auto it = values_.begin(); it != values_.end(); ++it)
      if (!wasMatched(it.key()))
        errors.push_back({it.key(), "no field " + quoteShort(it.key()) + " on " + std::string(component_.typeName())});
  }

  void field(std::string_view n, bool& v) override {
    // The casts to void give both arms of the conditional the same type, so one expression either
    // assigns or records the error. The field keeps its old value when the JSON is of the wrong
    // kind.
    if (const json* j = take(n)) j->is_boolean() ? void(v = j->get<bool>()) : fail(n, wrongKind(*j, "true or false"));
  }
  void field(std::string_view n, int& v) override { scalar(n, v, "a whole number"); }
  void field(std::string_view n, unsigned& v) override { scalar(n, v, "a whole number 0 or more"); }
  void field(std::string_view n, float& v) override { scalar(n, v, "a number"); }
  void field(std::string_view n, double& v) override { scalar(n, v, "a number"); }
  void field(std::string_view n, std::string& v) override {
    if (const json* j = take(n)) j->is_string() ? void(v = j->get<std::string>()) : fail(n, wrongKind(*j, "text"));
  }
  void field(std::string_view n, Vec2& v) override {
    float f[2];
    if (const json* j = take(n)) numbers(*j, 2, f) ? void(v = Vec2(f[0], f[1])) : fail(n, wrongKind(*j, "[x, y]"));
  }
  void field(std::string_view n, Vec3& v) override {
    float f[3];
    if (const json* j = take(n))
      numbers(*j, 3, f) ? void(v = Vec3(f[0], f[1], f[2])) : fail(n, wrongKind(*j, "[x, y, z]"));
  }
  void field(std::string_view n, Quat& v) override {
    float f[3];
    if (const json* j = take(n))
      numbers(*j, 3, f) ? void(v = math::euler(f[0], f[1], f[2])) : fail(n, wrongKind(*j, "Euler angles [x, y, z]"));
  }
  void field(std::string_view n, Color& v) override {
    const json* j = take(n);
    if (!j) return;
    // Alpha starts at 1, so a three-number colour is opaque: [1, 0, 0] becomes (1, 0, 0, 1).
    // Trying 3 and then 4 is sound because numbers() checks the length before it writes to f.
    float f[4] = {0, 0, 0, 1};
    if (numbers(*j, 3, f) || numbers(*j, 4, f)) v = Color(f[0], f[1], f[2], f[3]);
    else fail(n, wrongKind(*j, "[r, g, b] or [r, g, b, a]"));
  }
  void field(std::string_view n, ObjectRef& v) override {
    if (const json* j = take(n)) {
      // take() has already marked the name as matched, so a deferred reference is not reported as
      // an unknown field.
      if (deferring(n)) return;
      if (auto o = object(n, *j)) v = *o;
    }
  }
  void field(std::string_view n, RefBase& v) override {
    // A plain RefBase field says nothing about the type it wants, so this match accepts every
    // component and the path alone decides.
    static const ComponentMatch any{"component", [](const Component&) { return true; }};
    componentRef(n, v, any);
  }
  void componentRef(std::string_view n, RefBase& v, const ComponentMatch& m) override {
    if (const json* j = take(n)) {
      if (deferring(n)) return;
      if (auto c = component(n, *j, m)) v = *c;
    }
  }
  void field(std::string_view n, std::vector<ObjectRef>& v) override {
    const json* j = take(n);
    if (!j || deferring(n)) return;
    if (!j->is_array()) return fail(n, wrongKind(*j, "a list of object paths"));
    // The list is built on the side and moved in at the end, so one bad path leaves the field's
    // old list whole. The error was already recorded by object().
    std::vector<ObjectRef> out;
    for (const json& e : *j) {
      auto o = object(n, e);
      if (!o) return;
      out.push_back(*o);
    }
    v = std::move(out);
  }
  void componentRefs(std::string_view n, std::vector<RefBase>& v, const ComponentMatch& m) override {
    const json* j = take(n);
    if (!j || deferring(n)) return;
    if (!j->is_array()) return fail(n, wrongKind(*j, "a list of component paths"));
    std::vector<RefBase> out;
    for (const json& e : *j) {
      auto c = component(n, e, m);
      if (!c) return;
      out.push_back(*c);
    }
    v = std::move(out);
  }
  void field(std::string_view n, std::vector<float>& v) override { list(n, v, "a list of numbers"); }
  void field(std::string_view n, std::vector<int>& v) override { list(n, v, "a list of whole numbers"); }
  void field(std::string_view n, std::vector<std::string>& v) override { list(n, v, "a list of texts"); }
  void field(std::string_view n, std::vector<Vec3>& v) override { list(n, v, "a list of [x, y, z]"); }
  void enumField(std::string_view n, int& v, std::span<const char* const> names) override {
    const json* j = take(n);
    if (!j) return;
    // Only an exact name is accepted here. A number, or a name not in the list, falls through to
    // the error that spells out the choices; textAsValue turns an index into its name before it
    // gets here.
    if (j->is_string())
      for (size_t i = 0; i < names.size(); ++i)
        if (*j == names[i]) {
          v = static_cast<int>(i);
          return;
        }
    std::string choices;
    for (const char* name : names) choices += std::string(choices.empty() ? "" : ", ") + name;
    fail(n, wrongKind(*j, "one of " + choices));
  }
  // Lets a component's own reflect() refuse a value; the reason joins the errors found here.
  void reject(std::string_view n, std::string reason) override { fail(n, std::move(reason)); }
  using Reflector::enumField;
  using Reflector::field;

 private:
  // The value for field `n`, the first time a field of that name is visited.
  const json* take(std::string_view n) {
    auto it = values_.find(n);
    // A name visited twice during one reflect() takes its value on the first visit only; later
    // visits get null and leave their field alone.
    if (it == values_.end() || wasMatched(n)) return nullptr;
    matched_.push_back(it.key());
    return &*it;
  }
  bool wasMatched(std::string_view n) const {
    for (std::string_view m : matched_)
      if (m == n) return true;
    return false;
  }
  void fail(std::string_view n, std::string message) { errors.push_back({std::string(n), std::move(message)}); }
  bool deferring(std::string_view n) {
    // With no resolver a path cannot be looked up, so the field is left untouched and its name is
    // noted if the caller gave a list. Callers must return when this is true, as object() and
    // component() use resolver_ without checking it.
    if (resolver_) return false;
    if (deferred_) deferred_->emplace_back(n);
    return true;
  }

  template <class T>
  void scalar(std::string_view n, T& v, std::string_view what) {
    const json* j = take(n);
    if (!j) return;
    if (!j->is_number()) return fail(n, wrongKind(*j, what));
    // Everything goes through double so that one set of checks serves all the number types.
    double d = j->get<double>();
    // A number the parser could only hold as infinity (1e400) dumps as null: say what it is.
    if (!std::isfinite(d)) return fail(n, "the number is beyond the range of any number");
    // A whole number written as 2.0 is accepted for an integer field, and 2.5 is refused.
    if (std::is_integral_v<T> && std::floor(d) != d) return fail(n, wrongKind(*j, what));
    // fitNumber both checks the range and stores into v; an empty reason means that the number
    // fitted.
    if (std::string why = fitNumber(d, v); !why.empty()) fail(n, shownJson(*j) + " " + why);
  }

  // An empty optional means that an error has been recorded, while an empty ObjectRef inside it is
  // a valid result: JSON null clears the reference.
  std::optional<ObjectRef> object(std::string_view n, const json& j) {
    if (j.is_null()) return ObjectRef();
    if (!j.is_string()) {
      fail(n, wrongKind(j, "an object path or null"));
      return std::nullopt;
    }
    const std::string& path = j.get_ref<const std::string&>();
    if (GameObject* o = resolver_->object(path)) return ObjectRef(o);
    fail(n, "no object " + quoteShort(path));
    return std::nullopt;
  }
  std::optional<RefBase> component(std::string_view n, const json& j, const ComponentMatch& m) {
    if (j.is_null()) return RefBase();
    if (!j.is_string()) {
      fail(n, wrongKind(j, "a component path (\"path\" or \"path:Type\") or null"));
      return std::nullopt;
    }
    auto [path, type] = splitComponentPath(j.get_ref<const std::string&>());
    GameObject* o = resolver_->object(path);
    if (!o) {
      fail(n, "no object " + quoteShort(path));
      return std::nullopt;
    }
    // The first component that is not destroyed and passes both tests wins, so "path" alone picks
    // the first one of the wanted kind. A type after the colon narrows this by its exact type
    // name, but does not replace the isA test.
    for (auto& c : o->components())
      if (!c->destroyed() && m.isA(*c) && (type.empty() || c->typeName() == type)) return RefBase(c->handleId());
    // Names the type asked for, or the field's own type if the path gave none. When the two differ
    // both are given, as in "has no Lamp that is a Collider".
    fail(n, quoteShort(path) + " has no " + std::string(type.empty() ? m.typeName : type) +
                (type.empty() || type == m.typeName ? "" : " that is a " + std::string(m.typeName)));
    return std::nullopt;
  }

  template <class T>
  void list(std::string_view n, std::vector<T>& v, std::string_view what) {
    const json* j = take(n);
    if (!j) return;
    if (!j->is_array()) return fail(n, wrongKind(*j, what));
    std::vector<T> out;
    out.reserve(j->size());
    for (const json& e : *j) {
      T item{};
      // Each good item is pushed before the next is read, so out.size() is the index of the
      // failing one, counted from 0: in [1, "x"] the message names item 1. The field is assigned
      // only after the whole list has passed.
      if (std::string why = listItem(e, item); !why.empty())
        return fail(n, "item " + std::to_string(out.size()) + ": " + why + " (expected " + std::string(what) + ")");
      out.push_back(std::move(item));
    }
    v = std::move(out);
  }
  // Why `e` cannot be an item, or empty.
  template <class N>
    requires std::is_arithmetic_v<N>
  static std::string listItem(const json& e, N& out) {
    if (!e.is_number()) return "got " + shownJson(e);
    std::string why = fitNumber(e.get<double>(), out);
    return why.empty() ? why : shownJson(e) + " " + why;
  }
  static std::string listItem(const json& e, std::string& out) {
    if (!e.is_string()) return "got " + shownJson(e);
    out = e.get<std::string>();
    return {};
  }
  static std::string listItem(const json& e, Vec3& out) {
    float f[3];
    if (!numbers(e, 3, f)) return "got " + shownJson(e);
    out = Vec3(f[0], f[1], f[2]);
    return {};
  }

  Component& component_;
  // Held by reference and not copied, so the JSON must outlive this visitor.
  const json& values_;
  const RefResolver* resolver_;
  std::vector<std::string>* deferred_;
  // Views of the keys inside values_, not of the names passed by reflect(), so they stay valid for
  // reportUnknown() as long as the JSON is not changed.
  std::vector<std::string_view> matched_;
};

// What kind of value the field `name` takes, so a script's text can be read as one.
class FieldKind : public NullReflector {
 public:
  // The kinds follow how text is read, not the C++ type. Vectors, rotations, colours and lists of
  // plain numbers share Numbers, and the writer later checks how many there are.
  enum Kind { None, Bool, Number, Text, Numbers, Enum, Reference, List };
  explicit FieldKind(std::string_view name) : name_(name) {}
  Kind kind = None;
  // Still read after reflect() has returned, so the array of names a component passes to enumField
  // must outlive that call.
  std::span<const char* const> enumNames;

  void field(std::string_view n, bool&) override { is(n, Bool); }
  void field(std::string_view n, int&) override { is(n, Number); }
  void field(std::string_view n, float&) override { is(n, Number); }
  void field(std::string_view n, double&) override { is(n, Number); }
  void field(std::string_view n, std::string&) override { is(n, Text); }
  void field(std::string_view n, Vec2&) override { is(n, Numbers); }
  void field(std::string_view n, Vec3&) override { is(n, Numbers); }
  void field(std::string_view n, Quat&) override { is(n, Numbers); }
  void field(std::string_view n, Color&) override { is(n, Numbers); }
  void field(std::string_view n, ObjectRef&) override { is(n, Reference); }
  void field(std::string_view n, RefBase&) override { is(n, Reference); }
  void componentRef(std::string_view n, RefBase&, const ComponentMatch&) override { is(n, Reference); }
  void componentRefs(std::string_view n, std::vector<RefBase>&, const ComponentMatch&) override { is(n, List); }
  void field(std::string_view n, std::vector<ObjectRef>&) override { is(n, List); }
  void field(std::string_view n, std::vector<float>&) override { is(n, Numbers); }
  void field(std::string_view n, std::vector<int>&) override { is(n, Numbers); }
  void field(std::string_view n, std::vector<std::string>&) override { is(n, List); }
  void field(std::string_view n, std::vector<Vec3>&) override { is(n, List); }
  void enumField(std::string_view n, int&, std::span<const char* const> names) override {
    if (is(n, Enum)) enumNames = names;
  }
  using NullReflector::enumField;
  using NullReflector::field;

 private:
  bool is(std::string_view n, Kind k) {
    // The first field of the name settles the kind, which agrees with take(), where the first
    // visit gets the value. Returning false keeps a later enum of the same name from replacing
    // enumNames.
    if (kind != None || n != name_) return false;
    kind = k;
    return true;
  }
  std::string_view name_;
};

// Numbers written "1,2,3", "(1, 2, 3)" or "1 2 3"; nullopt unless every word is a finite number.
// Whether each fits its field is the writer's check.
std::optional<json> parseNumberList(std::string_view text) {
  std::string s(text);
  // Commas and brackets become spaces, so "(1, 2, 3)" is read as the words 1, 2 and 3. Text
  // without any words gives an empty array, not a failure, so a caller that needs a number has to
  // check the size.
  for (char& ch : s)
    if (ch == ',' || ch == '(' || ch == ')') ch = ' ';
  std::istringstream in(s);
  json out = json::array();
  std::string w;
  while (in >> w) {
    double d = 0;
    if (!parseNumber(w, d).empty()) return std::nullopt;
    out.push_back(d);
  }
  return out;
}

// The script's text as the JSON value a scene file would hold for a field of kind `k`.
std::optional<json> textAsValue(const FieldKind& k, std::string_view text, std::string& error) {
  // Text that opens with '[' is parsed as JSON before the kind is looked at. This is how fields of
  // kind List get their value, since their case below only reports an error. Whether the array
  // suits the field is left to the writer.
  if (!text.empty() && text.front() == '[') {
    core_detail::ParsedJson parsed = core_detail::parseWithLines(text);
    if (!parsed.error.empty()) error = quoteShort(text) + " is not a valid JSON array (" + parsed.error + ")";
    return parsed.error.empty() ? std::optional<json>(std::move(parsed.root)) : std::nullopt;
  }
  switch (k.kind) {
    case FieldKind::Bool:
      if (text == "true" || text == "1") return json(true);
      if (text == "false" || text == "0") return json(false);
      error = "expected true or false, got " + quoteShort(text);
      return std::nullopt;
    case FieldKind::Number: {
      auto n = parseNumberList(text);
      // The size test refuses both empty text and "1 2" for a field that holds one number.
      if (n && n->size() == 1) return (*n)[0];
      error = "expected a number, got " + quoteShort(text);
      return std::nullopt;
    }
    case FieldKind::Numbers: {
      auto n = parseNumberList(text);
      // The count is not checked here: "1,2" for a Vec3 becomes [1, 2], and the writer refuses it
      // with its own message.
      if (n) return *n;
      error = "expected numbers (\"x,y,z\"), got " + quoteShort(text);
      return std::nullopt;
    }
    case FieldKind::Enum: {
      // An index stands for its name; any other text is looked up as a name (and refused with
      // the names to choose from).
      double i = 0;
      // With the names {"Off", "On"}, "1" becomes "On". "2" and "0.5" fail these tests and go on
      // as plain text. The range is tested before the cast to size_t, so a negative or huge number
      // never becomes an index.
      if (parseNumber(text, i).empty() && i >= 0 && i < double(k.enumNames.size()) && std::floor(i) == i)
        return json(k.enumNames[size_t(i)]);
      return json(std::string(text));
    }
    case FieldKind::Reference:
      // Empty text, "null" and "none" all clear the reference; anything else goes on as a path for
      // the resolver.
      if (text.empty() || text == "null" || text == "none") return json(nullptr);
      return json(std::string(text));
    case FieldKind::List:
      error = "expected a JSON array, got " + quoteShort(text);
      return std::nullopt;
    case FieldKind::Text:
    case FieldKind::None:
      break;
  }
  return json(std::string(text));
}
}  // namespace

std::string shownJson(const json& v, size_t max) {
  // The replace handler matters because dump() throws on invalid UTF-8 by default, and this text
  // is used to build error messages.
  return shortened(v.dump(-1, ' ', false, json::error_handler_t::replace), max);
}

json fieldsToJson(Component& c) {
  JsonWriter w;
  c.reflect(w);
  return std::move(w.out);
}

std::optional<json> readField(Component& c, std::string_view name) {
  JsonWriter w(name);
  c.reflect(w);
  // An empty optional means that there is no such field, which differs from a field whose value is
  // JSON null, such as an empty reference.
  if (!w.found) return std::nullopt;
  return w.out[std::string(name)];
}

GameObject* WorldResolver::object(std::string_view path) const { return world_.findPath(path); }

std::vector<FieldError> writeFields(Component& c, const json& values, const RefResolver* resolver,
                                    std::vector<std::string>* deferred) {
  // This error belongs to no single field, so its field name is empty.
  if (!values.is_object()) return {{"", wrongKind(values, "an object of field names and values")}};
  JsonFieldWriter w(c, values, resolver, deferred);
  c.reflect(w);
  // Must follow reflect(), since only then is it known which names were taken. Fields that passed
  // their checks stay written even if others failed.
  w.reportUnknown();
  return std::move(w.errors);
}

// Visits the component twice: once to learn the field's kind, then through writeFields to store
// the value. For a float field "speed" and the text "2.5", the kind is Number, the text becomes
// 2.5, and {"speed": 2.5} is written with the usual checks. Returns an empty string on success,
// otherwise the reason.
std::string writeFieldText(Component& c, std::string_view name, std::string_view text, const RefResolver& resolver) {
  FieldKind k(name);
  c.reflect(k);
  if (k.kind == FieldKind::None) return "no field " + quoteShort(name) + " on " + std::string(c.typeName());
  std::string error;
  auto value = textAsValue(k, text, error);
  if (!value) return error;
  json values = json::object();
  values[std::string(name)] = std::move(*value);
  // The resolver is given here, so a reference is looked up at once and not deferred, and a bad
  // path comes back as the message.
  auto errors = writeFields(c, values, &resolver);
  return errors.empty() ? std::string() : errors.front().message;
}

}  // namespace vorn
