// Private to the save module.
// A SQLite connection for the platform packages: opened with WAL and synchronous NORMAL, so every
// committed statement is in the system's hands when it returns (it survives the process being
// killed) and the disk is synced only at checkpoints (the owner's, and SQLite's own only after
// ten thousand pages of log), never on a commit; only a damaged file is moved aside to a
// timestamped backup for a fresh one, and a healthy one that cannot be written is only read.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vorn {

// One prepared statement, reused: bind, step, and it resets itself on the next bind round.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, std::string_view sql);
  SqliteStatement(SqliteStatement&& o) noexcept;
  SqliteStatement& operator=(SqliteStatement&& o) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  explicit operator bool() const { return stmt_ != nullptr; }
  // Starts a new use: resets the statement and clears earlier bindings.
  SqliteStatement& start();
  // Parameters count from 1; text is bound by length, so any NUL-free text goes in verbatim.
  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bind(int index, int64_t value);
  // One step: true while a row is ready; false when done or failed (see failed()).
  bool step();
  // Runs a statement that returns no rows; false (with error()) when SQLite refused it.
  bool run();
  bool failed() const { return failed_; }
  std::string columnText(int col) const;
  int64_t columnInt(int col) const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  bool failed_ = false;
};

class SqliteDb {
 public:
  SqliteDb() = default;
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;
  ~SqliteDb();

  // Opens `file` (creating its folder) and checks it. Only a file that is damaged (SQLite finds
  // no database in it or a corrupt one, it fails its check, or its tables have another layout)
  // is moved aside to "<file>.corrupt-<UTC time>", and a fresh one takes its place. A file that
  // cannot be written (permissions, a read-only file or folder) or that the device or another
  // process keeps from use (full, failing, busy) is left where it is: what it holds is read into
  // memory when it can be, and this run's saves are kept in memory. Each outcome but a clean
  // open is logged in one line. `schema` is run at open.
  void open(const std::filesystem::path& file, std::string_view schema);
  // A database that lives in memory only (nothing is written to disk).
  void openMemory(std::string_view schema);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  // True while the data lives only in memory (the file could not be written, or not be used).
  bool inMemory() const { return inMemory_; }
  const std::filesystem::path& file() const { return file_; }
  // Where the last unusable file was moved (empty if none was this run).
  const std::filesystem::path& lastBackup() const { return lastBackup_; }

  // Folds the write-ahead log into the database file and empties it, so the file alone holds
  // every committed write. False (with error()) when a reader kept part of the log in use.
  bool checkpoint();
  // Gives back the page cache (it fills again from the file as needed).
  void releaseMemory();

  sqlite3* handle() const { return db_; }
  SqliteStatement prepare(std::string_view sql) const;
  // The message of the last failure on this connection.
  std::string error() const;

 private:
  void moveAside(const std::filesystem::path& file, const std::string& why);
  // The file cannot be used as it is: reads what it holds into memory when it can.
  void keepInMemory(const std::filesystem::path& file, std::string_view schema, const std::string& why);

  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
  std::filesystem::path lastBackup_;
  bool inMemory_ = false;
};

}  // namespace vorn
