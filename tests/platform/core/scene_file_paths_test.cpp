// Scene files: entries that set a copy's deeper parts by their path.
#include "platform/core/scene_file.h"

#include <gtest/gtest.h>

#include "platform/core/core.h"

namespace vorn {
namespace {

// Gives the tree Model > Hips > Spine, so "Hips/Spine" is a path two levels below the root.
GameObject& buildModel(World& w) {
  GameObject& root = w.createObject("Model");
  GameObject& hips = w.createObject("Hips", &root.transform());
  w.createObject("Spine", &hips.transform());
  return root;
}

class SceneFilePaths : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    world.registerTemplate("Model", buildModel);
  }
  // The line breaks matter to the tests: `children` lands on the third line of the text, and that
  // is the line an error in it reports. A DataError from parsing or building passes on to the
  // caller.
  void load(const std::string& children) {
    std::string text = "{\"scene\": \"S\", \"objects\": [\n"
                       "  {\"template\": \"Model\", \"name\": \"Copy\",\n"
                       "   \"children\": " + children + "}]}";
    registerSceneFile(world, SceneFile::parse("paths.json", text));
    ASSERT_TRUE(world.loadSceneNow("S"));
  }
  World world;
};

TEST_F(SceneFilePaths, AnEntryNamedByAPathSetsThatDescendantOfTheCopy) {
  // The deeper path comes first and its parent's entry second, so entries need not run from parent
  // to child. Switching Hips off does not hide Spine from findPath either.
  load(R"([{"name": "Hips/Spine", "tag": "Player", "position": [1, 2, 3]}, {"name": "Hips", "activeSelf": false}])");
  GameObject* spine = world.findPath("Copy/Hips/Spine");
  ASSERT_NE(spine, nullptr);
  EXPECT_EQ(spine->tag(), "Player");
  EXPECT_EQ(spine->transform().localPosition(), Vec3(1, 2, 3));
  EXPECT_FALSE(spine->transform().parent()->gameObject().activeSelf());
  // Set, not added: the copy keeps its one child and its one grandchild.
  GameObject& copy = *world.findPath("Copy");
  EXPECT_EQ(copy.transform().childCount(), 1u);
  EXPECT_EQ(copy.transform().child(0).childCount(), 1u);
}

TEST_F(SceneFilePaths, APathTheCopyDoesNotHaveIsOneLineNamingTheFileAndLine) {
  try {
    // Hips exists and Neck does not, so the path fails at its second part, yet the message gives
    // the path whole.
    load(R"([{"name": "Hips/Neck", "tag": "Player"}])");
    FAIL() << "no error";
  } catch (const DataError& e) {
    EXPECT_STREQ(e.what(), "paths.json:3: object 'Copy': the copy has no descendant 'Hips/Neck'");
  }
}

}  // namespace
}  // namespace vorn
