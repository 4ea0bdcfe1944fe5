/*
 * Answers bridge calls without a Java VM and records them in order. The public operations turn
 * their arguments into text and pass a Call to answer(), which decides whether it fails, invents a
 * result from the return type and appends the record. findClass() and newObject() know their class
 * from the name, so they make the object themselves and fill in the result of the record just
 * added. Classes and objects draw ids from one counter.
 */
#include "platform/android/recording_bridge.h"

#include <sstream>

namespace vorn {

namespace {

std::string dotted(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c == '/') c = '.';
  return s;
}

std::string objectName(const JavaObject& o) {
  return o ? o.className() + "#" + std::to_string(o.id()) : std::string("null");
}

// The class named by an object return type "L...;" (empty for primitives and void).
std::string returnedClass(std::string_view signature) {
  // Text without ")" is taken as a bare type. "(I)V" gives "", as do primitive and array returns.
  auto close = signature.rfind(')');
  std::string_view ret = close == std::string_view::npos ? signature : signature.substr(close + 1);
  if (ret.size() > 2 && ret.front() == 'L' && ret.back() == ';') return dotted(ret.substr(1, ret.size() - 2));
  return {};
}

}  // namespace

std::string RecordingBridge::Call::line() const {
  std::ostringstream s;
  // A call to c on a.B#1 with the argument 5 reads "call a.B#1.c (I)V(5)".
  s << op;
  if (!target.empty()) s << ' ' << target;
  if (!member.empty()) s << '.' << member;
  if (!signature.empty()) s << ' ' << signature;
  s << '(';
  for (size_t i = 0; i < args.size(); ++i) s << (i ? ", " : "") << args[i];
  s << ')';
  if (!result.empty()) s << " -> " << result;
  return s.str();
}

std::vector<std::string> RecordingBridge::lines() const {
  std::vector<std::string> out;
  for (auto& c : calls_) out.push_back(c.line());
  return out;
}

void RecordingBridge::setStaticText(const std::string& className, const std::string& field, std::string value) {
  staticTexts_[dotted(className) + "." + field] = std::move(value);
}

JavaObject RecordingBridge::make(std::string className) {
  uint64_t id = nextId_++;
  // The handle points at a copy of the id, so it is not null, yet it is no JNI reference.
  return JavaObject(std::make_shared<uint64_t>(id), std::move(className), id);
}

// A call joins calls_ only after its outcome is decided, so the size here is its own 0-based
// index: with failFrom(2) the third call is the first to fail.
bool RecordingBridge::failing() { return calls_.size() >= failFrom_; }

std::string RecordingBridge::describe(const JavaArg& a) const {
  // bool has its own branch since std::to_string would print it as 1 or 0. Floating-point values
  // get six decimals: 1.5 reads "1.500000".
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) return "\"" + v + "\"";
        else if constexpr (std::is_same_v<T, JavaObject>) return objectName(v);
        else if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
        else return std::to_string(v);
      },
      a);
}

std::vector<std::string> RecordingBridge::describe(const std::vector<JavaArg>& args) const {
  std::vector<std::string> out;
  for (auto& a : args) out.push_back(describe(a));
  return out;
}

JavaValue RecordingBridge::answer(Call c, std::string_view signature) {
  bool fail = failing();
  JavaValue v;
  if (fail) {
    v = JavaValue::fail("recording bridge told to fail");
    c.result = "FAILED";
  } else if (std::string cls = returnedClass(signature); cls == "java.lang.String" && c.op == "getStatic") {
    auto it = staticTexts_.find(c.target + "." + c.member);
    // Without a set text the field reads as its own name, so a test can see which constant was
    // used.
    v.value = it != staticTexts_.end() ? it->second : c.target + "." + c.member;
    c.result = "\"" + std::get<std::string>(v.value) + "\"";
  } else if (!cls.empty()) {
    JavaObject o = make(cls);
    c.result = objectName(o);
    v.value = std::move(o);
  }
  // Failed calls are recorded too, and count towards the index that failing() compares.
  calls_.push_back(std::move(c));
  return v;
}

std::optional<JavaClass> RecordingBridge::findClass(std::string_view name) {
  JavaValue v = answer({"findClass", dotted(name), "", "", {}, ""}, "");
  // A failure returns before make(), so it uses up no id.
  if (!v) return std::nullopt;
  JavaClass cls{make(dotted(name))};
  calls_.back().result = objectName(cls.ref);
  return cls;
}

JavaValue RecordingBridge::newObject(std::string_view className, std::string_view signature,
                                     const std::vector<JavaArg>& args) {
  // The empty signature keeps answer() from making an object.
  JavaValue v = answer({"newObject", dotted(className), "", std::string(signature), describe(args), ""}, "");
  if (!v) return v;
  JavaObject o = make(dotted(className));
  calls_.back().result = objectName(o);
  v.value = std::move(o);
  return v;
}

JavaValue RecordingBridge::getStatic(const JavaClass& cls, std::string_view field, std::string_view signature) {
  // The record keeps the bare field type; answer() gets it as a return type, "()I" for "I".
  return answer({"getStatic", cls.name(), std::string(field), std::string(signature), {}, ""},
                "()" + std::string(signature));
}

JavaValue RecordingBridge::call(const JavaObject& obj, std::string_view method, std::string_view signature,
                                const std::vector<JavaArg>& args) {
  return answer({"call", objectName(obj), std::string(method), std::string(signature), describe(args), ""}, signature);
}

JavaValue RecordingBridge::callStatic(const JavaClass& cls, std::string_view method, std::string_view signature,
                                      const std::vector<JavaArg>& args) {
  return answer({"callStatic", cls.name(), std::string(method), std::string(signature), describe(args), ""},
                signature);
}

JavaValue RecordingBridge::currentActivity() {
  return answer({"currentActivity", "", "", "", {}, ""}, "()Landroid/app/Activity;");
}

}  // namespace vorn
