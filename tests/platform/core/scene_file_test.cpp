// Scene files: objects, fields, references and template copies built from JSON, and the one
// line that bad content gets.
#include "platform/core/scene_file.h"

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/core/field_json.h"
#include "platform/core/type_registry.h"

namespace vorn {
namespace {

// A component with a field of every kind a scene file can write.
class Gauge : public Component {
  VORN_COMPONENT(Gauge)

 public:
  enum class Mode { Idle, Running };
  void reflect(Reflector& r) override {
    // The names stand in the order of the enum's values, so a name's index is the value it sets:
    // "Running" is 1.
    static constexpr const char* kModes[] = {"Idle", "Running"};
    r.field("count", count);
    r.field("level", level);
    r.field("on", on);
    r.field("label", label);
    r.field("offset", offset);
    r.field("turn", turn);
    r.field("tint", tint);
    r.enumField("mode", mode, kModes);
    r.field("target", target);
    r.field("peer", peer);
    r.field("group", group);
    r.field("peers", peers);
    r.field("weights", weights);
    r.field("names", names);
  }
  // Keeps what the fields held at the moment the hook ran. Reading them after the load could not
  // tell a value set before onCreate from one set after it.
  void onCreate() override {
    ++created;
    countAtCreate = count;
    targetAtCreate = target.get() != nullptr;
  }
  // Shared by the gauges of every world, so it also shows hooks run on objects that no longer
  // exist.
  static inline int created = 0;

  int count = 0;
  float level = 0;
  bool on = false;
  std::string label;
  Vec3 offset{0, 0, 0};
  Quat turn = math::kIdentity;
  Color tint{1, 1, 1, 1};
  Mode mode = Mode::Idle;
  ObjectRef target;
  Ref<Gauge> peer;
  std::vector<ObjectRef> group;
  std::vector<Ref<Gauge>> peers;
  std::vector<float> weights;
  std::vector<std::string> names;
  // Stays -1 until onCreate runs, which sets it apart from a gauge created with the default count
  // of 0.
  int countAtCreate = -1;
  bool targetAtCreate = false;
};
// Lets a scene file name this type as "Gauge"; a name that is not registered is refused as an
// unknown component type.
VORN_REGISTER_COMPONENT(Gauge);

class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    // A static survives from one test to the next, so the count starts again here.
    Gauge::created = 0;
    // A template built by code: a root with a gauge and a child "Arm" with another.
    world.registerTemplate("Probe/Box", [](World& w) -> GameObject& {
      GameObject& root = w.createObject("Box");
      root.addComponent<Gauge>().count = 1;
      GameObject& arm = w.createObject("Arm", &root.transform());
      arm.addComponent<Gauge>().label = "arm";
      return root;
    });
  }
  // Registers `text` as test.json and builds its scene.
  void load(std::string_view text) {
    // The text must name its scene "Test", since that is the scene asked for next. The build
    // happens inside loadSceneNow, so a test can look at the objects as soon as this returns.
    registerSceneFile(world, SceneFile::parse("test.json", text));
    ASSERT_TRUE(world.loadSceneNow("Test"));
  }
  GameObject& at(std::string_view path) {
    GameObject* o = world.findPath(path);
    // Throwing ends the test with the missing path in its message, where handing back a null
    // object would crash the whole run.
    if (!o) throw std::runtime_error("no object " + std::string(path));
    return *o;
  }
  // Gives the first gauge on the object and does not check that there is one, so use it just for
  // objects known to have a Gauge.
  Gauge& gauge(std::string_view path) { return *at(path).getComponent<Gauge>(); }

  World world;
};

TEST_F(SceneFileTest, BuildsObjectsWithTheirPlacementsAndFieldsBeforeAnyHookRuns) {
  load(R"({"scene": "Test", "layers": {"Props": 9}, "objects": [
    {"name": "Yard", "position": [1, 2, 3], "children": [
      {"name": "Post", "tag": "Player", "layer": "Props", "position": [0, 1, 0], "euler": [0, 90, 0],
       "scale": [2, 2, 2], "components": [{"type": "Gauge", "fields": {
         "count": 7, "level": 0.25, "on": true, "label": "post", "offset": [1, 0, -1], "turn": [0, 45, 0],
         "tint": [1, 0, 0], "mode": "Running", "weights": [0.5, 1], "names": ["a", "b"]}}]},
      {"name": "Gate", "activeSelf": false, "components": [{"type": "Gauge", "enabled": false}]}]}]})");
  GameObject& post = at("Yard/Post");
  EXPECT_EQ(post.tag(), "Player");
  // The file gives layer 9 the name "Props" and the post asks for it by that name, so both the
  // number and the name have to arrive.
  EXPECT_EQ(post.layer(), 9);
  EXPECT_EQ(world.layers().name(9), "Props");
  // Yard is neither turned nor scaled, so the offsets add up: (1, 2, 3) + (0, 1, 0) = (1, 3, 3).
  EXPECT_NEAR(glm::distance(post.transform().position(), Vec3(1, 3, 3)), 0, 1e-5f);
  EXPECT_NEAR(post.transform().eulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(post.transform().localScale(), Vec3(2));
  Gauge& g = gauge("Yard/Post");
  EXPECT_EQ(g.countAtCreate, 7);  // onCreate saw the file's values
  EXPECT_FLOAT_EQ(g.level, 0.25f);
  EXPECT_TRUE(g.on);
  EXPECT_EQ(g.label, "post");
  EXPECT_EQ(g.offset, Vec3(1, 0, -1));
  EXPECT_NEAR(math::eulerAngles(g.turn).y, 45, 1e-3f);
  EXPECT_EQ(g.tint, Color(1, 0, 0, 1));  // three numbers: opaque
  EXPECT_EQ(g.mode, Gauge::Mode::Running);
  EXPECT_EQ(g.weights, (std::vector<float>{0.5f, 1}));
  EXPECT_EQ(g.names, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(at("Yard/Gate").activeSelf());
  // The object is inactive and its component disabled: two separate switches, each read from its
  // own key.
  EXPECT_FALSE(at("Yard/Gate").getComponent<Gauge>()->enabled());
  EXPECT_EQ(Gauge::created, 1);  // the inactive gate's gauge waits for its first activation
}

TEST_F(SceneFileTest, ReferencesResolveOnceEveryObjectOfTheFileExists) {
  // Each reference names an object built later in the file.
  load(R"({"scene": "Test", "objects": [
    {"name": "A", "components": [{"type": "Gauge", "fields": {
      "target": "B/C", "peer": "B/C", "group": ["B", "B/C", null], "peers": ["B/C:Gauge", "B"]}}]},
    {"name": "B", "components": [{"type": "Gauge"}], "children": [{"name": "C", "components": [{"type": "Gauge"}]}]}]})");
  Gauge& a = gauge("A");
  // The reference was already filled when onCreate ran, although B/C stands after A in the file.
  // So references are resolved after the objects are built and before the hooks.
  EXPECT_TRUE(a.targetAtCreate);
  EXPECT_EQ(a.target.get(), &at("B/C"));
  // A bare object path is enough for a component reference, as the field's own type says which
  // component to look for. The "B/C:Gauge" form in `peers` spells the type out.
  EXPECT_EQ(a.peer.get(), &gauge("B/C"));
  ASSERT_EQ(a.group.size(), 3u);
  EXPECT_EQ(a.group[0].get(), &at("B"));
  // A null in a list keeps its place as an empty reference, so the list still has three entries
  // and the others do not shift.
  EXPECT_EQ(a.group[2].get(), nullptr);
  ASSERT_EQ(a.peers.size(), 2u);
  EXPECT_EQ(a.peers[1].get(), &gauge("B"));
  // The dump writes them back as the file does.
  nlohmann::json f = fieldsToJson(a);
  EXPECT_EQ(f["target"], "B/C");
  // The file wrote this one as plain "B/C". The dump adds the component type, which is the other
  // form a file may use.
  EXPECT_EQ(f["peer"], "B/C:Gauge");
}

TEST_F(SceneFileTest, CopiesOfTemplatesTakeTheFilesChangesAndAdditions) {
  load(R"({"scene": "Test",
    "templates": {"Probe/Tall": {"template": "Probe/Box", "scale": [1, 3, 1],
                                 "components": [{"type": "Gauge", "fields": {"count": 5}}]}},
    "objects": [
      {"template": "Probe/Box", "name": "First", "position": [4, 0, 0], "euler": [0, 180, 0],
       "components": [{"type": "Gauge", "fields": {"level": 2}}, {"type": "Gauge", "fields": {"count": 9}}],
       "children": [{"name": "Arm", "components": [{"type": "Gauge", "fields": {"target": "Second"}}]},
                    {"name": "Arm", "components": [{"type": "Gauge", "fields": {"label": "new arm"}}]}]},
      {"template": "Probe/Tall", "name": "Second"}]})");
  GameObject& first = at("First");
  EXPECT_NEAR(first.transform().position().x, 4, 1e-5f);
  // Entries of one type are matched in order with the components the copy already has. The first
  // Gauge entry finds the template's gauge; the second finds none left and so adds a new one.
  auto gauges = first.getComponents<Gauge>();
  ASSERT_EQ(gauges.size(), 2u);  // the copy's own gauge, set, and one added
  // The entry for this gauge sets just `level`, so the count of 1 from the template's builder has
  // to survive.
  EXPECT_EQ(gauges[0]->count, 1);
  EXPECT_FLOAT_EQ(gauges[0]->level, 2);
  EXPECT_EQ(gauges[1]->count, 9);
  // The first "Arm" entry applies to the copy's arm; the second, with the name taken, is new.
  ASSERT_EQ(first.transform().childCount(), 2u);
  Gauge& arm = *first.transform().child(0).gameObject().getComponent<Gauge>();
  // The label comes from the template and the target from the file: changing one field of a copied
  // child leaves its others alone.
  EXPECT_EQ(arm.label, "arm");
  // "Second" is a later copy in the same file, so references written inside a copy's children also
  // wait for the whole file.
  EXPECT_EQ(arm.target.get(), &at("Second"));
  EXPECT_EQ(first.transform().child(1).gameObject().getComponent<Gauge>()->label, "new arm");
  // A file's template copies a code template; a copy of it is a fresh tree each time.
  EXPECT_EQ(gauge("Second").count, 5);
  // The scale is given in the file's template and not in the object's entry, so it reaches the
  // copy through Probe/Tall.
  EXPECT_EQ(at("Second").transform().localScale(), Vec3(1, 3, 1));
  // A template from the file is registered with the world like one built by code, so it can be
  // instantiated by name once the scene has loaded.
  GameObject* third = world.instantiate("Probe/Tall", Vec3(0, 0, 9));
  ASSERT_NE(third, nullptr);
  // With no name given, the copy is called after the last part of the template's path, not "Box"
  // as the builder named its root.
  EXPECT_EQ(third->name(), "Tall");
  EXPECT_EQ(third->getComponent<Gauge>()->count, 5);
}

TEST_F(SceneFileTest, BadContentStopsWithOneLineNamingFileLineObjectAndField) {
  struct Case {
    const char* text;
    const char* message;  // the whole line
  } cases[] = {
      {"{\"scene\": \"Test\",\n \"objects\": [\n {\"name\": \"A\"}\n {\"name\": \"B\"}]}",
       "test.json: line 4, column 2: syntax error while parsing array - unexpected '{'; expected ']'"},
      {"{\"scene\": \"Test\", \"objects\": [\n{\"name\": \"A\", \"name\": \"B\"}]}",
       "test.json: line 2: the key \"name\" appears twice in one object"},
      {"{\"scene\": \"Test\",\n \"objcts\": []}", "test.json:2: unknown key 'objcts'"},
      {"{\"objects\": []}", "test.json:1: objects need a \"scene\" to belong to"},
      {"{\"scene\": \"Test\", \"objects\": [\n{\"name\": \"A\",\n \"positon\": [0, 0, 0]}]}",
       "test.json:3: object 'A': unknown key 'positon'"},
      {"{\"scene\": \"Test\", \"objects\": [{\"name\": \"A\", \"children\": [\n{\"name\": \"B\", \"components\": [\n"
       "{\"type\": \"Gage\"}]}]}]}",
       "test.json:3: object 'A/B': unknown component type 'Gage'"},
      {"{\"scene\": \"Test\", \"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Gauge\", \"fields\": {\n"
       "\"cont\": 3}}]}]}",
       "test.json:2: object 'A': Gauge.cont: no field 'cont' on Gauge"},
      {"{\"scene\": \"Test\", \"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Gauge\", \"fields\": {\n"
       "\"count\": \"three\"}}]}]}",
       "test.json:2: object 'A': Gauge.count: expected a whole number, got \"three\""},
      {"{\"scene\": \"Test\", \"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Gauge\", \"fields\": {\n"
       "\"count\": 1.5}}]}]}",
       "test.json:2: object 'A': Gauge.count: expected a whole number, got 1.5"},
      {"{\"scene\": \"Test\", \"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Gauge\", \"fields\": {\n"
       "\"count\": 1e10}}]}]}",
       "test.json:2: object 'A': Gauge.count: 10000000000.0 is out of range for a whole number"},
      {"{\"scene\": \"Test\", \"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Gauge\", \"fields\": {\n"
       "\"level\": 1e39}}]}]}",
       "test.json:2: object 'A': Gauge.level: 1e+39 is out of range for a number"},
      {"{\"scene\": \"Test\", \"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Gauge\", \"fields\": {\n"
       "\"mode\": \"Sleeping\"}}]}]}",
       "test.json:2: object 'A': Gauge.mode: expected one of Idle, Running, got \"Sleeping\""},
      {"{\"scene\": \"Test\", \"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Gauge\", \"fields\": {\n"
       "\"offset\": [1, 2]}}]}]}",
       "test.json:2: object 'A': Gauge.offset: expected [x, y, z], got [1,2]"},
      {"{\"scene\": \"Test\", \"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Gauge\", \"fields\": {\n"
       "\"target\": \"B/Ghost\"}}]}, {\"name\": \"B\"}]}",
       "test.json:2: object 'A': Gauge.target: no object 'B/Ghost'"},
      {"{\"scene\": \"Test\", \"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Gauge\", \"fields\": {\n"
       "\"peer\": \"B\"}}]}, {\"name\": \"B\"}]}",
       "test.json:2: object 'A': Gauge.peer: 'B' has no Gauge"},
      {"{\"scene\": \"Test\", \"objects\": [\n{\"template\": \"Probe/Ball\"}]}",
       "test.json:2: object 'GameObject': no template 'Probe/Ball'"},
      {"{\"scene\": \"Test\", \"objects\": [\n{\"name\": \"A\", \"tag\": \"Hero\"}]}",
       "test.json:2: object 'A': unknown tag 'Hero'"},
      {"{\"scene\": \"Test\", \"objects\": [\n{\"name\": \"A\", \"layer\": 32}]}",
       "test.json:2: object 'A': layer must be 0..31 or a layer's name, got 32"},
      {"{\"scene\": \"Test\", \"templates\": {\"Loop\":\n {\"template\": \"Loop\"}},\n \"objects\": [{\"template\": \"Loop\"}]}",
       "test.json:2: template 'Loop' copies itself"},
  };
  for (const Case& c : cases) {
    // A new world for each case, so a scene or template registered by one text cannot change what
    // the next one reports.
    World w;
    // Stays empty if nothing throws, so bad content that is accepted fails the comparison below.
    std::string message;
    // Parsing, registering and building share one try, because a mistake can come to light at
    // different steps: broken syntax while parsing, a missing reference while building.
    try {
      registerSceneFile(w, SceneFile::parse("test.json", c.text));
      w.loadSceneNow("Test");
    } catch (const DataError& e) {
      message = e.what();
    }
    // Compares the whole line, so a change to the wording of a message must be made here too. The
    // text is printed on failure to show which case it was.
    EXPECT_EQ(message, c.message) << c.text;
  }
}

TEST_F(SceneFileTest, AFailedBuildLeavesNothingBehindAndRunsNoHooks) {
  // Object A is sound and comes first, and the mistake is a reference, which is looked up after
  // the objects are made. So there is something to clean up when the load fails.
  registerSceneFile(world, SceneFile::parse("test.json", R"({"scene": "Test", "objects": [
    {"name": "A", "components": [{"type": "Gauge"}]},
    {"template": "Probe/Box", "components": [{"type": "Gauge", "fields": {"target": "Nowhere"}}]}]})"));
  EXPECT_THROW(world.loadSceneNow("Test"), DataError);
  // A frame runs after the failure, so that hooks or removals left waiting would show in the two
  // counts below.
  world.step(1.0f / 60.0f);
  EXPECT_EQ(world.objectCount(), 0u);
  EXPECT_EQ(Gauge::created, 0);
}

TEST(FieldJson, WhatTheDumpWritesAFileCanWriteBack) {
  // Both gauges live in one world, because references are dumped as paths and have to be found
  // again by them.
  World world;
  GameObject& a = world.createObject("A");
  GameObject& b = world.createObject("B");
  Gauge& from = a.addComponent<Gauge>();
  from.count = -3;
  from.level = 1.75f;
  from.label = "x";
  from.offset = Vec3(1, 2, 3);
  from.turn = math::euler(10, 20, 30);
  from.tint = Color(0.5f, 0.25f, 1, 0.5f);
  from.mode = Gauge::Mode::Running;
  from.target = &b;
  // B needs a gauge of its own here, as a component reference is written with the object's path
  // and the component's type.
  from.peer = &b.addComponent<Gauge>();
  from.group = {&a, &b};
  from.weights = {1, 2};
  from.names = {"n"};
  nlohmann::json dumped = fieldsToJson(from);
  // A new gauge holds just defaults, so whatever equals the dump later was put there by
  // writeFields. `peers` was left empty above, which covers an empty list as well.
  Gauge& to = world.createObject("C").addComponent<Gauge>();
  WorldResolver resolver(world);
  // An empty result means that no field was refused.
  EXPECT_TRUE(writeFields(to, dumped, &resolver).empty());
  nlohmann::json again = fieldsToJson(to);
  // A rotation comes back as the same angles, up to float rounding.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(again["turn"][i].get<double>(), dumped["turn"][i].get<double>(), 1e-4);
  // The angles were compared above with a tolerance; left in, they could fail the exact comparison
  // of the remaining fields.
  again.erase("turn");
  dumped.erase("turn");
  EXPECT_EQ(again, dumped);
}

TEST(FieldJson, AScriptsTextIsReadByTheFieldsKind) {
  World world;
  GameObject& a = world.createObject("A");
  world.createObject("B").addComponent<Gauge>();
  Gauge& g = a.addComponent<Gauge>();
  WorldResolver resolver(world);
  // The cases run in order on one gauge, and several fields get a good text first and bad ones
  // after it. The kind of field decides how a text is read: "12" is a number for `count` but stays
  // text for `label`, and "1" picks the second name of `mode`, Running, while "7" is past the end
  // of its two names.
  struct Case {
    const char* field;
    const char* text;
    const char* error;  // empty: accepted
  } cases[] = {
      {"count", "12", ""},          {"count", "2.5", "expected a whole number, got 2.5"},
      {"count", "nan", "expected a number, got 'nan'"},
      {"count", "1e10", "10000000000.0 is out of range for a whole number"},
      {"level", "inf", "expected a number, got 'inf'"},
      {"on", "yes", "expected true or false, got 'yes'"},
      {"offset", "(1, 2, 3)", ""},  {"mode", "1", ""},
      {"mode", "7", "expected one of Idle, Running, got \"7\""},
      {"target", "B", ""},          {"peer", "B", ""},
      {"peer", "A/Nope", "no object 'A/Nope'"},
      {"names", "[\"p\", \"q\"]", ""},
      {"names", "p", "expected a JSON array, got 'p'"},
      {"label", "12", ""},          {"nope", "1", "no field 'nope' on Gauge"},
  };
  // An accepted text returns an empty string. These messages carry no file or line, since the text
  // does not come from a file.
  for (const Case& c : cases) EXPECT_EQ(writeFieldText(g, c.field, c.text, resolver), c.error) << c.field << " " << c.text;
  // "2.5", "nan" and "1e10" were all refused after "12" was taken, so a refused text leaves the
  // old value in place. The mode, peer and names below show the same.
  EXPECT_EQ(g.count, 12);
  EXPECT_EQ(g.mode, Gauge::Mode::Running);
  EXPECT_EQ(g.label, "12");
  EXPECT_EQ(g.peer.get(), world.find("B")->getComponent<Gauge>());
  EXPECT_EQ(g.names, (std::vector<std::string>{"p", "q"}));
}

}  // namespace
}  // namespace vorn
