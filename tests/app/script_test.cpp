#include "app/script.h"

#include <gtest/gtest.h>

#include "app/dump.h"
#include "platform/core/core.h"

namespace vorn {
namespace {

class Counter : public Component {
  VORN_COMPONENT(Counter)
 public:
  enum class Mode { Idle, Running };
  void reflect(Reflector& r) override {
    r.field("count", count);
    r.field("speed", speed);
    r.field("label", label);
    r.field("offset", offset);
    static constexpr const char* kModes[] = {"Idle", "Running"};
    r.enumField("mode", mode, kModes);
    r.op("Bump", [this](int n) { count += n; });
  }
  void update() override { ++frames; }
  int count = 0;
  int frames = 0;
  float speed = 1.5f;
  std::string label = "a b";
  Vec3 offset{0, 0, 0};
  Mode mode = Mode::Idle;
};

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    GameObject& root = world.createObject("Root");
    GameObject& hero = world.createObject("Hero", &root.transform());
    hero.setTag("Player");
    counter = &hero.addComponent<Counter>();
    ctx.advance = [this](int n) {
      for (int i = 0; i < n; ++i) world.step(1.0f / 60.0f);
    };
  }
  ScriptResult run(std::string_view text) { return runScript(ctx, text); }

  World world;
  ScriptContext ctx{world};
  Counter* counter = nullptr;
};

TEST_F(ScriptTest, CommandsDriveTheWorld) {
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
      {"set Hero Counter speed fast\n", 1, "'fast' is not a number"},
      {"\n\nexpect Hero Counter count == 9\n", 3, "actual 0"},
      {"expect Hero Counter count ~ 9\n", 1, "unknown comparison"},
      {"expect Hero inactive\n", 1, "but it is active"},
      {"set Hero Counter label \"open\n", 1, "unclosed quote"},
  };
  for (const Case& c : cases) {
    ScriptResult r = run(c.script);
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_EQ(r.line, c.line) << c.script;
    EXPECT_NE(r.message.find(c.contains), std::string::npos) << r.message;
  }
  EXPECT_EQ(counter->frames, 1);  // only the first script's "frames 1": nothing after a bad line ran
}

TEST_F(ScriptTest, DumpListsObjectsWithReflectedFields) {
  world.step(0.016f);
  Log::write("hello");
  nlohmann::json d = dumpState(world);
  EXPECT_EQ(d["version"], 1);
  ASSERT_EQ(d["objects"].size(), 2u);
  const auto& hero = d["objects"][1];
  EXPECT_EQ(hero["path"], "Root/Hero");
  EXPECT_EQ(hero["tag"], "Player");
  EXPECT_EQ(hero["components"][0]["type"], "Counter");
  EXPECT_EQ(hero["components"][0]["fields"]["mode"], "Idle");
  EXPECT_EQ(hero["components"][0]["fields"]["speed"], 1.5);
  EXPECT_EQ(d["log"].back(), "hello");
  EXPECT_TRUE(d["saveStore"].is_object());
  world.addDumpSection("extra", [](nlohmann::json& out) { out = {{"k", 1}}; });
  EXPECT_EQ(dumpState(world)["extra"]["k"], 1);
}

}  // namespace
}  // namespace vorn
