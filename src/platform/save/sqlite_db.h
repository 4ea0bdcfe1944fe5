// A SQLite connection for the platform packages: opened with WAL and synchronous FULL so every
// committed statement is on disk when it returns; a file that cannot be opened or fails its
// check is moved aside to a timestamped backup and a fresh one takes its place.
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

  // Opens `file` (creating its folder), checks it, and when it is damaged or cannot be opened
  // moves it aside to "<file>.corrupt-<UTC time>" and starts a fresh one. When the device or
  // another process is the trouble (full, failing, busy), or a fresh file fails too, it keeps
  // the data in memory for this run and leaves the file alone. Each outcome is logged in one
  // line. `schema` is run at open.
  void open(const std::filesystem::path& file, std::string_view schema);
  // A database that lives in memory only (nothing is written to disk).
  void openMemory(std::string_view schema);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  // True while the data lives only in memory (the file could not be used at all).
  bool inMemory() const { return inMemory_; }
  const std::filesystem::path& file() const { return file_; }
  // Where the last unusable file was moved (empty if none was this run).
  const std::filesystem::path& lastBackup() const { return lastBackup_; }

  // Writes everything the write-ahead log holds into the file itself and empties the log, so
  // the file alone holds every committed value (before the app may be stopped). True when
  // nothing is left outside the file; false (logged) when SQLite could not finish it.
  bool checkpoint();

  sqlite3* handle() const { return db_; }
  SqliteStatement prepare(std::string_view sql) const;
  // The message of the last failure on this connection.
  std::string error() const;

 private:
  bool tryOpen(const std::filesystem::path& file, std::string_view schema);
  void moveAside(const std::filesystem::path& file, const std::string& why);

  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
  std::filesystem::path lastBackup_;
  std::string leftAlone_;  // why the last open left an unusable file in place
  bool inMemory_ = false;
};

}  // namespace vorn
