// Numbers read from text and JSON go into a field or a parameter only when they fit its type.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/core.h"
#include "platform/core/field_json.h"
#include "platform/core/number_text.h"
#include "platform/core/quote.h"

namespace vorn {
namespace {

using nlohmann::json;

// Parses `text` as T; "" when it fits, else the message.
template <class T>
std::string parsed(const char* text, T& out) {
  // T comes from the target variable, so one text can be judged as an int, an unsigned, a float or
  // a double.
  return parseNumber(text, out);
}

// Each row is read as three types. Several rows sit on either side of a limit: 2147483647 is the
// largest int and 4294967295 the largest 32-bit unsigned, while 3.4e38 is just under the largest
// float and 3.5e38 just over. The value decides, not the spelling, so 1e3 and 3.0 are whole
// numbers but 2.5 is not.
TEST(NumberText, TextReadsOnlyWhenItFitsTheType) {
  struct Case {
    const char* text;
    const char* asInt;       // "" when it fits an int, else a piece of the message
    const char* asUnsigned;  // the same for a count
    const char* asFloat;
  } cases[] = {
      {"12", "", "", ""},
      {"+5", "", "", ""},
      {"-0", "", "", ""},
      {"1e3", "", "", ""},
      {"3.0", "", "", ""},
      {"2147483647", "", "", ""},
      {"2147483648", "out of range for a whole number", "", ""},
      {"-2147483649", "out of range for a whole number", "out of range for a count", ""},
      {"4294967295", "out of range", "", ""},
      {"4294967296", "out of range", "out of range for a count", ""},
      {"-1", "", "out of range for a count", ""},
      {"1e10", "out of range", "out of range", ""},
      {"2.5", "not a whole number", "not a whole number", ""},
      {"3.4e38", "out of range", "out of range", ""},
      {"3.5e38", "out of range", "out of range", "out of range for a number"},
      {"1e400", "out of range", "out of range", "out of range for a number"},
      {"1e-400", "", "", ""},  // rounds to 0
      {"nan", "not a finite number", "not a finite number", "not a finite number"},
      {"-inf", "not a finite number", "not a finite number", "not a finite number"},
      {"", "not a whole number", "not a whole number", "not a number"},
      {"x", "not a whole number", "not a whole number", "not a number"},
      {"0x10", "not a whole number", "not a whole number", "not a number"},
      {"1 ", "not a whole number", "not a whole number", "not a number"},
      {"+-1", "not a whole number", "not a whole number", "not a number"},
      {"1,5", "not a whole number", "not a whole number", "not a number"},
  };
  auto check = [](const char* text, const char* want, const std::string& got) {
    // An empty expectation means the text must be accepted, and acceptance is an empty message.
    if (!*want) {
      EXPECT_EQ(got, "") << text;
    } else {
      EXPECT_NE(got.find(want), std::string::npos) << text << " -> " << got;
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      EXPECT_EQ(got.rfind(quoteShort(text), 0), 0u) << "the message quotes the text first: " << got;
    }
  };
  for (const Case& c : cases) {
    // Set anew for each row to values that no row's text spells, so a refused read that still
    // wrote something shows up below.
    int i = -7;
    unsigned u = 7;
    float f = -7;
    check(c.text, c.asInt, parsed(c.text, i));
    check(c.text, c.asUnsigned, parsed(c.text, u));
    check(c.text, c.asFloat, parsed(c.text, f));
    // A refused value leaves the target as it was.
    if (*c.asInt) {
      EXPECT_EQ(i, -7) << c.text;
    }
    if (*c.asUnsigned) {
      EXPECT_EQ(u, 7u) << c.text;
    }
    if (*c.asFloat) {
      EXPECT_EQ(f, -7.0f) << c.text;
    }
  }
  double d = 0;
  // A double reaches about 1.8e308, so 1e308 fits while 1e400 does not. The float column above
  // refuses far smaller values.
  EXPECT_NE(parsed("1e400", d).find("out of range"), std::string::npos);
  EXPECT_EQ(parsed("1e308", d), "");
  EXPECT_EQ(d, 1e308);
}

TEST(Quote, CutsLongTextAtACharacterBoundary) {
  EXPECT_EQ(quoteShort("short"), "'short'");
  std::string big(100000, 'a');
  // The three dots count towards the limit, so the text between the quotes is kQuoteMax characters
  // long.
  EXPECT_EQ(quoteShort(big), "'" + std::string(kQuoteMax - 3, 'a') + "...'");
  // "é" is two bytes; a cut that would fall inside it drops the whole character.
  std::string accents;
  for (int i = 0; i < 50; ++i) accents += "\xC3\xA9";
  std::string cut = shortened(accents, 10);
  // Of the 10 bytes allowed, the dots take 3 and leave 7. Three two-byte characters fill 6, and a
  // fourth would end at byte 8, so the result is 9 bytes long.
  EXPECT_EQ(cut, "\xC3\xA9\xC3\xA9\xC3\xA9...");
}

// A component with a field for each kind of value these tests write, and operations that take an
// int, a float, a bool, an unsigned and a double. The numeric start values differ from field to
// field, and expectUntouched repeats them, so a change here has to be made there too.
class Dial : public Component {
  VORN_COMPONENT(Dial)
 public:
  enum class Side { Left, Right };
  void reflect(Reflector& r) override {
    r.field("whole", whole);
    r.field("mask", mask);
    r.field("level", level);
    r.field("precise", precise);
    r.field("at", at);
    r.field("steps", steps);
    r.field("weights", weights);
    r.field("points", points);
    // The names stand in the order of the enum's values: index 0 is Left and index 1 is Right. A
    // new side needs its name at the same position.
    static constexpr const char* kSides[] = {"Left", "Right"};
    r.enumField("side", side, kSides);
    // Adds instead of assigning, so the final total shows whether a call that should have been
    // refused ran anyway.
    r.op("Add", [this](int n) { whole += n; });
    r.op("Scale", [this](float f) { level *= f; });
    r.op("Show", [this](bool b) { shown = b; });
    r.op("Take", [this](unsigned n) { mask = n; });
    r.op("Weigh", [this](double d) { precise = d; });
  }
  int whole = 1;
  unsigned mask = 2;
  float level = 3;
  double precise = 4;
  Vec3 at{5, 5, 5};
  std::vector<int> steps{6};
  std::vector<float> weights{7};
  std::vector<Vec3> points{{8, 8, 8}};
  Side side = Side::Left;
  bool shown = false;
};

class FieldNumbers : public ::testing::Test {
 protected:
  // The world is built anew for each test, so each one starts from the values declared in Dial.
  void SetUp() override { gauge = &world.createObject("G").addComponent<Dial>(); }
  // The message for `value` written into `field` from a scene file ("" when taken).
  std::string write(const char* field, const json& value) {
    // A braced pair led by a string becomes a JSON object with one key, such as {"whole": 2.5}.
    // One field is written at a time, so the first error is the one that matters.
    auto errors = writeFields(*gauge, json{{field, value}}, nullptr);
    return errors.empty() ? "" : errors.front().message;
  }
  void expectUntouched() {
    EXPECT_EQ(gauge->whole, 1);
    EXPECT_EQ(gauge->mask, 2u);
    EXPECT_EQ(gauge->level, 3.0f);
    EXPECT_EQ(gauge->precise, 4.0);
    EXPECT_EQ(gauge->at, Vec3(5, 5, 5));
    EXPECT_EQ(gauge->steps, std::vector<int>{6});
    EXPECT_EQ(gauge->weights, std::vector<float>{7});
    // Only the count is compared: the refused list has two points, so taking it, or just its good
    // first item, in place of the old one needs the count or the items checked; the count catches
    // the two-item case.
    EXPECT_EQ(gauge->points.size(), 1u);
    EXPECT_EQ(gauge->side, Dial::Side::Left);
  }
  World world;
  Dial* gauge = nullptr;
};

TEST_F(FieldNumbers, SceneValuesThatDoNotFitAreErrorsAndChangeNothing) {
  // Values of the wrong size, sign or kind for their field. 18446744073709551615 is the largest
  // unsigned 64-bit number and would turn into -1 if it were simply narrowed to an int. List items
  // count from 0, so the bad third entry of [1, 2, 1e10] is item 2, and the two good ones before
  // it must not be kept either.
  struct Case {
    const char* field;
    json value;
    const char* contains;
  } cases[] = {
      {"whole", 1e10, "10000000000.0 is out of range for a whole number"},
      {"whole", -2147483649.0, "out of range"},
      {"whole", 2.5, "expected a whole number, got 2.5"},
      {"whole", json::parse("18446744073709551615"), "out of range"},
      {"whole", "3", "expected a whole number"},
      {"mask", -1, "out of range for a count"},
      {"mask", 4294967296.0, "out of range for a count"},
      {"level", 1e39, "out of range for a number"},
      // JSON text cannot hold infinity, but values built by code can.
      {"level", std::numeric_limits<double>::infinity(), "beyond the range of any number"},
      {"precise", -std::numeric_limits<double>::infinity(), "beyond the range of any number"},
      {"at", json::array({1, 1e39, 3}), "expected [x, y, z]"},
      {"steps", json::array({1, 2, 1e10}), "item 2: "},
      {"steps", json::array({1.5}), "item 0: 1.5 is not a whole number"},
      {"weights", json::array({1, 1e39}), "item 1: "},
      {"points", json::array({json::array({1, 2, 3}), json::array({1, 2})}), "item 1: "},
      {"side", 0, "expected one of Left, Right"},
      {"side", "Up", "expected one of Left, Right"},
  };
  for (const Case& c : cases) {
    std::string why = write(c.field, c.value);
    EXPECT_NE(why.find(c.contains), std::string::npos) << c.field << " = " << c.value.dump() << " -> " << why;
  }
  // Checked once after the whole table. No row resets the component, so a wrong write by an
  // earlier row is still visible here unless a later one undid it.
  expectUntouched();
}

TEST_F(FieldNumbers, ScriptTextGoesThroughTheSameChecks) {
  WorldResolver resolver(world);
  // Some messages show how far the text got. 1e39 is quoted back as 1e+39, so it was read as a
  // number before the float range refused it, while 1e400 is too big even for a double and is not
  // accepted as a number at all. For the enum, 2 is one past the last index, and -0.5 must not be
  // cut to 0 and taken as Left.
  struct Case {
    const char* field;
    const char* text;
    const char* contains;
  } cases[] = {
      {"whole", "1e10", "out of range for a whole number"},
      {"whole", "nan", "expected a number, got 'nan'"},
      {"mask", "-1", "out of range for a count"},
      {"level", "inf", "expected a number"},
      {"level", "1e39", "1e+39 is out of range for a number"},
      {"precise", "1e400", "expected a number"},
      {"at", "1,inf,2", "expected numbers"},
      {"side", "2", "expected one of Left, Right"},
      {"side", "-0.5", "expected one of Left, Right"},
      {"steps", "[1,99999999999]", "item 1: "},
  };
  for (const Case& c : cases) {
    std::string why = writeFieldText(*gauge, c.field, c.text, resolver);
    EXPECT_NE(why.find(c.contains), std::string::npos) << c.field << " " << c.text << " -> " << why;
  }
  expectUntouched();
  // The largest unsigned value has to survive both ways exactly. A float on the way would round it
  // to 4294967296, and an int could not hold it.
  EXPECT_EQ(writeFieldText(*gauge, "mask", "4294967295", resolver), "");
  EXPECT_EQ(gauge->mask, 4294967295u);
  EXPECT_EQ(fieldsToJson(*gauge)["mask"], 4294967295u);
  // Script text may give an enum by its index, whereas a scene file's number 0 for the same field
  // is refused in the table of scene values.
  EXPECT_EQ(writeFieldText(*gauge, "side", "1", resolver), "");
  EXPECT_EQ(gauge->side, Dial::Side::Right);
}

TEST_F(FieldNumbers, DeeplyNestedListTextIsRefusedNotRecursedInto) {
  WorldResolver resolver(world);
  // The brackets balance, so the depth is what gets the text refused, not a missing bracket.
  std::string deep = std::string(5000, '[') + std::string(5000, ']');
  std::string why = writeFieldText(*gauge, "steps", deep, resolver);
  // On failure only the first 200 characters are printed, since the message might hold the full
  // 10000 characters of input.
  EXPECT_NE(why.find("nested deeper than"), std::string::npos) << why.substr(0, 200);
  EXPECT_LT(why.size(), 300u) << "the message quotes the whole text";
}

TEST_F(FieldNumbers, OperationArgumentsAreReadAsTheParameterOrRefused) {
  // The rows run in order on one component and nothing is reset between them, so the totals below
  // depend on each accepted row. A float is taken when it is whole, as 2.0 is, but 2.9 is refused
  // and not cut to 2; 3e9 is whole yet above 2147483647.
  struct Case {
    const char* op;
    OpArg arg;
    const char* refused;  // "" when it runs
  } cases[] = {
      {"Add", 4, ""},
      {"Add", 2.0f, ""},
      {"Add", std::string("3"), ""},
      {"Add", true, ""},
      {"Add", 2.9f, "not a whole number"},
      {"Add", 3e9f, "out of range for a whole number"},
      {"Add", std::nanf(""), "not a finite number"},
      {"Add", std::string("1e10"), "out of range"},
      {"Add", std::string("eleven"), "not a whole number"},
      {"Scale", std::string("2"), ""},
      {"Scale", std::numeric_limits<float>::infinity(), "not a finite number"},
      {"Scale", std::string("1e39"), "out of range"},
      {"Show", std::string("yes"), "is not true, false, 1 or 0"},
      {"Show", std::string("1"), ""},
      // Parameters of other whole-number and floating types take what fits them.
      {"Take", std::string("-1"), "-1 is out of range for this operation"},
      {"Take", 9, ""},
      {"Weigh", std::string("nan"), "not a finite number"},
      {"Weigh", 0.25f, ""},
  };
  for (const Case& c : cases) {
    CallResult r = callOperation(*gauge, c.op, c.arg);
    // An operation with a refused argument still counts as found; whether it was called is told
    // separately by ran() and the message.
    EXPECT_TRUE(r.found) << c.op;
    if (!*c.refused) {
      EXPECT_TRUE(r.ran()) << c.op << " " << argAsString(c.arg) << " -> " << r.refused;
    } else {
      EXPECT_NE(r.refused.find(c.refused), std::string::npos) << c.op << " " << argAsString(c.arg) << " -> " << r.refused;
    }
  }
  // The start value 1, then 4, 2.0 and "3", and last true, which counts as 1: 11 in all.
  EXPECT_EQ(gauge->whole, 1 + 4 + 2 + 3 + 1);  // only the arguments that fit were added
  // The start value 3 doubled by the text "2". Had infinity or 1e39 got through, the level would
  // be infinite.
  EXPECT_EQ(gauge->level, 6.0f);
  EXPECT_TRUE(gauge->shown);
  EXPECT_EQ(gauge->mask, 9u);
  // An exact comparison works because 0.25 is a power of two and loses nothing between float and
  // double.
  EXPECT_EQ(gauge->precise, 0.25);
  // An unknown name is reported through the result, not thrown.
  EXPECT_FALSE(callOperation(*gauge, "Nope").found);
}

TEST(FindPath, EmptyNamesFindNothingAndALeadingSlashMeansARoot) {
  World world;
  GameObject& canvas = world.createObject("Canvas");
  // A second Canvas, this one under Panel. Sharing a name with the root shows that a path is
  // followed from its start and does not stop at the first object with a matching last name.
  GameObject& inner = world.createObject("Canvas", &world.createObject("Panel").transform());
  GameObject& button = world.createObject("Button", &canvas.transform());
  // Without a leading slash a name is found below the roots too, so "Button" succeeds where
  // "/Button" does not. An empty part, from a doubled or trailing slash, makes the whole path find
  // nothing; it is not skipped.
  struct Case {
    const char* path;
    GameObject* want;
  } cases[] = {
      {"/", nullptr},
      {"//", nullptr},
      {"", nullptr},
      {"/Canvas", &canvas},
      {"/Canvas/Button", &button},
      {"/Panel/Canvas", &inner},
      {"/Button", nullptr},  // not a root
      {"Canvas//Button", nullptr},
      {"Canvas/", nullptr},
      {"//Canvas", nullptr},
      {"#", nullptr},
      {"Button", &button},
  };
  // Compares addresses, since names alone could not tell the two Canvas objects apart.
  for (const Case& c : cases) EXPECT_EQ(world.findPath(c.path), c.want) << "'" << c.path << "'";
  // A search from a transform follows the same rule: an empty name does not stand for the
  // transform itself.
  EXPECT_EQ(canvas.transform().find(""), nullptr);
  EXPECT_EQ(canvas.transform().find("Button/"), nullptr);
  EXPECT_EQ(canvas.transform().find("Button"), &button.transform());
}

}  // namespace
}  // namespace vorn
