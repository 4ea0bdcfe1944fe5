/*
 * Runs the save store against real SQLite files in temporary folders, then checks what it kept,
 * what it logged and where it put the data. The fixture opens a store on a fresh folder before
 * each of its tests, with the log emptied first, so tests can count log lines exactly. Many tests
 * close and reopen the store before reading, so that a value must come from disk and not from the
 * live connection. The last three tests go without the fixture, as they concern the data folder
 * chosen from the environment and stores owned by a World.
 */
#include "platform/save/save_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/temp_dir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

class SaveStoreTest : public ::testing::Test {
 protected:
  // The log is shared by the whole process. It is cleared before the open, so a line the open
  // itself writes also fails the tests that expect no lines.
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    store.open(dir.path());
  }
  // Leaves the log alone: tests that count lines after a reopen also count what closing and
  // opening wrote.
  void reopen() {
    store.close();
    store.open(dir.path());
  }
  fs::path file() const { return dir.path() / SaveStore::kFileName; }

  // Declared before the store, so it is destroyed after it: the store is gone before its folder
  // object is.
  TempDir dir;
  SaveStore store;
};

TEST_F(SaveStoreTest, ValuesSurviveCloseAndReopenWithTheirKinds) {
  ASSERT_TRUE(store.saveText("money", "1550"));
  ASSERT_TRUE(store.saveBool("Skin_Red", true));
  ASSERT_TRUE(store.saveBool("Skin_Blue", false));
  ASSERT_TRUE(store.saveText("tick", "first"));
  ASSERT_TRUE(store.saveText("tick", "Skin_Red"));  // overwrites
  reopen();

  EXPECT_TRUE(store.hasKey("money"));
  EXPECT_EQ(store.loadText("money"), "1550");
  EXPECT_EQ(store.loadBool("Skin_Red"), true);
  // The loads return optionals, so a saved false differs from nullopt, which would mean the key is
  // absent or of the other kind.
  EXPECT_EQ(store.loadBool("Skin_Blue"), false);
  EXPECT_EQ(store.loadText("tick"), "Skin_Red");
  // A value reads only as the kind it was saved as.
  EXPECT_EQ(store.loadBool("money"), std::nullopt);
  EXPECT_EQ(store.loadText("Skin_Red"), std::nullopt);
  // Five saves but four keys: the second save of "tick" replaced the first.
  EXPECT_EQ(store.entries().size(), 4u);
  EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SaveStoreTest, KeyNeverSavedReadsAsAbsent) {
  store.saveText("money", "5");
  // Near misses of "money" in case and in a trailing space, then the empty key and one never
  // saved: keys must match exactly.
  for (const char* key : {"Money", "money ", "", "tick"}) {
    EXPECT_FALSE(store.hasKey(key)) << key;
    EXPECT_EQ(store.loadText(key), std::nullopt) << key;
    EXPECT_EQ(store.loadBool(key), std::nullopt) << key;
  }
}

TEST_F(SaveStoreTest, KeysAndValuesAreStoredVerbatim) {
  const std::vector<std::string> texts = {
      "it's \"quoted\"",
      "'); DROP TABLE save_keys; --",
      "x' OR '1'='1",
      "Robert'); DELETE FROM save_keys WHERE ('1'='1",
      "\xE5\xA4\xA9\xE7\xA9\xBA \xF0\x9F\x95\xB8\xEF\xB8\x8F caf\xC3\xA9 e\xCC\x81",  // CJK, emoji, combining
      "%s %n ?1 :key @x $y \\ \t\n\r",
      std::string(5000, 'k'),
      " leading and trailing ",
  };
  // Each text serves as a key and, with a suffix, as a value, so both ways into the SQL are
  // covered.
  for (const auto& t : texts) ASSERT_TRUE(store.saveText(t, t + "|value"));
  reopen();
  auto all = store.entries();
  ASSERT_EQ(all.size(), texts.size());
  for (const auto& t : texts) {
    EXPECT_TRUE(store.hasKey(t)) << t;
    EXPECT_EQ(store.loadText(t), t + "|value") << t;
  }
  // std::get throws if an entry came back as anything but text, so this checks the kind as well as
  // the content.
  for (const auto& [key, value] : all) EXPECT_EQ(std::get<std::string>(value), key + "|value");
}

TEST_F(SaveStoreTest, UnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    // Receives the store file's path; the folder exists and is empty when it is called.
    std::function<void(const fs::path&)> damage;
  };
  const std::vector<Case> cases = {
      {"garbage bytes",
       [](const fs::path& f) { std::ofstream(f, std::ios::binary) << std::string(8192, '\x5a'); }},
      {"truncated header", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "SQLite format 3"; }},
      {"a folder in its place", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
      // Tables of another layout pass every check but would fail every save, on every run.
      {"save_keys with other columns",
       [](const fs::path& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE save_keys (key TEXT PRIMARY KEY, value TEXT); INSERT INTO save_keys VALUES ('money', '5')",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"an index named save_keys",
       [](const fs::path& f) {
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         // SQLite keeps tables and indexes in one namespace, so no table save_keys can be created
         // while this index exists.
         sqlite3_exec(db, "CREATE TABLE other (x); CREATE INDEX save_keys ON other (x)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"a damaged page",
       [](const fs::path& f) {
         {
           SaveStore full;
           full.open(f.parent_path());
           // 300 values of 60 bytes are 18,000 bytes before keys and overhead, so the file reaches
           // well past the bytes overwritten below.
           for (int i = 0; i < 300; ++i) full.saveText("key" + std::to_string(i), std::string(60, 'v'));
         }
         // Opening for both reading and writing keeps the existing content; an output stream alone
         // would truncate the file. The SQLite header at the start stays intact, so the damage
         // shows only further in.
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(4096);  // the second page's b-tree header
         io << std::string(64, '\xff');
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, without the previous case's backup or log. The store
    // lets go of its files before they are removed.
    store.close();
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    c.damage(file());
    // Cleared after the damage, since the damaged-page case opens a store of its own; the single
    // line expected below must come from the next open.
    Log::clear();

    store.open(dir.path());
    ASSERT_TRUE(store.isOpen());
    EXPECT_FALSE(store.database().inMemory());
    fs::path backup = store.database().lastBackup();
    ASSERT_FALSE(backup.empty());
    EXPECT_TRUE(fs::exists(backup));
    EXPECT_EQ(backup.parent_path(), dir.path());
    EXPECT_NE(backup.filename().string().find("vorn.db.corrupt-"), std::string::npos);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("moved it to " + backup.string()), std::string::npos) << Log::lines()[0];

    EXPECT_TRUE(store.entries().empty());
    EXPECT_TRUE(store.saveText("money", "7"));
    reopen();
    EXPECT_EQ(store.loadText("money"), "7");
    // lastBackup tells of the latest open only: after this reopen, the path from the earlier one
    // is gone.
    EXPECT_TRUE(store.database().lastBackup().empty());  // the fresh file is healthy
  }
}

TEST_F(SaveStoreTest, AFileTooSmallForSavesIsReplacedWithALogLine) {
  // SQLite takes a file of 0 or 1 byte for an empty database without a word.
  for (const char* content : {"", "x"}) {
    SCOPED_TRACE(std::string("bytes: ") + std::to_string(std::string(content).size()));
    store.close();
    fs::remove(file());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(file(), std::ios::binary) << content;
    Log::clear();
    store.open(dir.path());
    // With no saves to rescue, the file is replaced without a backup.
    EXPECT_TRUE(store.database().lastBackup().empty());
    EXPECT_FALSE(store.database().inMemory());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("held " + std::to_string(std::string(content).size()) + " byte(s), no saves"),
              std::string::npos)
        << Log::lines()[0];
    EXPECT_TRUE(store.saveBool("a", true));
    reopen();
    EXPECT_EQ(store.loadBool("a"), true);
    EXPECT_EQ(Log::lines().size(), 1u);  // the fresh store opens without a word
  }
}

TEST_F(SaveStoreTest, FailingWriteIsLoggedAndReportedAndTheStoreGoesOn) {
  store.saveText("money", "10");
  // Make the connection refuse writes, as a full or read-only disk would.
  sqlite3_exec(store.database().handle(), "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
  Log::clear();
  EXPECT_FALSE(store.saveText("money", "20"));
  EXPECT_FALSE(store.saveBool("Skin", true));
  ASSERT_EQ(Log::lines().size(), 2u);
  EXPECT_NE(Log::lines()[0].find("could not save \"money\""), std::string::npos) << Log::lines()[0];
  // The refused save left the earlier value whole.
  EXPECT_EQ(store.loadText("money"), "10");
  // Lifted on the same connection: the store must recover without being reopened.
  sqlite3_exec(store.database().handle(), "PRAGMA query_only = 0", nullptr, nullptr, nullptr);
  EXPECT_TRUE(store.saveText("money", "30"));
  EXPECT_EQ(store.loadText("money"), "30");
}

TEST_F(SaveStoreTest, FolderThatCannotBeMadeKeepsSavesInMemory) {
  store.close();
  fs::path notAFolder = dir.path() / "plain-file";
  std::ofstream(notAFolder) << "x";
  Log::clear();
  store.open(notAFolder / "saves");  // its parent is a file: nothing can be created there
  EXPECT_TRUE(store.database().inMemory());
  ASSERT_FALSE(Log::lines().empty());
  EXPECT_NE(Log::lines().back().find("keeping saves in memory"), std::string::npos) << Log::lines().back();
  EXPECT_TRUE(store.saveText("money", "3"));
  EXPECT_EQ(store.loadText("money"), "3");
}

TEST_F(SaveStoreTest, UsesWalWithNormalSync) {
  sqlite3_stmt* q = nullptr;
  auto pragma = [&](const char* sql) {
    // The store's own handle is needed because synchronous is a setting of each connection. The
    // text is copied into a string before finalize, which frees SQLite's buffer.
    sqlite3_prepare_v2(store.database().handle(), sql, -1, &q, nullptr);
    sqlite3_step(q);
    std::string v = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    sqlite3_finalize(q);
    return v;
  };
  EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(pragma("PRAGMA synchronous"), "1");  // NORMAL: a commit never waits on the disk
}

TEST_F(SaveStoreTest, AfterAFlushTheFileAloneHoldsEverySave) {
  ASSERT_TRUE(store.saveText("money", "120"));
  ASSERT_TRUE(store.saveBool("Skin_Red", true));
  fs::path wal = file().string() + "-wal";
  ASSERT_GT(fs::file_size(wal), 0u);  // the saves are in the log beside the file
  ASSERT_TRUE(store.flush());
  // The flush empties the log as well as copying it. The store is still open here, and file_size
  // would throw if the log file were missing.
  EXPECT_EQ(fs::file_size(wal), 0u);
  // A copy of the file alone, as if the log were lost with the app.
  TempDir other;
  fs::copy_file(file(), other.path() / SaveStore::kFileName);
  SaveStore copy;
  copy.open(other.path());
  EXPECT_EQ(copy.loadText("money"), "120");
  EXPECT_EQ(copy.loadBool("Skin_Red"), true);
  // Saving goes on as before; a store in memory has nothing to flush.
  EXPECT_TRUE(store.saveText("money", "121"));
  SaveStore memory;
  memory.openInMemory();
  EXPECT_TRUE(memory.flush());
  EXPECT_TRUE(Log::lines().empty());
}

TEST(SaveStoreDefaults, DataFolderFollowsXdgThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied at once, because setenv may invalidate the pointer getenv returned. Afterwards the old
  // pointers are only compared with null, to tell an unset variable from an empty one.
  std::string keepXdg = oldXdg ? oldXdg : "";
  const char* oldHome = std::getenv("HOME");
  std::string keepHome = oldHome ? oldHome : "";

  setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
  EXPECT_EQ(SaveStore::defaultDir(), fs::path("/tmp/xdg-here/vorn"));
  setenv("HOME", "/home/player", 1);
  for (const char* ignored : {"", "relative/data"}) {  // empty counts as unset; relative is invalid
    setenv("XDG_DATA_HOME", ignored, 1);
    EXPECT_EQ(SaveStore::defaultDir(), fs::path("/home/player/.local/share/vorn")) << ignored;
  }

  oldXdg ? setenv("XDG_DATA_HOME", keepXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  oldHome ? setenv("HOME", keepHome.c_str(), 1) : unsetenv("HOME");
}

TEST(SaveStoreModule, InstalledStoreUsesTheDataFolderAndABareWorldsStaysInMemory) {
  TempDir data;
  const char* old = std::getenv("XDG_DATA_HOME");
  std::string keep = old ? old : "";
  setenv("XDG_DATA_HOME", data.path().c_str(), 1);
  fs::path file = data.path() / "vorn" / SaveStore::kFileName;
  {
    // The bare world comes first, while the file cannot exist yet; the installed world below
    // creates it.
    World bare;
    EXPECT_TRUE(SaveStore::get(bare).saveText("money", "1"));
    EXPECT_TRUE(SaveStore::get(bare).database().inMemory());
    EXPECT_FALSE(fs::exists(file));
  }
  {
    World game;
    save::install(game);
    EXPECT_TRUE(SaveStore::get(game).saveText("money", "2"));
    EXPECT_EQ(SaveStore::get(game).file(), file);
    EXPECT_TRUE(fs::exists(file));
  }
  // XDG_DATA_HOME still points at the folder where "money" was saved as "2", so not finding the
  // key shows that the given folder was used.
  World next;
  TempDir other;
  save::install(next, other.path());  // --save-dir wins over the data folder
  EXPECT_FALSE(SaveStore::get(next).hasKey("money"));
  EXPECT_EQ(SaveStore::get(next).file(), other.path() / SaveStore::kFileName);
  old ? setenv("XDG_DATA_HOME", keep.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST(SaveStoreModule, DumpListsEveryKeyWithItsValue) {
  TempDir dir;
  World world;
  save::install(world);
  SaveStore& store = SaveStore::get(world);
  store.open(dir.path());
  store.saveText("money", "42");
  store.saveBool("Skin_Red", true);
  nlohmann::json out;
  // If no section has this name, out stays null and the comparison fails.
  for (auto& [name, fn] : world.dumpSections())
    if (name == "saveStore") fn(out);
  // The whole object is compared, so an extra key fails too. Kinds carry over: a bool becomes a
  // JSON true, while the text "42" stays a string.
  EXPECT_EQ(out, nlohmann::json({{"Skin_Red", true}, {"money", "42"}}));
}

}  // namespace
}  // namespace vorn
