/*
 * Steps a World by hand and checks which hooks run, in what order and how often, along with
 * delayed calls, routines, handles, templates, scenes and lookups. Probes and stage callbacks
 * append strings to one shared journal, which the tests compare with an expected list or count by
 * entry. Creating and enabling write to that journal before any frame has run, so tests that look
 * at a single frame clear it just before the step. Physics counts depend on time left over from
 * earlier steps, so the sequence of steps in a test is part of what it checks.
 */
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include "probe.h"

namespace vorn {
namespace {
using test::journal;
using test::Probe;

// The journal and the log are reached through static calls and outlive a test, so both are emptied
// before each body. The world is a member and is made anew for each test.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal().clear();
    Log::setEcho(false);
    Log::clear();
  }
  // Destroyed with the fixture, after the locals of the test body are gone. A callback that
  // captures such locals by reference must therefore not run during teardown.
  World world;
};

// Records the world's own stages into the journal so the whole pipeline is visible.
void journalStages(World& w) {
  // The order of the rows only helps the reader; the order in the journal comes from the world.
  // PhysicsStep can appear several times in a frame, or not at all.
  const std::pair<Stage, const char*> stages[] = {{Stage::FrameStart, "FrameStart"},
                                                  {Stage::PhysicsStep, "PhysicsStep"},
                                                  {Stage::Animation, "Animation"},
                                                  {Stage::AfterLateUpdate, "AfterLateUpdate"},
                                                  {Stage::Visibility, "Visibility"},
                                                  {Stage::Render, "Render"},
                                                  {Stage::AfterGui, "AfterGui"}};
  // The init capture gives each callback its own string, and it also avoids naming a structured
  // binding directly in a capture list, which C++17 does not allow.
  for (auto [s, name] : stages) w.onStage(s, 0, [n = std::string(name)](World&) { journal().push_back("stage." + n); });
}

TEST_F(WorldTest, OneWholeFrameRunsInPipelineOrder) {
  GameObject& a = world.createObject("A");
  Probe& p = a.addComponent<Probe>("a");
  GameObject& victim = world.createObject("Victim");
  victim.addComponent<Probe>("v");
  // Both hooks run inside addComponent because the objects are active. Only start waits for the
  // first frame, which is why it appears in the list further down.
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.onCreate", "a.onEnable", "v.onCreate", "v.onEnable"}));
  journal().clear();

  journalStages(world);
  // Even with no delay the call is not made here: it comes due within the frame, after every
  // update and before the animation stage.
  p.invoke("Ping", 0.0f);
  p.onUpdate = [&](Probe& self) {
    if (self.world().time().frameCount == 1) {
      // A routine runs at once up to its first wait, so its "begin" lands between a.update and
      // v.update, and the rest follows after the GUI.
      self.startRoutine(self.waitEndOfFrame());
      // Destroying only marks the victim. It still gets update, lateUpdate and onGui in this
      // frame, and its onDisable and onDestroy close the list.
      self.world().destroy(victim);
    }
  };
  // 0.04 s holds two steps of 0.02 s, and the PhysicsStep stage follows the fixedUpdate hooks of
  // each step rather than running once after both.
  world.step(0.04f);  // exactly two physics steps
  const std::vector<std::string> want = {
      "stage.FrameStart",
      "a.start", "v.start",
      "a.fixedUpdate", "v.fixedUpdate", "stage.PhysicsStep",
      "a.fixedUpdate", "v.fixedUpdate", "stage.PhysicsStep",
      "a.update", "a.routine begin", "v.update",
      "a.Ping",
      "stage.Animation",
      "a.lateUpdate", "v.lateUpdate", "stage.AfterLateUpdate",
      "stage.Visibility",
      "stage.Render", "a.onGui", "v.onGui", "stage.AfterGui",
      "a.routine end-of-frame",
      "v.onDisable", "v.onDestroy",
  };
  EXPECT_EQ(journal(), want);
  EXPECT_EQ(world.findPath("Victim"), nullptr);
}

// Frame passes reach only what a type overrides, however it declares it.
struct Quiet : Component {
  VORN_COMPONENT(Quiet)
};
struct Hidden : Component {
  VORN_COMPONENT(Hidden)  // leaves what follows private
  void lateUpdate() override { journal().push_back("hidden.lateUpdate"); }
};
// The override is protected, which must not hide it from the frame passes. It logs typeName() so
// that a derived type running this same body shows up under its own name.
struct Walker : Component {
  VORN_COMPONENT(Walker)
 protected:
  void update() override { journal().push_back(std::string(typeName()) + ".update"); }
};
// Overrides fixedUpdate only and inherits update from Walker, so its mask must hold both bits: a
// hook overridden in a base class counts too.
struct Runner : Walker {
  VORN_COMPONENT(Runner)
 public:
  void fixedUpdate() override { journal().push_back("Runner.fixedUpdate"); }
};

TEST_F(WorldTest, FramePassesReachTheHooksEachTypeOverrides) {
  GameObject& o = world.createObject("O");
  EXPECT_EQ(o.addComponent<Quiet>().frameHooks(), 0);
  EXPECT_EQ(o.addComponent<Hidden>().frameHooks(), kHookLateUpdate);
  EXPECT_EQ(o.addComponent<Walker>().frameHooks(), kHookUpdate);
  EXPECT_EQ(o.addComponent<Runner>().frameHooks(), kHookUpdate | kHookFixedUpdate);
  journal().clear();
  // One step of 0.02 s gives exactly one physics step. The hooks are grouped by pass first, and
  // within the update pass Walker comes before Runner, as they were added.
  world.step(0.02f);
  EXPECT_EQ(journal(), (std::vector<std::string>{"Runner.fixedUpdate", "Walker.update", "Runner.update",
                                                 "hidden.lateUpdate"}));
}

TEST_F(WorldTest, ObjectCreatedInactiveIsCreatedOnFirstActivation) {
  GameObject& parent = world.createObject("Parent");
  parent.setActive(false);
  GameObject& child = world.createObject("Child", &parent.transform());
  // The child is active itself, but its parent is not, so adding the component runs no hook and
  // neither does the step below.
  child.addComponent<Probe>("c");
  world.step(0.016f);
  EXPECT_TRUE(journal().empty());
  parent.setActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"c.onCreate", "c.onEnable"}));
  // Switching off and on again repeats only onDisable and onEnable; onCreate runs once in a
  // component's life.
  parent.setActive(false);
  parent.setActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"c.onCreate", "c.onEnable", "c.onDisable", "c.onEnable"}));
}

// Found partners on creation: a holder switched on with its children sees them alive, and a
// child that the holder switches off in its onCreate never comes alive.
class ChildFinder : public Component {
  VORN_COMPONENT(ChildFinder)
 public:
  void onCreate() override {
    // Runs while the holder is being switched on. The search must already see the model as active,
    // or found would stay null.
    found = gameObject().getComponentInChildren<Probe>();
    if (Transform* t = transform().find("Spare")) t->gameObject().setActive(false);
  }
  Probe* found = nullptr;
};

TEST_F(WorldTest, OnActivationTheWholeSubtreeIsActiveBeforeAnyHookRuns) {
  GameObject& holder = world.createObject("Holder");
  holder.setActive(false);
  auto& finder = holder.addComponent<ChildFinder>();
  GameObject& model = world.createObject("Model", &holder.transform());
  auto& probe = model.addComponent<Probe>("model");
  world.createObject("Spare", &holder.transform()).addComponent<Probe>("spare");
  // The finder's onCreate runs before the spare's turn comes, so switching the spare off there is
  // enough to keep both of its hooks out of the journal.
  holder.setActive(true);
  EXPECT_EQ(finder.found, &probe);
  EXPECT_EQ(journal(), (std::vector<std::string>{"model.onCreate", "model.onEnable"})) << "the spare never came alive";
  EXPECT_FALSE(world.findPath("Holder/Spare")->activeInHierarchy());
}

TEST_F(WorldTest, ComponentDisabledMidFrameGetsNoLaterHook) {
  GameObject& o = world.createObject("O");
  Probe& first = o.addComponent<Probe>("first");
  Probe& second = o.addComponent<Probe>("second");
  // Gets creation and start out of the way, so the journal of the next frame holds only the
  // regular passes.
  world.step(0.016f);
  journal().clear();
  first.onUpdate = [&](Probe&) { second.setEnabled(false); };
  world.step(0.016f);
  auto off = std::find(journal().begin(), journal().end(), "second.onDisable");
  // Must stop the test here, since the loop below starts at off + 1, which is not valid when
  // nothing was found.
  ASSERT_NE(off, journal().end());
  // rfind with position 0 matches only at the start of the string, so a result of 0 means the
  // entry belongs to the second probe.
  for (auto it = off + 1; it != journal().end(); ++it) EXPECT_NE(it->rfind("second.", 0), 0u) << *it;
  // Shows that the frame went on to its late pass, so the second probe's silence is not due to the
  // frame ending early.
  EXPECT_NE(std::find(journal().begin(), journal().end(), "first.lateUpdate"), journal().end());
}

TEST_F(WorldTest, TimeScaleZeroStopsPhysicsAndStallsScaledWaits) {
  GameObject& o = world.createObject("O");
  Probe& p = o.addComponent<Probe>("p");
  world.step(0.016f);
  p.startRoutine(p.waitSeconds(0.1f));
  world.setTimeScale(0.0f);
  journal().clear();
  // 60 frames of 0.05 s add 3 s of unscaled time, while the scaled clock, and with it the 0.1 s
  // wait, does not move.
  for (int i = 0; i < 60; ++i) world.step(0.05f);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.fixedUpdate"), 0);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.routine waited"), 0);
  EXPECT_EQ(world.time().deltaTime, 0.0f);
  EXPECT_GT(world.time().unscaledTime, 2.9);
  world.setTimeScale(1.0f);
  // 0.2 s of scaled time outlasts the 0.1 s wait. With the 0.016 s left from the first step the
  // accumulator takes in 0.216 s, which makes 10 physics steps.
  for (int i = 0; i < 10; ++i) world.step(0.02f);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.routine waited"), 1);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.fixedUpdate"), 10);
}

TEST_F(WorldTest, PhysicsStepsFollowAccumulatedScaledTimeAndTheCap) {
  GameObject& o = world.createObject("O");
  o.addComponent<Probe>("p");
  // All rows run on one world, so moving or removing a row changes the count expected of those
  // after it.
  struct Case {
    float dt, scale;
    int steps;
  } cases[] = {{0.01f, 1, 0}, {0.01f, 1, 1}, {0.05f, 1, 2}, {0.03f, 2, 3}, {2.0f, 1, 17}};
  // The accumulator carries over: 0.01 + 0.01 make one step; 0.05 makes two and leaves 0.01;
  // 0.06 scaled makes three and leaves 0.01; a 2 s hitch is capped to 1/3 s: 0.3433 -> 17.
  for (const Case& c : cases) {
    world.setTimeScale(c.scale);
    journal().clear();
    world.step(c.dt);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.fixedUpdate"), c.steps) << c.dt << " x" << c.scale;
  }
  EXPECT_FLOAT_EQ(world.time().deltaTime, 1.0f / 3.0f);  // a 2 s hitch is capped
}

TEST_F(WorldTest, RoutinesStopWithTheirObjectAndNextFrameWaitsOneFrame) {
  GameObject& o = world.createObject("O");
  Probe& p = o.addComponent<Probe>("p");
  world.step(0.016f);
  journal().clear();
  p.startRoutine(p.everyFrame(10));
  EXPECT_EQ(journal(), std::vector<std::string>{"p.tick"});  // runs at once up to the first wait
  world.step(0.016f);
  world.step(0.016f);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.tick"), 3);
  // Deactivation ends the routine for good: switching the object on again does not resume it, so
  // the count stays at three.
  o.setActive(false);
  o.setActive(true);
  world.step(0.016f);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.tick"), 3);
}

TEST_F(WorldTest, DelayedCallsRunAfterScaledSecondsAndDieWithTheirComponent) {
  GameObject& o = world.createObject("O");
  Probe& p = o.addComponent<Probe>("p");
  p.invoke("Ping", 0.1f);
  EXPECT_TRUE(p.isInvoking("Ping"));
  // Four steps reach 0.08 s, short of the 0.1 s delay; the fifth, below, makes the call due.
  for (int i = 0; i < 4; ++i) world.step(0.02f);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.Ping"), 0);
  world.step(0.02f);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.Ping"), 1);

  p.invoke("Ping", 0.05f);
  world.destroy(p);
  // 0.2 s is well past the 0.05 s delay, so the count would reach two if the call had outlived its
  // component.
  for (int i = 0; i < 10; ++i) world.step(0.02f);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.Ping"), 1);
}

TEST_F(WorldTest, HandlesReadEmptyAfterDestructionAndDelayedDestroyWaits) {
  GameObject& o = world.createObject("O");
  GameObject& child = world.createObject("Child", &o.transform());
  Probe& p = child.addComponent<Probe>("c");
  ObjectRef ro = o.ref(), rc = child.ref();
  Ref<Probe> rp = &p;
  world.destroy(o, 0.5f);
  // 24 steps make 0.48 s, still short of 0.5. The 25th lands on the limit, where float rounding
  // could go either way, so the handles are checked after the 26th.
  for (int i = 0; i < 24; ++i) world.step(0.02f);
  EXPECT_TRUE(ro);
  world.step(0.02f);
  world.step(0.02f);
  EXPECT_FALSE(ro);
  // The child and its component were never destroyed by name; they go with their parent, and
  // handles to them empty as well.
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rp);
  // A new object reusing the slot is not mistaken for the old one.
  GameObject& again = world.createObject("Again");
  EXPECT_FALSE(ro);
  EXPECT_TRUE(again.ref());
}

TEST_F(WorldTest, TemplatesBuildWithHooksAfterTheBuilderSetValues) {
  world.registerTemplate("Thing", [](World& w) -> GameObject& {
    GameObject& root = w.createObject("Thing");
    Probe& p = root.addComponent<Probe>("t");
    p.value = 42;
    p.onUpdate = nullptr;
    GameObject& part = w.createObject("Part", &root.transform());
    // Switched off before the component is added, so the journal below holds no entry from this
    // part.
    part.setActive(false);
    part.addComponent<Probe>("part");
    return root;
  });
  int seenOnCreate = -1;
  GameObject* copy = world.instantiate("Thing", Vec3(1, 2, 3), math::euler(0, 90, 0));
  ASSERT_NE(copy, nullptr);
  // Read once instantiate has returned, so it shows that the value set by the builder is still
  // there after the hooks have run.
  seenOnCreate = copy->getComponent<Probe>()->value;
  EXPECT_EQ(seenOnCreate, 42);
  EXPECT_EQ(journal(), (std::vector<std::string>{"t.onCreate", "t.onEnable"}));
  EXPECT_NEAR(copy->transform().position().y, 2.0f, 1e-6);
  // An unknown template name gives null and a log line that ends with the name asked for.
  EXPECT_EQ(world.instantiate("Nope"), nullptr);
  EXPECT_EQ(Log::lines().back(), "The Object you want to instantiate is null: Nope");
}

TEST_F(WorldTest, SceneLoadHappensAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  int builds = 0;
  std::vector<std::string> order;
  world.registerScene("Scene 01", [&](World& w) {
    ++builds;
    order.push_back("build");
    w.createObject("Level");
  });
  // Services hear of the load once the old scene is gone and before the new one exists.
  world.onStage(Stage::SceneLoad, 0, [&](World& w) {
    // Looks for the old level at the moment of the call, so a load announced too early would show
    // up as a different string in the order.
    order.push_back(w.findPath("Level") ? "load with the old level" : "load");
  });
  ASSERT_TRUE(world.loadSceneNow("Scene 01"));
  GameObject& keeper = world.createObject("Keeper");
  world.dontDestroyOnLoad(keeper);
  ObjectRef level = world.findPath("Level");
  // Only queues the load, unlike loadSceneNow, whose level can be found right after the call.
  ASSERT_TRUE(world.loadScene("Scene 01"));
  EXPECT_TRUE(level);  // not before the frame ends
  world.step(0.016f);
  // A new object named Level exists by now, yet the old handle is empty: it follows the object,
  // not the name.
  EXPECT_FALSE(level);
  EXPECT_NE(world.findPath("Level"), nullptr);
  EXPECT_NE(world.findPath("Keeper"), nullptr);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"load", "build", "load", "build"}));
  EXPECT_FALSE(world.loadScene("Missing"));
}

TEST_F(WorldTest, FindingByNameTagAndPath) {
  GameObject& a = world.createObject("Enemy");
  a.setTag("Enemy");
  GameObject& b = world.createObject("Enemy");
  b.setTag("Enemy");
  GameObject& c = world.createObject("Holder");
  GameObject& d = world.createObject("Hand", &c.transform());
  a.setActive(false);
  // Both objects share name and tag, and the inactive one was created first, so getting b shows
  // that these lookups skip inactive objects.
  EXPECT_EQ(world.find("Enemy"), &b);
  EXPECT_EQ(world.findWithTag("Enemy"), &b);
  EXPECT_EQ(world.findAllWithTag("Enemy").size(), 1u);
  EXPECT_EQ(world.findPath("Holder/Hand"), &d);
  EXPECT_EQ(world.findPath("#Enemy"), &b);
  EXPECT_EQ(world.findPath("Hand"), &d);
  b.setActive(false);
  EXPECT_EQ(world.findPath("Enemy"), &a);  // inactive ones still found by a bare name
  // An unknown tag is refused and the object keeps the one it had.
  a.setTag("NoSuchTag");
  EXPECT_EQ(a.tag(), "Enemy");
}

// Long names are shared between objects of one name, short ones kept in the object: a rename
// of one object must never show through another, whichever way it crosses the limit, and a
// name outlives the caller's buffer it came from.
TEST_F(WorldTest, RenamingOneOfTwoSameNamedObjectsLeavesTheOther) {
  struct Case {
    const char* name;
    const char* renamed;
  };
  const Case cases[] = {
      {"Car", "Free_Racing_Car_Red"},                     // short to long
      {"Free_Racing_Car_Red", "Car"},                     // long to short
      {"Free_Racing_Car_Red", "Free_Racing_Car_Yellow"},  // long to long
      {"fifteen_chars__", "sixteen_chars___"},            // either side of the limit
      {"sixteen_chars___", "sixteen_chars___"},           // to the same name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " -> " + c.renamed);
    GameObject* a;
    {
      std::string buffer = c.name;  // gone before the names are read
      a = &world.createObject(buffer);
    }
    GameObject& b = world.createObject(std::string(c.name));
    a->setName(std::string(c.renamed));
    EXPECT_EQ(a->name(), c.renamed);
    EXPECT_EQ(b.name(), c.name);
    EXPECT_EQ(world.find(c.renamed), a);
    // In the last row both objects carry the same name and the lookup gives a, so b can only be
    // expected when the names differ.
    if (std::string_view(c.name) != c.renamed) EXPECT_EQ(world.find(c.name), &b);
    b.setName(c.renamed);
    EXPECT_EQ(b.name(), c.renamed);
    // The rows share one world and repeat names. Without the removal, and the step that carries it
    // out, a later find could return an object from an earlier row.
    world.destroy(*a);
    world.destroy(b);
    world.step(0.02f);
  }
}

TEST_F(WorldTest, OperationsByNameTakeTheirArgument) {
  GameObject& o = world.createObject("O");
  Probe& p = o.addComponent<Probe>("p");
  // Add gets an integer, a float and a string in turn, and each is converted: 5 + 2 + 3 gives the
  // 10 checked below.
  EXPECT_TRUE(callOperation(p, "Add", OpArg{5}).ran());
  EXPECT_TRUE(callOperation(p, "Add", OpArg{2.0f}).ran());
  EXPECT_TRUE(callOperation(p, "Add", OpArg{std::string("3")}).ran());
  EXPECT_EQ(p.value, 10);
  EXPECT_FALSE(callOperation(p, "Nope").found);
  EXPECT_TRUE(hasOperation(p, "Ping"));
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {
TEST(WorldGate, HeldFramesRunOnlyTheRenderStage) {
  World world;
  // This test does not use the fixture, so it has to empty the shared journal itself.
  test::journal().clear();
  GameObject& o = world.createObject("O");
  o.addComponent<test::Probe>("p");
  bool cover = false;
  float gateTime = 0;
  // Returning true holds the frame. The gate is asked on held frames too and gets their dt: one
  // normal and five held steps of 0.02 s make 0.12 s.
  world.addFrameGate([&](float dt) {
    gateTime += dt;
    return cover;
  });
  int renders = 0;
  world.onStage(Stage::Render, 0, [&](World&) { ++renders; });
  world.step(0.02f);
  cover = true;
  test::journal().clear();
  for (int i = 0; i < 5; ++i) world.step(0.02f);
  // Not even onGui reaches the probe, though the Render stage runs on held frames: 1 + 5 gives the
  // 6 renders below.
  EXPECT_TRUE(test::journal().empty());
  EXPECT_EQ(world.time().frameCount, 1u);
  EXPECT_EQ(world.heldFrames(), 5u);
  EXPECT_TRUE(world.holding());
  EXPECT_EQ(renders, 6);
  EXPECT_NEAR(gateTime, 0.12f, 1e-5);
  cover = false;
  world.step(0.02f);
  EXPECT_FALSE(world.holding());
  // The count goes from 1 to 2, so the five held frames left no gap in it.
  EXPECT_EQ(world.time().frameCount, 2u);
}
}  // namespace
}  // namespace vorn
