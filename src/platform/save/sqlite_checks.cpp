#include "platform/save/sqlite_checks.h"

#include <sqlite3.h>

#include <unistd.h>

#include <system_error>

namespace vorn::save_detail {

namespace fs = std::filesystem;

bool execAll(sqlite3* db, std::string_view sql, std::string& error) {
  char* msg = nullptr;
  std::string text(sql);
  if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &msg) == SQLITE_OK) return true;
  error = msg ? msg : sqlite3_errmsg(db);
  sqlite3_free(msg);
  return false;
}

namespace {

// Only what SQLite itself calls damage moves a file aside; a file out of reach stays put.
Checked byCode(int code, std::string why) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return {FileVerdict::Damaged, std::move(why)};
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return {FileVerdict::Unwritable, std::move(why)};
    default:  // busy, locked, full, failing, out of memory: the device or another process
      return {FileVerdict::Trouble, std::move(why)};
  }
}

Checked byLastError(sqlite3* db, std::string why) { return byCode(sqlite3_extended_errcode(db), std::move(why)); }

// One text per table column: "name type notnull pk", in column order.
std::string columnsOf(sqlite3* db, const std::string& table) {
  std::string out;
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)", -1, &q, nullptr) !=
      SQLITE_OK)
    return out;
  sqlite3_bind_text(q, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(q) == SQLITE_ROW) {
    if (!out.empty()) out += ", ";
    for (int col = 0; col < 4; ++col) {
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(q, col));
      out += std::string(col ? " " : "") + (p ? p : "");
    }
  }
  sqlite3_finalize(q);
  return out;
}

// Each table that `schema` makes has, in `db`, the same columns: a file whose table has other
// columns passes every check but fails every save.
bool sameLayout(sqlite3* db, std::string_view schema, std::string& error) {
  sqlite3* ref = nullptr;
  bool same = true;
  if (sqlite3_open_v2(":memory:", &ref, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK && execAll(ref, schema, error)) {
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(ref, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", -1, &q, nullptr);
    while (same && q && sqlite3_step(q) == SQLITE_ROW) {
      std::string table = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
      std::string want = columnsOf(ref, table), got = columnsOf(db, table);
      if (want != got) {
        error = "its tables do not have the store's layout: " + table + " has (" + got + "), not (" + want + ")";
        same = false;
      }
    }
    sqlite3_finalize(q);
  }
  sqlite3_close_v2(ref);
  return same;
}

Checked checkOpened(sqlite3* db, std::string_view schema) {
  if (sqlite3_db_readonly(db, "main") == 1) return {FileVerdict::Unwritable, "the file is read-only"};
  sqlite3_busy_timeout(db, 2000);
  std::string error;
  if (!execAll(db, kJournalSettings, error)) return byLastError(db, error);
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
    return byLastError(db, sqlite3_errmsg(db));
  int rc = sqlite3_step(check);
  std::string verdict;
  if (rc == SQLITE_ROW) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    verdict = p ? p : "";
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return byLastError(db, std::string("check failed: ") + sqlite3_errmsg(db));
  if (verdict != "ok") return {FileVerdict::Damaged, "check failed: " + verdict};
  if (!execAll(db, schema, error)) {
    // SQLITE_ERROR here is a name the schema wants taken by something else (an index, a view).
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_ERROR)
      return {FileVerdict::Damaged, "its tables do not have the store's layout: " + error};
    return byLastError(db, error);
  }
  if (!sameLayout(db, schema, error)) return {FileVerdict::Damaged, error};
  return {};
}

// "file:" and the path, with every byte that could mean something in a URI escaped.
std::string fileUri(const fs::path& file, const char* query) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file:";
  for (unsigned char ch : file.string()) {
    bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '/' ||
                 ch == '-' || ch == '_' || ch == '.' || ch == '~';
    if (plain) {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      out += hex[ch >> 4];
      out += hex[ch & 15];
    }
  }
  return out + "?" + query;
}

bool quickCheckOk(sqlite3* db) {
  sqlite3_stmt* q = nullptr;
  bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) == "ok";
  sqlite3_finalize(q);
  return ok;
}

// A copy of `src`'s data in a fresh database in memory, or nullptr.
sqlite3* copyToMemory(sqlite3* src, std::string& error) {
  sqlite3* mem = nullptr;
  if (sqlite3_open_v2(":memory:", &mem, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    error = "no memory for a copy";
    sqlite3_close_v2(mem);
    return nullptr;
  }
  sqlite3_backup* b = sqlite3_backup_init(mem, "main", src, "main");
  int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(mem);
  sqlite3_backup_finish(b);
  if (rc == SQLITE_DONE) return mem;
  error = sqlite3_errmsg(src);
  sqlite3_close_v2(mem);
  return nullptr;
}

}  // namespace

Checked openChecked(const fs::path& file, std::string_view schema, sqlite3*& db) {
  db = nullptr;
  std::error_code ec;
  if (fs::is_directory(file, ec)) return {FileVerdict::Damaged, "a folder stands in its place"};
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  Checked c = rc == SQLITE_OK ? checkOpened(db, schema) : byCode(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  if (c.verdict != FileVerdict::Ready) {
    sqlite3_close_v2(db);
    db = nullptr;
  }
  return c;
}

namespace {

// A private copy of `file` and its journal in the temp folder, where SQLite may make what a
// reader needs: the way to the saves of a file in a folder that cannot be written, the last of
// which may still be in the journal. Empty when the copy failed.
fs::path copyAway(const fs::path& file) {
  std::error_code ec;
  fs::path dir = fs::temp_directory_path(ec);
  if (ec) return {};
  for (int n = 0; n < 100; ++n) {
    fs::path d = dir / ("vorn-save-read-" + std::to_string(::getpid()) + "-" + std::to_string(n));
    if (!fs::create_directory(d, ec)) continue;
    fs::path copy = d / file.filename();
    bool ok = fs::copy_file(file, copy, ec);
    fs::path wal = file;
    wal += "-wal";
    fs::path walCopy = copy;
    walCopy += "-wal";
    if (ok && fs::exists(wal, ec)) ok = fs::copy_file(wal, walCopy, ec);
    if (ok) return copy;
    fs::remove_all(d, ec);
    return {};
  }
  return {};
}

// Opens `uri` read-only and copies its data into memory, or nullptr (`error` says why).
sqlite3* readUri(const std::string& uri, std::string& error) {
  sqlite3* src = nullptr;
  sqlite3* mem = nullptr;
  if (sqlite3_open_v2(uri.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
    mem = copyToMemory(src, error);
  else if (error.empty())
    error = src ? sqlite3_errmsg(src) : "cannot open it";
  sqlite3_close_v2(src);
  return mem;
}

}  // namespace

sqlite3* readIntoMemory(const fs::path& file, std::string_view schema, std::string& note) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return nullptr;
  std::string error;
  // A plain read first. A folder that cannot be written keeps SQLite from making the shared
  // memory file a reader of the journal needs: then a copy elsewhere is read, and as a last
  // resort the file alone ("immutable": without what its journal still holds).
  sqlite3* mem = readUri(fileUri(file, "mode=ro"), error);
  if (!mem) {
    fs::path copy = copyAway(file);
    if (!copy.empty()) {
      mem = readUri(fileUri(copy, "mode=ro"), error);
      fs::remove_all(copy.parent_path(), ec);
    }
  }
  if (!mem) {
    mem = readUri(fileUri(file, "immutable=1"), error);
    fs::path wal = file;
    wal += "-wal";
    if (mem && fs::file_size(wal, ec) > 0 && !ec)
      note = "its journal " + wal.string() + " could not be read, so its latest saves may be missing";
  }
  if (!mem) {
    note = error;
    return nullptr;
  }
  // A copy taken while another process was writing may be torn: only a whole one is used.
  bool whole = quickCheckOk(mem);
  if (!whole) error = "what it holds could not be read whole";
  if (!whole || !execAll(mem, schema, error) || !sameLayout(mem, schema, error)) {
    sqlite3_close_v2(mem);
    note = error;
    return nullptr;
  }
  return mem;
}

}  // namespace vorn::save_detail
