// Writing the store through to its file before the app goes to the background (or as it closes,
// or at a scene load): afterwards the store file alone, copied without its log (as a backup or a
// device transfer copies it), holds every save; where no file holds the saves, the flush says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/file_alone.h"
#include "platform/save/save_store.h"
#include "platform/save/temp_dir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

std::optional<std::string> moneyInCopyOfFile(const fs::path& dir) { return testing::textInFileAlone(dir, "money"); }

TEST(SaveStoreFlush, AfterAFlushTheFileAloneHoldsEverySave) {
  Log::setEcho(false);
  TempDir dir;
  SaveStore store;
  store.open(dir.path());
  ASSERT_TRUE(store.saveText("money", "120"));
  ASSERT_TRUE(store.saveBool("Skin_Red", true));
  // Committed, but still in the write-ahead log beside the file.
  EXPECT_EQ(moneyInCopyOfFile(dir.path()), std::nullopt);

  ASSERT_TRUE(store.flush());
  EXPECT_EQ(moneyInCopyOfFile(dir.path()), "120");
  fs::path wal = dir.path() / (std::string(SaveStore::kFileName) + "-wal");
  EXPECT_EQ(fs::exists(wal) ? fs::file_size(wal) : 0u, 0u);

  // The store goes on as before, and the next flush takes the next save along.
  ASSERT_TRUE(store.saveText("money", "95"));
  EXPECT_EQ(store.loadBool("Skin_Red"), true);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(moneyInCopyOfFile(dir.path()), "95");

  // A clean quit closes the store without a flush: the close itself folds the log in, so the
  // run's last saves do not rest on a log that a power cut may leave unsynced.
  ASSERT_TRUE(store.saveText("money", "80"));
  EXPECT_EQ(store.loadText("money"), "80");  // a read leaves no statement holding the log
  store.close();
  EXPECT_EQ(moneyInCopyOfFile(dir.path()), "80");
}

// A save never waits on the disk: it does not fold the log into the file as the log grows past
// SQLite's usual thousand pages (syncing twice in that frame). A scene load, where a wait does
// not show, does.
TEST(SaveStoreFlush, OnlyASceneLoadFoldsTheLogIntoTheFileDuringPlay) {
  Log::setEcho(false);
  TempDir dir;
  World world;
  save::install(world, dir.path());
  world.registerScene("Next", [](World& w) { w.createObject("Ground"); });
  SaveStore& store = SaveStore::get(world);
  for (int i = 1; i <= 1200; ++i) ASSERT_TRUE(store.saveText("money", std::to_string(i)));
  EXPECT_EQ(moneyInCopyOfFile(dir.path()), std::nullopt);
  ASSERT_TRUE(world.loadSceneNow("Next"));
  EXPECT_EQ(moneyInCopyOfFile(dir.path()), "1200");
}

TEST(SaveStoreFlush, SaysWhetherAFileHoldsTheSaves) {
  Log::setEcho(false);
  struct Case {
    const char* name;
    bool expected;
    const char* logged;  // a line the flush writes, or nullptr
  };
  for (const Case& c : {Case{"never opened", true, nullptr}, Case{"in memory by design", true, nullptr},
                        Case{"the file could not be used", false, "in memory only"}}) {
    SCOPED_TRACE(c.name);
    Log::clear();
    TempDir dir;
    SaveStore store;
    std::string which = c.name;
    if (which == "in memory by design") store.openInMemory();
    if (which == "the file could not be used") {
      std::ofstream(dir.path() / "taken") << "a file where the folder should be";
      store.open(dir.path() / "taken");
      ASSERT_TRUE(store.database().inMemory());
    }
    if (which != "never opened") {
      ASSERT_TRUE(store.saveText("money", "7"));
    }
    Log::clear();
    EXPECT_EQ(store.flush(), c.expected);
    bool found = false;
    for (const auto& line : Log::lines()) found = found || (c.logged && line.find(c.logged) != std::string::npos);
    EXPECT_EQ(found, c.logged != nullptr);
  }
}

}  // namespace
}  // namespace vorn
