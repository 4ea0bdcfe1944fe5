// The game's key-value save store: text and boolean values by key, kept in one SQLite file in
// the user's data folder. Every save is its own committed transaction, written to the file's log
// before it returns: a value whose save returned survives the game crashing or being killed. The
// disk itself is synced only at checkpoints (flush(), a scene load, closing, and SQLite's own
// after ten thousand pages of log), so a save never waits on it; a power cut or a system crash
// can lose the saves made since the last one, but never half a save. It is a world service that
// lives across scene loads.
//
//   SaveStore& store = SaveStore::get(world);
//   if (store.hasKey("money")) label = *store.loadText("money");
//   store.saveText("money", label);
//
// A failing write is logged and reported by the false result; it never throws.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/fwd.h"
#include "platform/save/sqlite_db.h"

namespace vorn {

using SaveValue = std::variant<std::string, bool>;

class SaveStore {
 public:
  static constexpr const char* kFileName = "vorn.db";

  SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;
  ~SaveStore();

  // The service of `world`. When the save module was not installed (a test's bare world), the
  // store made here keeps its data in memory, so tests never touch the player's saves.
  static SaveStore& get(World& world);
  // $XDG_DATA_HOME/vorn (when absolute), else ~/.local/share/vorn (else ./vorn-data with no home).
  static std::filesystem::path defaultDir();

  // Opens (or creates) the store file in `dir`, closing any file open before. The app calls
  // this with --save-dir; otherwise the first use opens defaultDir().
  void open(const std::filesystem::path& dir);
  // Keeps everything in memory (for this run only).
  void openInMemory();
  void close();
  bool isOpen() const { return db_.isOpen(); }
  // The full path of the store file (after open).
  const std::filesystem::path& file() const { return db_.file(); }

  bool hasKey(std::string_view key);
  bool saveText(std::string_view key, std::string_view value);
  bool saveBool(std::string_view key, bool value);
  // Empty when the key is absent or holds the other kind of value.
  std::optional<std::string> loadText(std::string_view key);
  std::optional<bool> loadBool(std::string_view key);
  // The value as it was saved, of its own kind.
  std::optional<SaveValue> load(std::string_view key);
  // Writes everything through to the store file itself, its write-ahead log folded in and
  // emptied, and synced: done when the app goes to the background, where the system may end it
  // unasked and a backup may copy the file alone; every save made so far then also outlives a
  // power cut. False (logged) when a saved value is not in the file: the file could not be used
  // this run, or the log could not be folded in.
  bool flush();
  // The same, where a frame's wait on the disk does not show (a scene load), and quietly: the
  // log still holds every save when it cannot be folded in, and flush() reports that.
  void checkpoint();
  // Gives back memory the store can fill again from its file (its page cache).
  void releaseMemory();

  // Every key with its value, in key order (the state dump).
  std::vector<std::pair<std::string, SaveValue>> entries();

  // Called with each key and value just before the save is written (a script's
  // `trace-saves`); an empty function stops it.
  using Watcher = std::function<void(std::string_view key, const SaveValue& value)>;
  void watchSaves(Watcher watcher) { watcher_ = std::move(watcher); }

  // The connection, for platform packages that keep their own tables in the same file (the
  // ads package's consent answers). Opens the default file on first use.
  SqliteDb& database();

 private:
  struct Statements;
  void ensureOpen();
  bool save(std::string_view key, int kind, std::string_view value);

  SqliteDb db_;
  std::unique_ptr<Statements> st_;
  bool memoryByDefault_ = false;
  Watcher watcher_;
};

namespace save {
// Adds the SaveStore service and the "saveStore" section of the state dump; a non-empty
// `dir` (--save-dir) is opened at once, otherwise the user's data folder on first use.
void install(World& world, const std::filesystem::path& dir = {});
}  // namespace save

}  // namespace vorn
