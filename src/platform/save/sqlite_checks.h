// Private to the save module.
// What the store asks of a database file before it trusts it, and how it reads one it cannot
// write: each answers, for a file it turns down, why (for the log) and whether the file itself
// is damaged (and may be moved aside) or only out of reach (and must be left alone).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace vorn::save_detail {

// How an attempt to use a file ended.
enum class FileVerdict {
  Ready,       // open, checked, in WAL mode with the schema in place
  Damaged,     // not a database, corrupt, failing its check, or tables of another layout
  Unwritable,  // healthy as far as can be told, but it cannot be written (permissions, read-only)
  Trouble,     // the device or another process is in the way (full, failing, busy, no memory)
};

struct Checked {
  FileVerdict verdict = FileVerdict::Ready;
  std::string why;  // for the log, when not Ready
};

// WAL with synchronous NORMAL: a commit is written to the log and never waits on the disk. The
// owner checkpoints where a wait does not show; SQLite's own checkpoint, which syncs in the
// frame of the commit that crosses it, comes only after ten thousand pages (40 MB) of log, a
// bound for a run that saves without pause and never reaches such a moment.
inline constexpr const char* kJournalSettings =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=10000;";

// Opens `file` for reading and writing (creating it) into `db`, sets kJournalSettings, runs
// `schema` and checks the file. `db` is left open only when the answer is Ready.
Checked openChecked(const std::filesystem::path& file, std::string_view schema, sqlite3*& db);

// Reads what `file` holds into a new database in memory (with `schema` in place) without
// writing the file, its journal or its folder. Nullptr when nothing could be read; `note`
// then says why, else anything the reader missed.
sqlite3* readIntoMemory(const std::filesystem::path& file, std::string_view schema, std::string& note);

// Runs statements that need no parameters (pragmas, schema); false with the message on error.
bool execAll(sqlite3* db, std::string_view sql, std::string& error);

}  // namespace vorn::save_detail
