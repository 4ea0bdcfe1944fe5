// Opening the store where the folder's name or the device, not the file, is the trouble: the
// player's saves must stay where they are.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/save/save_store.h"
#include "platform/save/temp_dir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

// Runs `fn` in the working folder `dir`, then goes back.
template <class Fn>
void inFolder(const fs::path& dir, Fn fn) {
  fs::path before = fs::current_path();
  fs::current_path(dir);
  fn();
  fs::current_path(before);
}

TEST(SaveStoreOpen, AFolderNamedLikeASqliteUriIsJustAFolder) {
  Log::setEcho(false);
  // SQLite reads a file name that starts with "file:" as a URI with options; the save folder
  // comes from the command line or the environment, so its name must never be read as one.
  for (const char* name : {"file:saves", "file:saves?mode=ro", "file:saves#part"}) {
    SCOPED_TRACE(name);
    vorn::testing::TempDir tmp;
    inFolder(tmp.path(), [&] {
      {
        SaveStore store;
        store.open(name);
        EXPECT_FALSE(store.database().inMemory());
        ASSERT_TRUE(store.saveText("money", "12"));
      }
      EXPECT_TRUE(fs::exists(tmp.path() / name / SaveStore::kFileName));
      SaveStore again;
      again.open(name);
      EXPECT_EQ(again.loadText("money"), "12");
    });
  }
}

TEST(SaveStoreOpen, ADeviceThatRefusesWritesLeavesTheFileInPlace) {
  Log::setEcho(false);
  vorn::testing::TempDir dir;
  {
    SaveStore store;
    store.open(dir.path());
    ASSERT_TRUE(store.saveText("money", "900"));
    ASSERT_TRUE(store.saveBool("Skin_Red", true));
  }
  // A child whose files may not grow past a few kilobytes, as on a full disk: the store cannot
  // set up its journal, so it keeps this run's saves in memory and leaves the file alone.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{2048, 2048};
    setrlimit(RLIMIT_FSIZE, &limit);
    Log::clear();
    SaveStore store;
    store.open(dir.path());
    bool saidSo =
        Log::lines().size() == 1 && Log::lines()[0].find("the file is left as it is") != std::string::npos;
    bool inMemory = store.database().inMemory();
    bool movedAside = !store.database().lastBackup().empty();
    _exit((inMemory ? 1 : 0) | (movedAside ? 2 : 0) | (saidSo ? 4 : 0));
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_FALSE(WEXITSTATUS(status) & 2) << "the file was moved aside";
  EXPECT_TRUE(WEXITSTATUS(status) & 1) << "the store did not notice it cannot write";
  EXPECT_TRUE(WEXITSTATUS(status) & 4) << "not one log line saying the file is kept";

  SaveStore store;
  store.open(dir.path());
  EXPECT_TRUE(store.database().lastBackup().empty());
  EXPECT_EQ(store.loadText("money"), "900");
  EXPECT_EQ(store.loadBool("Skin_Red"), true);
  for (auto& e : fs::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace vorn
