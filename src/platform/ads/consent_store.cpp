/*
 * Keeps each consent answer as one row of a small SQLite table, which is created if needed before
 * every read and write.
 */
#include "platform/ads/consent_store.h"

#include "platform/core/log.h"
#include "platform/save/save_store.h"

namespace vorn {

namespace {

constexpr const char* kTable =
    "CREATE TABLE IF NOT EXISTS ads_consent (name TEXT PRIMARY KEY NOT NULL, accepted INTEGER NOT NULL)"
    " WITHOUT ROWID";

// The table is made on first use: the store's file may be opened (or reopened) at any time.
SqliteStatement prepared(SaveStore& store, std::string_view sql) {
  SqliteDb& db = store.database();
  db.prepare(kTable).run();
  return db.prepare(sql);
}

}  // namespace

std::optional<bool> ConsentStore::load(std::string_view which) {
  SqliteStatement q = prepared(store_, "SELECT accepted FROM ads_consent WHERE name = ?1");
  // No row gives an empty result, which callers must keep apart from false: empty means not
  // answered, false means refused.
  if (q.start().bind(1, which).step()) return q.columnInt(0) != 0;
  return std::nullopt;
}

bool ConsentStore::save(std::string_view which, bool accepted) {
  // The name is the primary key, so a changed answer replaces the old row.
  SqliteStatement put = prepared(store_, "INSERT OR REPLACE INTO ads_consent (name, accepted) VALUES (?1, ?2)");
  if (put.start().bind(1, which).bind(2, int64_t{accepted ? 1 : 0}).run()) return true;
  Log::write("Ads: could not store the " + std::string(which) + " consent answer: " + store_.database().error());
  return false;
}

}  // namespace vorn
