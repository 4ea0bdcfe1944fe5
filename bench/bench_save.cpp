// One save through the save store against a bare SQLite insert-or-replace committed with WAL and
// synchronous NORMAL, on the same disk in the same run. Both write the log once per save and sync
// only at checkpoints, so the target is a store overhead of at most 20 %.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/save/save_store.h"

namespace {

namespace fs = std::filesystem;

fs::path freshDir(const char* what) {
  fs::path p = fs::temp_directory_path() / ("vorn-bench-save-" + std::to_string(getpid()) + "-" + what);
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// The baseline: what any program saving with SQLite in the store's mode must at least do, on a
// table of the same shape as the store's, so the difference is the store's own work.
class BareSqlite {
 public:
  explicit BareSqlite(const fs::path& dir) {
    sqlite3_open((dir / "bare.db").c_str(), &db_);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=10000;"
                 "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", -1, &put_, nullptr);
  }
  ~BareSqlite() {
    sqlite3_finalize(put_);
    sqlite3_close(db_);
  }
  bool save(const std::string& key, const std::string& value) {
    sqlite3_reset(put_);
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(put_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return sqlite3_step(put_) == SQLITE_DONE;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
};

std::string keyFor(int64_t i) { return "Skin_" + std::to_string(i % 16); }

void BM_BareSqliteInsertOrReplace(benchmark::State& state) {
  fs::path dir = freshDir("bare");
  {
    BareSqlite bare(dir);
    int64_t i = 0;
    for (auto _ : state) {
      benchmark::DoNotOptimize(bare.save(keyFor(i), std::to_string(i)));
      ++i;
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_BareSqliteInsertOrReplace)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_SaveStoreSaveText(benchmark::State& state) {
  vorn::Log::setEcho(false);
  fs::path dir = freshDir("store");
  {
    vorn::SaveStore store;
    store.open(dir);
    int64_t i = 0;
    for (auto _ : state) {
      benchmark::DoNotOptimize(store.saveText(keyFor(i), std::to_string(i)));
      ++i;
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveStoreSaveText)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Both, alternating within each iteration so disk noise hits them alike; `ratio` is store time
// over bare time, the figure the target is about.
void BM_StoreOverBare(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  vorn::Log::setEcho(false);
  fs::path dir = freshDir("both");
  {
    BareSqlite bare(dir);
    vorn::SaveStore store;
    store.open(dir);
    Clock::duration bareTime{}, storeTime{};
    int64_t i = 0;
    for (auto _ : state) {
      std::string key = keyFor(i), value = std::to_string(i++);
      auto t0 = Clock::now();
      benchmark::DoNotOptimize(bare.save(key, value));
      auto t1 = Clock::now();
      benchmark::DoNotOptimize(store.saveText(key, value));
      auto t2 = Clock::now();
      bareTime += t1 - t0;
      storeTime += t2 - t1;
    }
    auto us = [&](Clock::duration d) {
      return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["bare_us"] = us(bareTime);
    state.counters["store_us"] = us(storeTime);
    state.counters["ratio"] = us(storeTime) / us(bareTime);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StoreOverBare)->Unit(benchmark::kMicrosecond)->MinTime(4.0);

}  // namespace

BENCHMARK_MAIN();
