/*
 * Runs small command scripts through `runScript` and checks the result it returns, the text of its
 * refusals and the component the commands changed. The fixture builds a world with Root and its
 * child Hero, whose `Counter` is the target of most commands. A script reaches that component by
 * its reflected names, while the tests look at the same object directly through a pointer, so what
 * the script reports and what really happened are checked apart. Scripts run in one test share the
 * world, so a value set by one is still there for the next. The last test reads the same reflected
 * fields through `dumpState`.
 */
#include "app/script.h"

#include <gtest/gtest.h>

#include "app/dump.h"
#include "platform/core/field_json.h"
#include "platform/core/core.h"
#include "platform/save/save_store.h"

namespace vorn {
namespace {

// A target with one reflected field for each kind of value the scripts below convert: whole
// number, number, text, vector, enumeration, mask and list. Its three operations differ in
// parameter type, because that type decides how the word in a `call` is read.
class Counter : public Component {
  VORN_COMPONENT(Counter)
 public:
  enum class Mode { Idle, Running };
  void reflect(Reflector& r) override {
    r.field("count", count);
    r.field("speed", speed);
    r.field("label", label);
    r.field("offset", offset);
    // The names stand in the order of the enumerators: `set ... mode 1` must give Running, so a
    // new mode has to be added at the same place in both lists.
    static constexpr const char* kModes[] = {"Idle", "Running"};
    r.enumField("mode", mode, kModes);
    r.field("mask", mask);
    r.field("levels", levels);
    r.op("Bump", [this](int n) { count += n; });
    r.op("Scale", [this](float f) { speed *= f; });
    r.op("Rename", [this](const std::string& s) { label = s; });
  }
  // Counts the steps the world really took. `frames` is left out of `reflect`, so a script can't
  // set it, and a test can use it to prove that a refused line ran nothing.
  void update() override { ++frames; }
  int count = 0;
  int frames = 0;
  // 1.5 is exact in binary, so the dump can be compared with == and the comparison cases know the
  // precise value they start from.
  float speed = 1.5f;
  std::string label = "a b";
  Vec3 offset{0, 0, 0};
  Mode mode = Mode::Idle;
  unsigned mask = 0;
  std::vector<int> levels{1, 2};
};

class ScriptTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so the counter starts from its defaults every
  // time.
  void SetUp() override {
    Log::setEcho(false);
    GameObject& root = world.createObject("Root");
    GameObject& hero = world.createObject("Hero", &root.transform());
    hero.setTag("Player");
    counter = &hero.addComponent<Counter>();
    // `frames` and `seconds` move the world through this callback, here in steps of 1/60 s:
    // `seconds 0.5` asks for 30 of them.
    ctx.advance = [this](int n) {
      for (int i = 0; i < n; ++i) world.step(1.0f / 60.0f);
    };
  }
  ScriptResult run(std::string_view text) { return runScript(ctx, text); }

  // Must stay above `ctx`, which is initialised from it: members are built in the order they are
  // declared.
  World world;
  ScriptContext ctx{world};
  Counter* counter = nullptr;
};

TEST_F(ScriptTest, CommandsDriveTheWorld) {
  // Hero is named here by path, by tag (`#Player`) and by plain name. With speed at 1.5, ==
  // accepts 1.50009, and <= and >= stretch by the same leeway, so 1.5 <= 1.49999 holds. The strict
  // < has no such slack: a gap of 0.00001 is enough for it to pass against 1.50001.
  ScriptResult r = run(R"(# comment line
frames 2
seconds 0.5
call Root/Hero Counter Bump 4
set #Player Counter label "two words"
set Hero Counter mode Running
set Hero Counter offset 1,2,3
place Hero 5 0 -2 90
expect Hero Counter count == 4
expect Hero Counter speed > 1.4
expect Hero Counter speed < 1.50001
expect Hero Counter speed <= 1.49999
expect Hero Counter speed >= 1.50009
expect Hero Counter speed == 1.50009
set Hero Counter speed 0.38333
expect Hero Counter speed < 0.3834
expect Hero Counter label == "two words"
expect Hero Counter mode == Running
expect Hero Counter offset == 1,2,3
expect Hero active
expect Nobody missing
expect count Player == 1
)");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(counter->frames, 32);  // 2 + ceil(0.5 * 60)
  EXPECT_NEAR(counter->transform().position().x, 5.0f, 1e-5);
  EXPECT_NEAR(counter->transform().eulerAngles().y, 90.0f, 1e-3);
}

TEST_F(ScriptTest, WholeNumberTextsCompareAsNumbersAndObjectsMoveToOthers) {
  GameObject& spot = world.createObject("Spot");
  spot.transform().setPosition(Vec3(10, 0, -4));
  counter->label = "992";
  ScriptResult r = run(R"(expect Hero Counter label == 992
expect Hero Counter label >= 991
expect Hero Counter label < 1000
expect Hero Counter label != 99
place-at Hero Spot 0 1 0
)");
  ASSERT_TRUE(r.ok) << r.message;
  // Spot's position plus the offset given in the command: (10, 0, -4) + (0, 1, 0).
  EXPECT_EQ(counter->transform().position(), Vec3(10, 1, -4));
  // As text, "992" would sort after "1000"; and a text that is no number stays text.
  counter->label = "PUNCH";
  // With a text that is no number on one side, `!= 5` is an ordinary text comparison that holds,
  // not a conversion error.
  EXPECT_TRUE(run("expect Hero Counter label == PUNCH\nexpect Hero Counter label != 5\n").ok);
  ScriptResult bad = run("place-at Hero Nowhere\n");
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.message.find("no object 'Nowhere'"), std::string::npos) << bad.message;
}

TEST_F(ScriptTest, BadLinesNameTheLineAndStop) {
  struct Case {
    const char* script;
    int line;
    const char* contains;
  } cases[] = {
      {"frames 1\nwobble 3\n", 2, "unknown command 'wobble'"},
      {"frames x\n", 1, "not a whole number"},
      {"call Ghost Counter Bump\n", 1, "no object 'Ghost'"},
      {"call Hero Ghost Bump\n", 1, "no component Ghost"},
      {"call Hero Counter Nope\n", 1, "no operation 'Nope'"},
      {"set Hero Counter nope 1\n", 1, "no field 'nope'"},
      {"set Hero Counter speed fast\n", 1, "expected a number"},
      {"\n\nexpect Hero Counter count == 9\n", 3, "actual 0"},
      {"expect Hero Counter count ~ 9\n", 1, "unknown comparison"},
      // > and < are strict: equal within the tolerance of == is not above.
      {"expect Hero Counter speed > 1.5\n", 1, "actual 1.5"},
      {"expect Hero inactive\n", 1, "but it is active"},
      {"set Hero Counter label \"open\n", 1, "unclosed quote"},
      // Bytes that are not UTF-8, quoted back in the message, must not abort the run.
      {"set Hero Counter mode Run\xff\xfe\n", 1, "expected one of Idle, Running"},
      {"set Hero Counter levels [\"\xff\"]\n", 1, "not a valid JSON array"},
  };
  // The cases run in order on one world that isn't reset between them. Expectations such as
  // "actual 0" and "actual 1.5" therefore also rely on the refused lines before them having left
  // the counter alone.
  for (const Case& c : cases) {
    ScriptResult r = run(c.script);
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_EQ(r.line, c.line) << c.script;
    EXPECT_NE(r.message.find(c.contains), std::string::npos) << r.message;
  }
  EXPECT_EQ(counter->frames, 1);  // only the first script's "frames 1": nothing after a bad line ran
}

TEST_F(ScriptTest, NumbersThatDoNotFitAreRefusedNamingTheLine) {
  struct Case {
    const char* line;
    const char* contains;
  } cases[] = {
      // Times: 1e10 s is more frames than an int counts; it must not wrap to "no frames".
      {"seconds 1e10", "more frames than a run can count"},
      {"seconds nan", "not a finite number"},
      {"seconds inf", "not a finite number"},
      {"frames 3000000000", "out of range for a whole number"},
      // Whole-number fields: never -2147483648 for a value that does not fit.
      {"set Hero Counter count 1e10", "out of range for a whole number"},
      {"set Hero Counter count nan", "expected a number, got 'nan'"},
      {"set Hero Counter count -inf", "expected a number"},
      {"set Hero Counter count 2.5", "expected a whole number, got 2.5"},
      {"set Hero Counter count 2147483648", "out of range"},
      // Number fields refuse NaN, infinity and what a float cannot hold.
      {"set Hero Counter speed nan", "expected a number"},
      {"set Hero Counter speed inf", "expected a number"},
      {"set Hero Counter speed 1e39", "out of range for a number"},
      {"set Hero Counter offset 1,nan,3", "expected numbers"},
      // A count or mask is never negative and fits 32 bits.
      {"set Hero Counter mask -1", "out of range for a count"},
      {"set Hero Counter mask 4294967296", "out of range for a count"},
      // Enumeration indexes.
      {"set Hero Counter mode 2", "expected one of Idle, Running"},
      {"set Hero Counter mode -1", "expected one of Idle, Running"},
      {"set Hero Counter mode 1e10", "expected one of Idle, Running"},
      {"set Hero Counter mode 0.5", "expected one of Idle, Running"},
      // Lists: the item at fault is named.
      {"set Hero Counter levels [1,1e10]", "item 1: 10000000000.0 is out of range for a whole number"},
      {"set Hero Counter levels [1,-3.5]", "item 1: -3.5 is not a whole number"},
      // Operation arguments: read as the operation's parameter, never truncated or wrapped.
      {"call Hero Counter Bump 1e10", "out of range for a whole number"},
      {"call Hero Counter Bump nan", "not a finite number"},
      {"call Hero Counter Bump 2.5", "not a whole number"},
      {"call Hero Counter Bump x", "not a whole number"},
      {"call Hero Counter Scale inf", "not a finite number"},
      {"call Hero Counter Scale 1e39", "out of range"},
      // Expected values too.
      {"expect Hero Counter speed == nan", "not a finite number"},
  };
  for (const Case& c : cases) {
    ScriptResult r = run(std::string(c.line) + "\n");
    EXPECT_FALSE(r.ok) << c.line;
    EXPECT_EQ(r.line, 1) << c.line;
    EXPECT_NE(r.message.find(c.contains), std::string::npos) << c.line << " -> " << r.message;
  }
  // Nothing was converted into something else, and no refused line ran a frame.
  EXPECT_EQ(counter->frames, 0);
  // Each default would give away a bad conversion: a truncated `Bump 2.5` would leave 2 here, and
  // a wrapped `mask -1` would leave 4294967295 below.
  EXPECT_EQ(counter->count, 0);
  EXPECT_FLOAT_EQ(counter->speed, 1.5f);
  EXPECT_EQ(counter->offset, Vec3(0, 0, 0));
  EXPECT_EQ(counter->mask, 0u);
  EXPECT_EQ(counter->mode, Counter::Mode::Idle);
  EXPECT_EQ(counter->levels, (std::vector<int>{1, 2}));
}

TEST_F(ScriptTest, NumbersThatFitAreTakenAtTheirEdges) {
  // The order matters for the sums: `count 3.0` replaces the extreme values before `Bump +4`,
  // giving 7 where adding to 2147483647 would overflow. Likewise 3.4e38, close to the largest
  // float, is halved to 1.7e38.
  ScriptResult r = run(R"(set Hero Counter count 2147483647
expect Hero Counter count == 2147483647
set Hero Counter count -2147483648
expect Hero Counter count == -2147483648
set Hero Counter count 3.0
set Hero Counter mask 4294967295
set Hero Counter mode 1
set Hero Counter speed 3.4e38
set Hero Counter levels [0,2147483647,-7]
call Hero Counter Bump +4
call Hero Counter Scale 0.5
call Hero Counter Rename 7.50
frames 1e3
)");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(counter->count, 7);
  EXPECT_EQ(counter->mask, 4294967295u);
  EXPECT_EQ(counter->mode, Counter::Mode::Running);
  EXPECT_FLOAT_EQ(counter->speed, 1.7e38f);
  EXPECT_EQ(counter->levels, (std::vector<int>{0, 2147483647, -7}));
  EXPECT_EQ(counter->label, "7.50");  // a text parameter gets the word as written
  EXPECT_EQ(counter->frames, 1000);
  EXPECT_EQ(fieldsToJson(*counter)["mask"], 4294967295u);  // dumped as the count it is
}

TEST_F(ScriptTest, SaveCommandsWriteThroughTheStoreAndTraceBeforeTheWrite) {
  ScriptResult r = run("save text money 1550\nsave bool Skin_Red true\nsave text tick \"Skin Red\"\n");
  ASSERT_TRUE(r.ok) << r.message;
  SaveStore& store = SaveStore::get(world);
  EXPECT_EQ(store.loadText("money"), "1550");
  EXPECT_EQ(store.loadBool("Skin_Red"), true);
  EXPECT_EQ(store.loadText("tick"), "Skin Red");
  // Three different refusals: a word that is no boolean, a kind that `save` doesn't know, and a
  // missing value.
  for (const char* bad : {"save bool Skin_Red yes", "save number money 3", "save text money"}) {
    ScriptResult b = run(bad);
    EXPECT_FALSE(b.ok) << bad;
  }
  // The trace goes to standard error, one line a save, before the value is written.
  ::testing::internal::CaptureStderr();
  // Capture has to begin before this run. The whole text is compared below, so one stray line on
  // standard error would fail the test. The text 7 stays quoted in the trace, while the boolean is
  // written bare.
  ASSERT_TRUE(run("trace-saves\nsave text money 7\nsave bool Skin_Blue false\n").ok);
  std::string trace = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(trace, "save-trace {\"key\":\"money\",\"value\":\"7\"}\n"
                   "save-trace {\"key\":\"Skin_Blue\",\"value\":false}\n");
  store.watchSaves({});
}

TEST_F(ScriptTest, DumpListsObjectsWithReflectedFields) {
  world.step(0.016f);
  Log::write("hello");
  nlohmann::json d = dumpState(world);
  EXPECT_EQ(d["version"], 1);
  ASSERT_EQ(d["objects"].size(), 2u);
  // Root was created first, so Hero is the second entry.
  const auto& hero = d["objects"][1];
  EXPECT_EQ(hero["path"], "Root/Hero");
  EXPECT_EQ(hero["tag"], "Player");
  EXPECT_EQ(hero["components"][0]["type"], "Counter");
  EXPECT_EQ(hero["components"][0]["fields"]["mode"], "Idle");
  EXPECT_EQ(hero["components"][0]["fields"]["speed"], 1.5);
  // Holds only while "hello" is the last line logged before the dump was taken.
  EXPECT_EQ(d["log"].back(), "hello");
  EXPECT_TRUE(d["saveStore"].is_object());
  // The new section shows in a fresh dump, since `d` was taken before it was added. The double
  // braces make a JSON object with the one key `k`.
  world.addDumpSection("extra", [](nlohmann::json& out) { out = {{"k", 1}}; });
  EXPECT_EQ(dumpState(world)["extra"]["k"], 1);
}

}  // namespace
}  // namespace vorn
