/*
 * Keeps keyed text and boolean values in one SQLite table, each row tagged with its kind so that a
 * value comes back as the type it was saved as. Reads and writes first make sure a database is
 * open, then run statements prepared once per connection. The connection and its statements are
 * opened and closed together, so an open database means the statements can be used. Flushing and
 * checkpointing leave a closed store closed.
 */
#include "platform/save/save_store.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// kind: 0 text, 1 boolean (value "1" / "0"). Keys compare byte for byte.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS save_keys (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " value TEXT NOT NULL) WITHOUT ROWID;";
// These numbers are stored in the rows: renumbering them would make existing saves read back as
// the other kind.
constexpr int kText = 0;
constexpr int kBool = 1;

// Any kind but kBool comes back as text, and a boolean row holding anything but "1" reads as
// false.
SaveValue decode(int64_t kind, std::string value) {
  if (kind == kBool) return value == "1";
  return value;
}

}  // namespace

// Preparing needs save_keys to exist, so this is built only after the database was opened with
// kSchema. Readers fetch columns by position, so the order in each SELECT matters.
struct SaveStore::Statements {
  SqliteStatement has, put, get, all;
  explicit Statements(const SqliteDb& db)
      : has(db.prepare("SELECT 1 FROM save_keys WHERE key = ?1")),
        put(db.prepare("INSERT OR REPLACE INTO save_keys (key, kind, value) VALUES (?1, ?2, ?3)")),
        get(db.prepare("SELECT kind, value FROM save_keys WHERE key = ?1")),
        all(db.prepare("SELECT key, kind, value FROM save_keys ORDER BY key")) {}
};

// Defined here, where Statements is complete, as the unique_ptr to it needs for its deletion.
SaveStore::SaveStore() = default;
SaveStore::~SaveStore() { close(); }

SaveStore& SaveStore::get(World& world) {
  if (SaveStore* s = world.service<SaveStore>()) return *s;
  auto store = std::make_shared<SaveStore>();
  store->memoryByDefault_ = true;
  return world.addService(std::move(store));
}

fs::path SaveStore::defaultDir() {
  // A relative XDG_DATA_HOME is invalid and is ignored, as the XDG base directory rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty value is not absolute either, so it falls through to HOME.
  if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "vorn";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "vorn";
  return fs::path("vorn-data");
}

void SaveStore::open(const fs::path& dir) {
  close();
  db_.open(dir / kFileName, kSchema);
  st_ = std::make_unique<Statements>(db_);
}

void SaveStore::openInMemory() {
  close();
  db_.openMemory(kSchema);
  st_ = std::make_unique<Statements>(db_);
}

void SaveStore::close() {
  st_.reset();  // statements go before their connection
  db_.close();
}

void SaveStore::ensureOpen() {
  if (db_.isOpen()) return;
  if (memoryByDefault_)
    openInMemory();
  else
    open(defaultDir());
}

SqliteDb& SaveStore::database() {
  ensureOpen();
  return db_;
}

// The answer is taken before the second start(), which ends the read: in SQLite a SELECT left
// midway holds its read transaction and can keep a checkpoint from finishing.
bool SaveStore::hasKey(std::string_view key) {
  ensureOpen();
  bool found = st_->has.start().bind(1, key).step();
  st_->has.start();
  return found;
}

// The watcher hears of a save even when the write then fails. The key is the primary key, so a
// save replaces the old row, its kind included.
bool SaveStore::save(std::string_view key, int kind, std::string_view value) {
  ensureOpen();
  if (watcher_) watcher_(key, decode(kind, std::string(value)));
  // A lone statement in autocommit mode is its own transaction, committed to the log before step
  // returns; with synchronous NORMAL the disk is synced at checkpoints, not here.
  if (st_->put.start().bind(1, key).bind(2, int64_t{kind}).bind(3, value).run()) return true;
  Log::write("Save store: could not save \"" + std::string(key) + "\": " + db_.error());
  return false;
}

bool SaveStore::saveText(std::string_view key, std::string_view value) { return save(key, kText, value); }

bool SaveStore::saveBool(std::string_view key, bool value) { return save(key, kBool, value ? "1" : "0"); }

std::optional<SaveValue> SaveStore::load(std::string_view key) {
  ensureOpen();
  std::optional<SaveValue> out;
  if (st_->get.start().bind(1, key).step()) out = decode(st_->get.columnInt(0), st_->get.columnText(1));
  st_->get.start();
  return out;
}

std::optional<std::string> SaveStore::loadText(std::string_view key) {
  auto v = load(key);
  // Kinds are not converted: after saveBool("a", true), loadText("a") is empty, not "1".
  if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
  return std::nullopt;
}

std::optional<bool> SaveStore::loadBool(std::string_view key) {
  auto v = load(key);
  if (v && std::holds_alternative<bool>(*v)) return std::get<bool>(*v);
  return std::nullopt;
}

bool SaveStore::flush() {
  if (!db_.isOpen()) return true;  // nothing saved yet this run
  if (db_.inMemory()) {
    if (db_.file().empty()) return true;  // kept in memory by design, no file asked for
    Log::once("save-store-memory-only", "Save store: " + db_.file().string() +
                                            " could not be used; this run's saves are in memory only");
    return false;
  }
  if (db_.checkpoint()) return true;
  Log::write("Save store: could not write the log through to " + db_.file().string() + ": " + db_.error());
  return false;
}

// A scene load before the first use of the store therefore creates no file.
void SaveStore::checkpoint() {
  if (db_.isOpen() && !db_.inMemory()) db_.checkpoint();
}

void SaveStore::releaseMemory() { db_.releaseMemory(); }

std::vector<std::pair<std::string, SaveValue>> SaveStore::entries() {
  ensureOpen();
  std::vector<std::pair<std::string, SaveValue>> out;
  auto& all = st_->all.start();
  while (all.step()) out.emplace_back(all.columnText(0), decode(all.columnInt(1), all.columnText(2)));
  all.start();
  return out;
}

namespace save {

// The callbacks hold a plain reference to the store, so the service has to stay in the world for
// as long as they can run.
void install(World& world, const fs::path& dir) {
  if (!world.service<SaveStore>()) world.addService(std::make_shared<SaveStore>());
  SaveStore& store = *world.service<SaveStore>();
  if (!dir.empty()) store.open(dir);
  world.onStage(Stage::SceneLoad, 0, [&store](World&) { store.checkpoint(); });
  world.addDumpSection("saveStore", [&store](nlohmann::json& out) {
    out = nlohmann::json::object();
    // Each value keeps its type in the dump: the text "1" becomes a JSON string, a saved true a
    // JSON boolean. Asking for the entries opens the store if nothing has yet.
    for (auto& entry : store.entries())
      std::visit([&out, &key = entry.first](const auto& v) { out[key] = v; }, entry.second);
  });
}

}  // namespace save

}  // namespace vorn
