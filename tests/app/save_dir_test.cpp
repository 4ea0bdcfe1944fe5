// End to end: `--save-dir` decides which store file a headless run of the real binary reads and
// writes (the game's keys and the ads package's consent answers), and without it the run uses
// the user's data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/run_vorn.h"
#include "platform/ads/consent_store.h"
#include "platform/core/log.h"
#include "platform/save/save_store.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

struct Folder {
  explicit Folder(const std::string& what)
      : path(fs::temp_directory_path() / ("vorn_" + what + "_" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

// Runs the binary headless for a few frames with HOME and XDG_DATA_HOME pointing into `home`,
// and answers its dump.
nlohmann::json runHeadless(const fs::path& home, const std::string& flags) {
  fs::path dump = home / "dump.json";
  std::string env = "HOME='" + (home / "home").string() + "' XDG_DATA_HOME='" + (home / "xdg").string() + "'";
  test::RunResult r = test::runVorn("--headless --frames 5 --dump '" + dump.string() + "' " + flags, env);
  EXPECT_EQ(r.code, 0) << r.err;
  std::ifstream in(dump);
  return nlohmann::json::parse(in, nullptr, false);
}

bool anyStoreFileUnder(const fs::path& dir) {
  if (!fs::exists(dir)) return false;
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.path().filename() == SaveStore::kFileName) return true;
  return false;
}

TEST(SaveDir, AHeadlessRunUsesTheStoreInTheGivenFolderAndNoOther) {
  Log::setEcho(false);
  Folder home("savedir_home");
  Folder saves("savedir_saves");
  {
    SaveStore store;
    store.open(saves.path);
    ASSERT_TRUE(store.saveText("seeded", "from the test"));
    ASSERT_TRUE(ConsentStore(store).save(ConsentStore::kUser, true));
  }
  nlohmann::json d = runHeadless(home.path, "--save-dir '" + saves.path.string() + "'");
  ASSERT_TRUE(d.is_object());
  EXPECT_EQ(d["saveStore"]["seeded"], "from the test");
  EXPECT_EQ(d["ads"]["consent"]["user"], true) << "the ads package reads the same file";
  EXPECT_FALSE(anyStoreFileUnder(home.path / "home"));
  EXPECT_FALSE(anyStoreFileUnder(home.path / "xdg"));

  SaveStore after;
  after.open(saves.path);
  EXPECT_TRUE(after.database().lastBackup().empty()) << "the run left a healthy file";
  EXPECT_EQ(after.loadText("seeded"), "from the test");
}

TEST(SaveDir, ASavedTextThatIsNotUtf8StillDumps) {
  Folder home("savedir_utf8");
  Folder saves("savedir_utf8_saves");
  {
    SaveStore store;
    store.open(saves.path);
    ASSERT_TRUE(store.saveText("money", "12\xff"));
  }
  nlohmann::json d = runHeadless(home.path, "--save-dir '" + saves.path.string() + "'");
  ASSERT_TRUE(d.is_object());
  EXPECT_EQ(d["saveStore"]["money"], "12\xEF\xBF\xBD");
}

TEST(SaveDir, WithoutItTheRunUsesTheUsersDataFolder) {
  Folder home("savedir_default");
  nlohmann::json d = runHeadless(home.path, "");
  ASSERT_TRUE(d.is_object());
  EXPECT_TRUE(d["saveStore"].is_object());
  EXPECT_TRUE(fs::exists(home.path / "xdg" / "vorn" / SaveStore::kFileName));
}

}  // namespace
}  // namespace vorn
