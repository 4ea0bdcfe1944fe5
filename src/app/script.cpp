/*
 * Runs a script against a world, one command a line. runScript and runScriptFile wrap their input
 * in a stream buffer for runLines, which reads a bounded line, splits it with tokenize, finds the
 * first word in the command table and calls that function with the remaining words. Commands share
 * the ScriptContext, which carries the world, the frame rate and the callback that advances
 * frames. They report trouble by throwing ScriptError, which runLines turns into a result with the
 * line number.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "app/dump.h"
#include "platform/core/core.h"
#include "platform/core/field_json.h"
#include "platform/core/number_text.h"
#include "platform/core/quote.h"

namespace vorn {
using nlohmann::json;

namespace {
std::map<std::string, CommandFn, std::less<>>& commands() {
  // The table is built on first use, so a static registration in another source file can safely
  // run before this file's own statics are set up.
  static std::map<std::string, CommandFn, std::less<>> c;
  return c;
}

std::string show(const json& j) {
  // Strings appear without JSON quotes, so compareValues can match them against the words of a
  // script. Bytes that are not UTF-8 are replaced, where a strict dump would throw.
  return j.is_string() ? j.get<std::string>() : j.dump(-1, ' ', false, json::error_handler_t::replace);
}

double parseExpected(const std::string& expected) {
  // Makes "true" and 1 interchangeable as the expected value of a boolean or a number.
  if (expected == "true" || expected == "false") return expected == "true" ? 1 : 0;
  double e = 0;
  if (std::string why = parseNumber(expected, e); !why.empty()) throw ScriptError(why);
  return e;
}

json fieldValue(Component& c, std::string_view field) {
  // A reflected field named "enabled" wins over the component's own flag, which is only the
  // fallback.
  if (auto v = readField(c, field)) return *v;
  if (field == "enabled") return c.enabled();
  throw ScriptError("no field " + quoteShort(field) + " on " + std::string(c.typeName()) + " of " +
                    quoteShort(c.gameObject().path()));
}

void expectCommand(ScriptContext& ctx, const Args& a) {
  if (a.size() == 2 && (a[1] == "active" || a[1] == "inactive" || a[1] == "missing")) {
    GameObject* o = ctx.world.findPath(a[0]);
    // Handled before the null check below, because here the absence of the object is the success.
    if (a[1] == "missing") {
      if (o) throw ScriptError("expected " + quoteShort(a[0]) + " to be missing, but it exists");
      return;
    }
    if (!o) throw ScriptError("no object " + quoteShort(a[0]));
    bool want = a[1] == "active";
    if (o->activeInHierarchy() != want)
      throw ScriptError("expected " + quoteShort(a[0]) + " " + a[1] + ", but it is " + (want ? "inactive" : "active"));
    return;
  }
  // Only four words make this form, as in "expect count Enemy >= 3", so an object called "count"
  // can still be used in the five-word form.
  if (a.size() == 4 && a[0] == "count") {
    size_t n = ctx.world.findAllWithTag(a[1]).size();
    if (!compareValues(json(n), a[2], a[3]))
      throw ScriptError("expected count of tag " + quoteShort(a[1]) + " " + shortened(a[2]) + " " + shortened(a[3]) +
                        ", actual " + std::to_string(n));
    return;
  }
  ScriptContext::arity(a, 5, 5, "expect PATH COMPONENT FIELD OP VALUE | expect PATH active|inactive|missing | expect count TAG OP N");
  GameObject& o = ctx.object(a[0]);
  Component& c = ctx.component(o, a[1]);
  json v = fieldValue(c, a[2]);
  if (!compareValues(v, a[3], a[4]))
    throw ScriptError("expected " + shortened(a[0]) + " " + shortened(a[1]) + "." + shortened(a[2]) + " " + a[3] + " " +
                      shortened(a[4]) + ", actual " + shortened(show(v)));
}

void registerCoreCommands() {
  static bool done = false;
  // Later runs leave the table alone, so a command replaced after the first run stays replaced.
  if (done) return;
  done = true;
  registerCommand("frames", [](ScriptContext& ctx, const Args& a) {
    ScriptContext::arity(a, 1, 1, "frames N");
    int n = ScriptContext::integer(a[0]);
    if (n < 0) throw ScriptError("frames needs N >= 0");
    ctx.advance(n);
  });
  registerCommand("seconds", [](ScriptContext& ctx, const Args& a) {
    ScriptContext::arity(a, 1, 1, "seconds S");
    // A little below the exact product so 0.5 s at 60 fps is 30 frames, not 31.
    ctx.advance(ctx.framesFor(a[0], 1e-6));
  });
  registerCommand("call", [](ScriptContext& ctx, const Args& a) {
    ScriptContext::arity(a, 3, 4, "call PATH COMPONENT OPERATION [ARG]");
    Component& c = ctx.component(ctx.object(a[0]), a[1]);
    // The argument stays text; the operation reads it as its own parameter's type, so "7"
    // reaches a text parameter as "7" and a whole-number one as 7.
    OpArg arg;
    if (a.size() == 4) arg = a[3];
    CallResult r = callOperation(c, a[2], arg);
    if (!r.found) throw ScriptError("no operation " + quoteShort(a[2]) + " on " + shortened(a[1]) + " of " + quoteShort(a[0]));
    // An operation can exist and still refuse the call, so its reason is reported apart from an
    // unknown name.
    if (!r.refused.empty()) throw ScriptError(shortened(a[1]) + "." + shortened(a[2]) + " " + r.refused);
  });
  registerCommand("set", [](ScriptContext& ctx, const Args& a) {
    ScriptContext::arity(a, 4, 4, "set PATH COMPONENT FIELD VALUE");
    Component& c = ctx.component(ctx.object(a[0]), a[1]);
    std::string err = writeFieldText(c, a[2], a[3], WorldResolver(ctx.world));
    // Falls back to the component's own flag only when the field write failed, the same priority
    // as in fieldValue. Any value but true or false keeps the original error.
    if (!err.empty() && a[2] == "enabled" && (a[3] == "true" || a[3] == "false")) {
      c.setEnabled(a[3] == "true");
      return;
    }
    if (!err.empty()) throw ScriptError(shortened(a[1]) + "." + shortened(a[2]) + ": " + err);
  });
  registerCommand("place", [](ScriptContext& ctx, const Args& a) {
    ScriptContext::arity(a, 4, 5, "place PATH X Y Z [YAW]");
    GameObject& o = ctx.object(a[0]);
    Vec3 p(ScriptContext::number(a[1]), ScriptContext::number(a[2]), ScriptContext::number(a[3]));
    // Without YAW the object keeps its rotation; with it the whole rotation is replaced, so an
    // earlier tilt is lost.
    Quat r = a.size() == 5 ? math::euler(0, ScriptContext::number(a[4]), 0) : o.transform().rotation();
    // Physics notices the transform change and teleports the body with it.
    o.transform().setPositionAndRotation(p, r);
  });
  registerCommand("place-at", [](ScriptContext& ctx, const Args& a) {
    // A range check would let through three or four words, which is an incomplete offset.
    if (a.size() != 2 && a.size() != 5) throw ScriptError("usage: place-at PATH TARGET [DX DY DZ]");
    GameObject& o = ctx.object(a[0]);
    Vec3 p = ctx.object(a[1]).transform().position();
    // The offset is not turned by the target's rotation: a target at (1, 0, 2) with "0 1 0" gives
    // (1, 1, 2).
    if (a.size() == 5) p += Vec3(ScriptContext::number(a[2]), ScriptContext::number(a[3]), ScriptContext::number(a[4]));
    o.transform().setPosition(p);
  });
  registerCommand("expect", expectCommand);
  registerCommand("dump", [](ScriptContext& ctx, const Args& a) {
    ScriptContext::arity(a, 0, 1, "dump FILE");
    // Comes before the path is chosen, so a run that writes no files refuses even a dump with a
    // valid name.
    if (!ctx.writesFiles) throw ScriptError("dump: this run writes no files");
    std::string path = a.empty() ? ctx.dumpDefault : a[0];
    if (path.empty()) throw ScriptError("dump needs a FILE (or --dump)");
    std::string err;
    if (!writeDump(ctx.world, path, err)) throw ScriptError(err);
  });
}
}  // namespace

// The kind of the actual value picks the comparison: numbers and booleans first, then whole-number
// texts, then arrays, and plain text for what is left.
bool compareValues(const json& actual, std::string_view op, const std::string& expected) {
  if (actual.is_number() || actual.is_boolean()) {
    double a = actual.is_boolean() ? (actual.get<bool>() ? 1 : 0) : actual.get<double>();
    return compareNumbers(a, op, parseExpected(expected));
  }
  // A text that is a whole number (a balance label) against a number compares as numbers.
  if (actual.is_string()) {
    const std::string& t = actual.get_ref<const std::string&>();
    long long a = 0, e = 0;
    auto [ap, aec] = std::from_chars(t.data(), t.data() + t.size(), a);
    auto [ep, eec] = std::from_chars(expected.data(), expected.data() + expected.size(), e);
    // Both texts must be used up entirely. "100" > "99" then holds as numbers, though as text
    // "100" sorts first; "12a" falls through to the text comparison.
    if (!t.empty() && aec == std::errc() && ap == t.data() + t.size() && eec == std::errc() &&
        ep == expected.data() + expected.size())
      return compareNumbers(double(a), op, double(e));
  }
  if (actual.is_array()) {
    if (op != "==" && op != "!=") throw ScriptError("only == and != compare vectors");
    std::string s = expected;
    for (char& ch : s)
      if (ch == ',' || ch == '(' || ch == ')') ch = ' ';
    std::istringstream in(s);
    std::vector<double> want;
    double x;
    while (in >> x) want.push_back(x);
    // Lengths must agree before elements are compared, so two numbers against a three-element
    // vector count as different, and != holds.
    bool same = want.size() == actual.size();
    for (size_t i = 0; same && i < want.size(); ++i)
      same = actual[i].is_number() && compareNumbers(actual[i].get<double>(), "==", want[i]);
    return (op == "==") == same;
  }
  // Text is ordered byte by byte. A JSON null is shown as the word null, so "== null" matches it.
  int c = show(actual).compare(expected);
  if (op == "==") return c == 0;
  if (op == "!=") return c != 0;
  if (op == "<") return c < 0;
  if (op == "<=") return c <= 0;
  if (op == ">") return c > 0;
  if (op == ">=") return c >= 0;
  throw ScriptError("unknown comparison '" + std::string(op) + "' (use == != < <= > >=)");
}


bool compareNumbers(double actual, std::string_view op, double expected) {
  // Expecting 30 allows 0.003 either way, so 30.002 passes == and 30.004 does not. For expected
  // values between -1 and 1 the tolerance stays at 0.0001.
  const double tol = 1e-4 * std::max(1.0, std::abs(expected));
  if (op == "==") return std::abs(actual - expected) <= tol;
  if (op == "!=") return std::abs(actual - expected) > tol;
  // Strict, so 29.999 is both < 30 and == 30.
  if (op == "<") return actual < expected;
  if (op == "<=") return actual <= expected + tol;
  if (op == ">") return actual > expected;
  if (op == ">=") return actual >= expected - tol;
  throw ScriptError("unknown comparison " + quoteShort(op) + " (use == != < <= > >=)");
}

// Registering a name again replaces the earlier function.
void registerCommand(std::string name, CommandFn fn) { commands()[std::move(name)] = std::move(fn); }

// Throws where the lookup finds nothing, so commands can use the reference without a null check.
GameObject& ScriptContext::object(std::string_view path) const {
  GameObject* o = world.findPath(path);
  if (!o) throw ScriptError("no object " + quoteShort(path));
  return *o;
}

Component& ScriptContext::component(GameObject& obj, std::string_view type) const {
  Component* c = obj.getComponent(type);
  if (!c) throw ScriptError("no component " + shortened(type) + " on " + quoteShort(obj.path()));
  return *c;
}

float ScriptContext::number(std::string_view text) {
  float f = 0;
  if (std::string why = parseNumber(text, f); !why.empty()) throw ScriptError(why);
  return f;
}

int ScriptContext::integer(std::string_view text) {
  int v = 0;
  if (std::string why = parseNumber(text, v); !why.empty()) throw ScriptError(why);
  return v;
}

int ScriptContext::framesFor(std::string_view secondsText, double slack) const {
  // Read as a float, as scripts have always been timed.
  float s = number(secondsText);
  if (s < 0) throw ScriptError("SECONDS must be 0 or more, got " + quoteShort(secondsText));
  // Part of a frame counts as a whole one, and the slack absorbs float error first. At 60 fps 0.1
  // s gives about 6.00000009, which would round up to 7; less 1e-6 it gives 6.
  double frames = std::ceil(double(s) * fps - slack);
  // Tested while still a double, because converting a value too large for int is undefined.
  if (frames > std::numeric_limits<int>::max())
    throw ScriptError(quoteShort(secondsText) + " seconds is more frames than a run can count (at most " +
                      std::to_string(std::numeric_limits<int>::max()) + " at " + std::to_string(fps) + " fps)");
  // A slack of a whole frame or more could push a short time below zero.
  return std::max(0, static_cast<int>(frames));
}

void ScriptContext::arity(const Args& a, size_t min, size_t max, std::string_view usage) {
  if (a.size() < min || a.size() > max) throw ScriptError("usage: " + std::string(usage));
}

// Quotes count only at the start of a word and have no escapes, so a"b c" splits into a"b and c".
// Text right after a closing quote begins a new word.
Args tokenize(std::string_view line) {
  Args out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // '#' opens a comment at the start of a line or as a word of its own; "#Tag" is a path.
    if (i >= line.size()) break;
    // In "frames 5 # wait" the rest is dropped, while "expect #Tag active" keeps its path. A
    // quoted "#" is never a comment, since the word then starts with the quote.
    if (line[i] == '#' && (out.empty() || i + 1 >= line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) break;
    std::string w;
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) throw ScriptError("unclosed quote");
      // An empty pair of quotes gives an empty word, which still counts as an argument.
      w = std::string(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
    }
    out.push_back(std::move(w));
  }
  return out;
}

namespace {

// End means that nothing was left to read, which keeps it apart from a blank line.
enum class LineRead { Line, End, TooLong };

// The next line of `in` without its '\n'; a line longer than kMaxScriptLine is never held whole.
LineRead readLine(std::streambuf& in, std::string& line) {
  line.clear();
  for (int ch = in.sbumpc(); ch != std::char_traits<char>::eof(); ch = in.sbumpc()) {
    if (ch == '\n') return LineRead::Line;
    // Tested before the byte is added, so a line of exactly kMaxScriptLine bytes is accepted and
    // the next byte makes it too long.
    if (line.size() == kMaxScriptLine) return LineRead::TooLong;
    line.push_back(static_cast<char>(ch));
  }
  // A last line without a newline still counts as a line.
  return line.empty() ? LineRead::End : LineRead::Line;
}

// Bounds the whole message too, for commands that quote words at length.
constexpr size_t kMaxMessage = 400;

ScriptResult runLines(ScriptContext& ctx, std::streambuf& in) {
  registerCoreCommands();
  std::string line;
  // Blank and comment lines are counted too, so the number in a message matches the line in the
  // script.
  for (int n = 1;; ++n) {
    LineRead got = readLine(in, line);
    // The default result has ok set to true, so reaching the end is success.
    if (got == LineRead::End) return {};
    if (got == LineRead::TooLong)
      return {false, n, "line " + std::to_string(n) + ": longer than " + std::to_string(kMaxScriptLine) +
                            " bytes (a script line is at most 64 KiB)"};
    try {
      Args words = tokenize(line);
      if (words.empty()) continue;
      auto it = commands().find(words[0]);
      if (it == commands().end()) throw ScriptError("unknown command " + quoteShort(words[0]));
      Args args(words.begin() + 1, words.end());
      it->second(ctx, args);
    } catch (const ScriptError& e) {
      // Only ScriptError becomes a result; other exceptions leave the runner, which runHeadless
      // relies on to catch DataError. What earlier lines did to the world stays.
      return {false, n, "line " + std::to_string(n) + ": " + shortened(e.what(), kMaxMessage)};
    }
  }
}

}  // namespace

ScriptResult runScript(ScriptContext& ctx, std::string_view text) {
  std::stringbuf in{std::string(text), std::ios::in};
  return runLines(ctx, in);
}

ScriptResult runScriptFile(ScriptContext& ctx, const std::string& path) {
  std::error_code ec;
  // Some systems let a folder be opened for reading, so it is refused first. With the error code a
  // missing path doesn't throw but goes on to fail at the open below.
  if (std::filesystem::is_directory(path, ec)) return {false, 0, "cannot read the script " + quoteShort(path) + ": it is a folder"};
  std::filebuf in;
  if (!in.open(path, std::ios::in | std::ios::binary)) return {false, 0, "cannot read the script " + quoteShort(path)};
  return runLines(ctx, in);
}

}  // namespace vorn
