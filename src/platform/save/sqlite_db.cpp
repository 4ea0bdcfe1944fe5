/*
 * Wraps one SQLite connection and its prepared statements, and settles where the data lives when a
 * file cannot be used. Opening runs the checks; a damaged file is moved aside and the open tried
 * once more, and whatever is still not ready ends as a database in memory, filled from the file
 * where that can be read. The connection, inMemory_, file_ and lastBackup_ together record the
 * outcome. A statement is used as start, bind, then step or run, and remembers a failure until the
 * next start.
 */
#include "platform/save/sqlite_db.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/core/log.h"
#include "platform/save/sqlite_checks.h"

namespace vorn {

namespace fs = std::filesystem;

// --- SqliteStatement ---

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                         nullptr) != SQLITE_OK) {
    // With stmt_ null, later binds do nothing and step() returns false.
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
  // step() leaves the flag alone when stmt_ is null, so run() learns of a failed prepare only from
  // here: call start() before each use.
  failed_ = stmt_ == nullptr;
  if (stmt_) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  // SQLite copies the bytes during the call, so the caller's view may end before the statement
  // runs.
  if (stmt_ && sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
    failed_ = true;
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
  if (stmt_ && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) failed_ = true;
  return *this;
}

bool SqliteStatement::step() {
  // A failed bind stops the statement here, so a write that lacks one of its values is not run.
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
  // The text is fetched before its length because reading it may convert the value, and the byte
  // count must be that of the converted form. SQL NULL gives an empty string.
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
}

int64_t SqliteStatement::columnInt(int col) const { return sqlite3_column_int64(stmt_, col); }

// --- SqliteDb ---

using save_detail::FileVerdict;

namespace {

std::string utcStamp() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// The size of a file that holds too little to be a database but that SQLite would take as an
// empty one (0 or 1 byte), or -1.
int tinyFileSize(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return -1;
  auto size = fs::file_size(file, ec);
  return !ec && size <= 1 ? static_cast<int>(size) : -1;
}

}  // namespace

SqliteDb::~SqliteDb() { close(); }

void SqliteDb::close() {
  // Statements prepared on this connection may outlive it: SQLite frees the connection once the
  // last of them is finalized.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  inMemory_ = false;
}

void SqliteDb::moveAside(const fs::path& file, const std::string& why) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file, ec))) {
    lastBackup_.clear();
    return;
  }
  fs::path backup = file;
  backup += ".corrupt-" + utcStamp();
  // A second backup within the same second would get the same name, and rename would replace the
  // first, so -2, -3 and so on are tried until a name is free.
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
  fs::create_directories(file.parent_path(), ec);
  // Measured before the open, which creates a missing file and grows an empty one by writing the
  // schema.
  const int tiny = tinyFileSize(file);
  save_detail::Checked c = save_detail::openChecked(file, schema, db_);
  if (c.verdict == FileVerdict::Damaged) {
    moveAside(file, c.why);
    // An empty lastBackup_ means nothing was moved; the verdict then stays Damaged and the memory
    // fallback below takes over.
    if (!lastBackup_.empty()) c = save_detail::openChecked(file, schema, db_);
  }
  if (c.verdict == FileVerdict::Ready) {
    if (tiny >= 0)
      Log::write("Save store: " + file.string() + " held " + std::to_string(tiny) +
                 " byte(s), no saves; started an empty store in its place");
    return;
  }
  keepInMemory(file, schema, c.why);
}

void SqliteDb::keepInMemory(const fs::path& file, std::string_view schema, const std::string& why) {
  std::error_code ec;
  // Once a backup was made, the old contents are no longer at this path, so nothing is read back
  // and the run starts empty.
  bool present = fs::exists(fs::symlink_status(file, ec)) && lastBackup_.empty();
  std::string note;
  sqlite3* copy = present ? save_detail::readIntoMemory(file, schema, note) : nullptr;
  if (copy) {
    db_ = copy;
    inMemory_ = true;
    Log::write("Save store: saves cannot be kept: " + file.string() + " cannot be written (" + why +
               "); the game goes on with the saves it holds, kept in memory for this run" +
               (note.empty() ? "" : " (" + note + ")") + "; the file is left as it is");
    return;
  }
  fs::path backup = lastBackup_;
  openMemory(schema);
  // openMemory() cleared file_; the path is put back so file() still names the file asked for.
  file_ = file;
  lastBackup_ = backup;
  std::string cause = why + (note.empty() || note == why ? "" : "; " + note);
  Log::write("Save store: saves cannot be kept: cannot use " + file.string() + " (" + cause + ")" +
             (present ? "; the file is left as it is" : "") + "; keeping saves in memory for this run");
}

void SqliteDb::openMemory(std::string_view schema) {
  close();
  file_.clear();
  std::string error;
  sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  save_detail::execAll(db_, schema, error);
  inMemory_ = true;
}

bool SqliteDb::checkpoint() {
  if (!db_ || inMemory_) return false;
  int logFrames = 0, copied = 0;
  // TRUNCATE waits for other users of the log up to the busy timeout (2000 ms, set by the open
  // checks), then gives up with SQLITE_BUSY.
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copied);
  return rc == SQLITE_OK;
}

void SqliteDb::releaseMemory() {
  if (db_) sqlite3_db_release_memory(db_);
}

SqliteStatement SqliteDb::prepare(std::string_view sql) const { return SqliteStatement(db_, sql); }

std::string SqliteDb::error() const { return db_ ? sqlite3_errmsg(db_) : "not open"; }

}  // namespace vorn
