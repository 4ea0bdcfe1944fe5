/*
 * Turns component fields into JSON and sets them from text, both by way of the component's reflect
 * method, which hands a Reflector the name of a field and a reference to its value. JsonWriter
 * copies the values out, while TextSetter parses text into the one field whose name matches.
 * fieldsToJson, readField and writeField each build a fresh visitor, run it over the component
 * once and then read the outcome from its members. A visitor serves one pass only, since its found
 * flag is never reset.
 */
#include "app/reflect_json.h"

#include <cstdlib>
#include <sstream>

#include "platform/core/core.h"

namespace vorn {
namespace {
using nlohmann::json;

json vec(const Vec2& v) { return json::array({v.x, v.y}); }
json vec(const Vec3& v) { return json::array({v.x, v.y, v.z}); }
// A reference is written as its object's path; one without an object becomes null, which can't be
// mistaken for a path.
json objectJson(const ObjectRef& r) {
  GameObject* o = r.get();
  return o ? json(o->path()) : json(nullptr);
}

// Writes every field into a JSON object (or just the one named, when `only` is set).
class JsonWriter : public Reflector {
 public:
  // The name is kept as a view, so its text must outlive the writer. An empty name selects all
  // fields.
  explicit JsonWriter(std::string_view only = {}) : only_(only) {}
  json out = json::object();
  bool found = false;

  void field(std::string_view n, bool& v) override { put(n, v); }
  void field(std::string_view n, int& v) override { put(n, v); }
  void field(std::string_view n, float& v) override { put(n, v); }
  void field(std::string_view n, double& v) override { put(n, v); }
  void field(std::string_view n, std::string& v) override { put(n, v); }
  void field(std::string_view n, Vec2& v) override { put(n, vec(v)); }
  void field(std::string_view n, Vec3& v) override { put(n, vec(v)); }
  // A rotation is written as three Euler angles, the same form TextSetter takes.
  void field(std::string_view n, Quat& v) override { put(n, vec(math::eulerAngles(v))); }
  void field(std::string_view n, Color& v) override { put(n, json::array({v.r, v.g, v.b, v.a})); }
  void field(std::string_view n, ObjectRef& v) override { put(n, objectJson(v)); }
  // The type name after the colon tells apart references to different components of one object.
  void field(std::string_view n, RefBase& v) override {
    Component* c = v.getBase();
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
    // An index outside the names is kept as a plain number: with three names, 2 gives the third
    // name and 3 gives the number 3.
    put(n, v >= 0 && size_t(v) < names.size() ? json(names[v]) : json(v));
  }

 private:
  template <class T>
  void put(std::string_view n, T&& v) {
    // The filter sits here, so the overloads above can convert and pass on their value without
    // knowing which field was asked for.
    if (!only_.empty() && n != only_) return;
    found = true;
    out[std::string(n)] = json(std::forward<T>(v));
  }
  std::string_view only_;
};

// Commas and brackets count as spaces, so "(1, 2, 3)" and "1 2 3" give the same three numbers. One
// bad word empties the whole result, so callers that check the count see a failure and not a
// partial list.
std::vector<float> parseFloats(std::string_view text) {
  std::string s(text);
  for (char& ch : s)
    if (ch == ',' || ch == '(' || ch == ')' || ch == '[' || ch == ']') ch = ' ';
  std::istringstream in(s);
  std::vector<float> out;
  std::string w;
  while (in >> w) {
    char* end = nullptr;
    float f = std::strtof(w.c_str(), &end);
    // The number must use up the whole word: "2x" stops at the x and is refused.
    if (end == w.c_str() || *end) return {};
    out.push_back(f);
  }
  return out;
}

// Parses `text` into the one field named `name`.
class TextSetter : public Reflector {
 public:
  // Both texts are held as views and must stay alive until reflect has returned.
  TextSetter(std::string_view name, std::string_view text) : name_(name), text_(text) {}
  bool found = false;
  std::string error;

  void field(std::string_view n, bool& v) override {
    if (!match(n)) return;
    if (text_ == "true" || text_ == "1") v = true;
    else if (text_ == "false" || text_ == "0") v = false;
    else error = "expected true or false, got '" + std::string(text_) + "'";
  }
  void field(std::string_view n, int& v) override {
    if (!match(n)) return;
    // The number is cut toward zero, so "2.9" stores 2.
    if (auto f = one()) v = static_cast<int>(*f);
  }
  void field(std::string_view n, float& v) override {
    if (!match(n)) return;
    if (auto f = one()) v = *f;
  }
  void field(std::string_view n, double& v) override {
    if (!match(n)) return;
    if (auto f = one()) v = *f;
  }
  void field(std::string_view n, std::string& v) override {
    if (match(n)) v = std::string(text_);
  }
  void field(std::string_view n, Vec2& v) override {
    if (!match(n)) return;
    if (auto f = many(2)) v = Vec2((*f)[0], (*f)[1]);
  }
  void field(std::string_view n, Vec3& v) override {
    if (!match(n)) return;
    if (auto f = many(3)) v = Vec3((*f)[0], (*f)[1], (*f)[2]);
  }
  void field(std::string_view n, Quat& v) override {
    if (!match(n)) return;
    if (auto f = many(3)) v = math::euler((*f)[0], (*f)[1], (*f)[2]);
  }
  void field(std::string_view n, Color& v) override {
    if (!match(n)) return;
    auto f = parseFloats(text_);
    // Three numbers give an opaque colour: "1 0 0" gets alpha 1. With a wrong count the colour
    // keeps its old value.
    if (f.size() == 3 || f.size() == 4) v = Color(f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f);
    else error = "expected 3 or 4 numbers";
  }
  void field(std::string_view n, ObjectRef&) override { readOnly(n); }
  void field(std::string_view n, RefBase&) override { readOnly(n); }
  void field(std::string_view n, std::vector<ObjectRef>&) override { readOnly(n); }
  void field(std::string_view n, std::vector<float>& v) override {
    if (match(n)) v = parseFloats(text_);
  }
  void field(std::string_view n, std::vector<int>& v) override {
    if (!match(n)) return;
    v.clear();
    for (float f : parseFloats(text_)) v.push_back(static_cast<int>(f));
  }
  void field(std::string_view n, std::vector<std::string>&) override { readOnly(n); }
  void field(std::string_view n, std::vector<Vec3>&) override { readOnly(n); }
  void enumField(std::string_view n, int& v, std::span<const char* const> names) override {
    if (!match(n)) return;
    // Names are tried first and must match exactly. Only then is the text read as an index, so
    // with three names "2" picks the third and "3" is an error.
    for (size_t i = 0; i < names.size(); ++i)
      if (text_ == names[i]) {
        v = static_cast<int>(i);
        return;
      }
    if (auto f = one(); f && *f >= 0 && size_t(*f) < names.size()) v = static_cast<int>(*f);
    else error = "no such value '" + std::string(text_) + "'";
  }

 private:
  // Claims the first field with the wanted name and refuses later ones. The found flag is set
  // before the text is parsed, so writeField can tell a bad value from an unknown field.
  bool match(std::string_view n) {
    if (found || n != name_) return false;
    found = true;
    return true;
  }
  void readOnly(std::string_view n) {
    // Fields that were not asked for pass silently, so a read-only field elsewhere in the
    // component does no harm.
    if (match(n)) error = "this field cannot be set from a script";
  }
  // Sets the error itself, so on nullopt a caller has only to leave its field unchanged.
  std::optional<float> one() {
    auto f = parseFloats(text_);
    if (f.size() != 1) {
      error = "expected a number, got '" + std::string(text_) + "'";
      return std::nullopt;
    }
    return f[0];
  }
  // Follows the same contract as one(), but for exactly n numbers: "1,2" for a Vec3 is an error,
  // not a vector padded with zero.
  std::optional<std::vector<float>> many(size_t n) {
    auto f = parseFloats(text_);
    if (f.size() != n) {
      error = "expected " + std::to_string(n) + " numbers, got '" + std::string(text_) + "'";
      return std::nullopt;
    }
    return f;
  }
  std::string_view name_, text_;
};
}  // namespace

json fieldsToJson(Component& c) {
  JsonWriter w;
  c.reflect(w);
  // A member is not moved implicitly on return, so without the move the whole object would be
  // copied.
  return std::move(w.out);
}

std::optional<json> readField(Component& c, std::string_view name) {
  JsonWriter w(name);
  c.reflect(w);
  // The flag decides, not the value, because an unset reference is a listed field whose value is
  // null.
  if (!w.found) return std::nullopt;
  return w.out[std::string(name)];
}

std::string writeField(Component& c, std::string_view name, std::string_view text) {
  TextSetter s(name, text);
  c.reflect(s);
  if (!s.found) return "no field '" + std::string(name) + "' on " + std::string(c.typeName());
  return s.error;
}

}  // namespace vorn
