// Every scene file in the repository loads: the game's own and the tests' scenes, each scene
// built and run a few frames, each template copied once.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/data_files.h"
#include "content/game_world.h"
#include "platform/core/scene_file.h"
#include "platform/core/type_registry.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> repositoryDataFiles() {
  std::vector<fs::path> out;
  for (const char* dir : {"src", "tests"})
    for (const auto& e : fs::recursive_directory_iterator(fs::path(VORN_SOURCE_DIR) / dir)) {
      // The fuzzers' saved inputs are bad on purpose; they are not scenes.
      if (e.path().string().find("/tests/fuzz/") != std::string::npos) continue;
      if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
    }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(DataFiles, EveryFileInTheRepositoryBuildsAndEveryTemplateCopies) {
  std::vector<fs::path> files = repositoryDataFiles();
  ASSERT_FALSE(files.empty());
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.string());
    testing::GameWorld g;
    try {
      auto file = SceneFile::read(path.string());
      registerSceneFile(g.world, file);
      if (!file->sceneName().empty()) {
        ASSERT_TRUE(g.world.loadSceneNow(file->sceneName()));
        g.frames(3);
      }
      for (const std::string& t : file->templateNames()) {
        GameObject* copy = g.world.instantiate(t, Vec3(0, -500, 0));
        ASSERT_NE(copy, nullptr) << t;
        g.world.destroy(*copy);
      }
      g.frames(1);
    } catch (const DataError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST(DataFiles, TheGameCarriesEveryFileOfItsDataFolder) {
  std::set<std::string> embedded, onDisk;
  for (const content::DataFile& f : content::dataFiles()) embedded.insert(f.path);
  for (const auto& e : fs::directory_iterator(fs::path(VORN_SOURCE_DIR) / "src/content/data"))
    if (e.path().extension() == ".json") onDisk.insert(fs::relative(e.path(), VORN_SOURCE_DIR).string());
  EXPECT_EQ(embedded, onDisk);
}

TEST(DataFiles, EveryComponentTypeOfTheGameIsRegistered) {
  // A few from each layer: if one is missing, its library was not linked whole.
  for (const char* type : {"Rigidbody", "MeshRenderer", "UiRect", "Animator", "WalkerController", "MyButton",
                           "FightButton", "DeactivateObjects", "ThunderClap", "EnemyMovement", "DeadController"})
    EXPECT_NE(component_types::find(type), nullptr) << type;
}

}  // namespace
}  // namespace vorn
