#include "platform/save/sqlite_db.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace vorn {

namespace fs = std::filesystem;

// --- SqliteStatement ---

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                         nullptr) != SQLITE_OK) {
    Log::write("Save store: cannot prepare a statement: " + std::string(sqlite3_errmsg(db)));
    stmt_ = nullptr;
  }
}

SqliteStatement::SqliteStatement(SqliteStatement&& o) noexcept
    : db_(std::exchange(o.db_, nullptr)), stmt_(std::exchange(o.stmt_, nullptr)), failed_(o.failed_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& o) noexcept {
  if (this != &o) {
    sqlite3_finalize(stmt_);
    db_ = std::exchange(o.db_, nullptr);
    stmt_ = std::exchange(o.stmt_, nullptr);
    failed_ = o.failed_;
  }
  return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::start() {
  failed_ = stmt_ == nullptr;
  if (stmt_) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  if (stmt_ && sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
    failed_ = true;
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
  if (stmt_ && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) failed_ = true;
  return *this;
}

bool SqliteStatement::step() {
  if (!stmt_ || failed_) return false;
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) failed_ = true;
  return false;
}

bool SqliteStatement::run() {
  step();
  bool ok = !failed_;
  // Reset at once so a finished write holds no read transaction open.
  if (stmt_) sqlite3_reset(stmt_);
  return ok;
}

std::string SqliteStatement::columnText(int col) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
}

int64_t SqliteStatement::columnInt(int col) const { return sqlite3_column_int64(stmt_, col); }

// --- SqliteDb ---

namespace {

std::string utcStamp() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Runs statements that need no parameters (pragmas, schema); false with the message on error.
bool execAll(sqlite3* db, std::string_view sql, std::string& error) {
  char* msg = nullptr;
  std::string text(sql);
  if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &msg) == SQLITE_OK) return true;
  error = msg ? msg : sqlite3_errmsg(db);
  sqlite3_free(msg);
  return false;
}

// The file is a usable database: settings apply, its structure checks out, the schema exists.
bool prepareFile(sqlite3* db, std::string_view schema, std::string& error) {
  sqlite3_busy_timeout(db, 2000);
  if (!execAll(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error)) return false;
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  std::string verdict;
  if (sqlite3_step(check) == SQLITE_ROW) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    verdict = p ? p : "";
  } else {
    verdict = sqlite3_errmsg(db);
  }
  sqlite3_finalize(check);
  if (verdict != "ok") {
    error = "check failed: " + verdict;
    return false;
  }
  return execAll(db, schema, error);
}

}  // namespace

SqliteDb::~SqliteDb() { close(); }

void SqliteDb::close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  inMemory_ = false;
}

bool SqliteDb::tryOpen(const fs::path& file, std::string_view schema) {
  std::string error;
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  if (rc == SQLITE_OK && prepareFile(db_, schema, error)) return true;
  if (error.empty()) error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  int code = db_ ? (sqlite3_extended_errcode(db_) & 0xff) : rc;
  sqlite3_close_v2(db_);
  db_ = nullptr;
  // Another process holding the file, or a device that is full or failing, is no sign of a
  // damaged file: leave it where it is, so the saves come back once the trouble is gone.
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_FULL || code == SQLITE_IOERR ||
      code == SQLITE_NOMEM) {
    leftAlone_ = error;
    return false;
  }
  moveAside(file, error);
  return false;
}

void SqliteDb::moveAside(const fs::path& file, const std::string& why) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file, ec))) {
    lastBackup_.clear();
    return;
  }
  fs::path backup = file;
  backup += ".corrupt-" + utcStamp();
  for (int n = 2; fs::exists(fs::symlink_status(backup, ec)); ++n) {
    backup = file;
    backup += ".corrupt-" + utcStamp() + "-" + std::to_string(n);
  }
  fs::rename(file, backup, ec);
  if (ec) {
    Log::write("Save store: " + file.string() + " is unusable (" + why + ") and could not be moved aside (" +
               ec.message() + ")");
    lastBackup_.clear();
    return;
  }
  // The journal files belong to the old file; a fresh database must not pick them up.
  for (const char* side : {"-wal", "-shm"}) {
    fs::path p = file;
    p += side;
    fs::path b = backup;
    b += side;
    if (fs::exists(p, ec)) fs::rename(p, b, ec);
  }
  lastBackup_ = backup;
  Log::write("Save store: " + file.string() + " is unusable (" + why + "); moved it to " + backup.string() +
             " and started an empty store");
}

void SqliteDb::open(const fs::path& given, std::string_view schema) {
  close();
  // SQLite reads a name that starts with "file:" as a URI with options; an absolute path never
  // does, so a folder's name is only ever a name.
  std::error_code ec;
  fs::path file = fs::absolute(given, ec);
  if (ec) file = given;
  file_ = file;
  lastBackup_.clear();
  leftAlone_.clear();
  fs::create_directories(file.parent_path(), ec);
  if (tryOpen(file, schema)) return;
  fs::path backup = lastBackup_;
  if (!backup.empty() && tryOpen(file, schema)) {
    lastBackup_ = backup;
    return;
  }
  openMemory(schema);
  file_ = file;
  lastBackup_ = backup;
  std::string why = leftAlone_.empty() ? "" : " (" + leftAlone_ + "; the file is left as it is)";
  Log::write("Save store: cannot use " + file.string() + why + "; keeping saves in memory for this run");
}

void SqliteDb::openMemory(std::string_view schema) {
  close();
  file_.clear();
  std::string error;
  sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  execAll(db_, schema, error);
  inMemory_ = true;
}

bool SqliteDb::checkpoint() {
  if (!db_ || inMemory_) return true;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  Log::write("Save store: could not write the log into " + file_.string() + ": " + sqlite3_errmsg(db_) +
             " (the saves are safe in the log beside it)");
  return false;
}

SqliteStatement SqliteDb::prepare(std::string_view sql) const { return SqliteStatement(db_, sql); }

std::string SqliteDb::error() const { return db_ ? sqlite3_errmsg(db_) : "not open"; }

}  // namespace vorn
