// The real game, killed with SIGKILL at random moments of a session that earns and spends
// money, over and over on one save folder. The session (session.vs) starts `trace-saves`, so
// the game writes each key and value to standard error just before it saves it. After every
// kill the store file is opened with SQLite, and:
//   - PRAGMA integrity_check says "ok", and the file was never moved aside;
//   - every save the game began before its last one had returned (saves run one after the
//     other), so the store holds exactly what the traced saves made of the state before the
//     round, the last save applied or not;
//   - so the balance is one the game showed (and saved) before the kill, never an older one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace vorn {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The sanitizer build starts the game some fifteen times slower: fewer rounds there, where the
// point is what the sanitizers see, not the count of kills.
#ifndef VORN_SAVE_KILL_ROUNDS
#define VORN_SAVE_KILL_ROUNDS 220
#endif
constexpr int kRounds = VORN_SAVE_KILL_ROUNDS;
constexpr int kKillsAtLeast = kRounds * 10 / 11;
constexpr const char* kBalanceKey = "money";

// Key -> value as the store holds it: "t:<text>" or "b:1" / "b:0".
using State = std::map<std::string, std::string>;
using Save = std::pair<std::string, std::string>;

std::string encoded(const nlohmann::json& v) {
  if (v.is_boolean()) return v.get<bool>() ? "b:1" : "b:0";
  return "t:" + (v.is_string() ? v.get<std::string>() : v.dump());
}

// The file after a kill, opened as the game's next start would open it: its check's verdict
// and what it holds.
struct Reopened {
  std::string integrity;
  State state;
};

Reopened reopen(const fs::path& file) {
  Reopened out;
  // A kill before the store made its file leaves none: nothing saved, nothing to check.
  if (!fs::exists(file)) {
    out.integrity = "ok";
    return out;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    out.integrity = "cannot open: " + std::string(sqlite3_errmsg(db));
    sqlite3_close(db);
    return out;
  }
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr);
  while (q && sqlite3_step(q) == SQLITE_ROW)
    out.integrity += std::string(out.integrity.empty() ? "" : "; ") + reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
  sqlite3_finalize(q);
  // A kill before the store made its table leaves a file without one: an empty store.
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM save_keys", -1, &q, nullptr) == SQLITE_OK) {
    while (sqlite3_step(q) == SQLITE_ROW) {
      std::string key = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
      std::string value = reinterpret_cast<const char*>(sqlite3_column_text(q, 2));
      out.state[key] = sqlite3_column_int(q, 1) == 1 ? "b:" + value : "t:" + value;
    }
  }
  sqlite3_finalize(q);
  sqlite3_close(db);
  return out;
}

// One run of the game: the saves it traced, in order, and whether it died of the kill.
struct Round {
  std::vector<Save> saves;
  bool killed = false;
  std::string odd;  // trace lines that did not parse, or other surprises
};

// How a round picks its moment: a random time after the start (which may fall while the
// store opens and recovers), or a random moment just after a random save began.
struct Moment {
  bool afterSaves;
  std::chrono::microseconds delay;
  size_t saves;
};

Round play(const fs::path& saveDir, const Moment& when) {
  Round round;
  int fds[2];
  if (pipe(fds) != 0) return round;
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    dup2(fds[1], STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    std::string dir = saveDir.string();
    execl(VORN_BINARY, VORN_BINARY, "--headless", "--seed", "1", "--save-dir", dir.c_str(), "--scene",
          VORN_SAVE_KILL_SCENE, "--script", VORN_SAVE_KILL_SESSION, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  const auto start = Clock::now();
  std::string pending;
  bool sent = false;
  auto takeLines = [&] {
    for (size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
      std::string line = pending.substr(0, nl);
      if (line.rfind("save-trace ", 0) != 0) {
        round.odd += line + "\n";
        continue;
      }
      auto j = nlohmann::json::parse(line.substr(11), nullptr, false);
      if (j.is_discarded() || !j.contains("key")) {
        round.odd += "bad trace: " + line + "\n";
        continue;
      }
      round.saves.emplace_back(j["key"].get<std::string>(), encoded(j["value"]));
    }
  };
  auto killNow = [&] {
    if (!sent) kill(child, SIGKILL);
    sent = true;
  };
  char buf[4096];
  while (true) {
    if (!sent) {
      auto now = Clock::now();
      if (!when.afterSaves && now - start >= when.delay) killNow();
      if (now - start > std::chrono::seconds(60)) {
        round.odd += "the session outlived a minute\n";
        killNow();
      }
    }
    pollfd p{fds[0], POLLIN, 0};
    int ready = poll(&p, 1, sent ? 1000 : 1);
    if (ready < 0) break;
    if (ready == 0) continue;
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;  // every writer is gone: the child is dead (or closed its stderr)
    pending.append(buf, static_cast<size_t>(n));
    takeLines();
    if (!sent && when.afterSaves && round.saves.size() >= when.saves) {
      std::this_thread::sleep_for(when.delay);
      killNow();
    }
  }
  close(fds[0]);
  killNow();
  int status = 0;
  waitpid(child, &status, 0);
  round.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!round.killed) round.odd += "the game ended on its own: status " + std::to_string(status) + "\n";
  return round;
}

State applied(State s, const std::vector<Save>& saves, size_t count) {
  for (size_t i = 0; i < count; ++i) s[saves[i].first] = saves[i].second;
  return s;
}

std::string shown(const State& s) {
  std::string out;
  for (const auto& [k, v] : s) out += k + "=" + v + " ";
  return out;
}

TEST(SaveKill, KillsAtRandomMomentsLoseNoSaveAndNeverShowAnUnshownBalance) {
  fs::path dir = fs::temp_directory_path() / ("vorn_save_kill_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path file = dir / "vorn.db";
  std::mt19937 rng(20260117);
  State before;
  int kills = 0, failedChecks = 0, unshownBalances = 0, lostSaves = 0;
  size_t savesSeen = 0;
  for (int r = 0; r < kRounds; ++r) {
    Moment when{r % 2 == 1, {}, 0};
    if (when.afterSaves) {
      when.saves = std::uniform_int_distribution<size_t>(1, 200)(rng);
      when.delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(rng));
    } else {
      when.delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 100000)(rng));
    }
    Round round = play(dir, when);
    EXPECT_EQ(round.odd, "") << "round " << r;
    kills += round.killed;
    savesSeen += round.saves.size();

    Reopened after = reopen(file);
    if (after.integrity != "ok") {
      ++failedChecks;
      ADD_FAILURE() << "round " << r << ": integrity_check: " << after.integrity;
    }
    // What the store may hold: every save but the last surely made, the last one maybe.
    const size_t n = round.saves.size();
    State sure = applied(before, round.saves, n == 0 ? 0 : n - 1);
    State maybe = applied(before, round.saves, n);
    if (after.state != sure && after.state != maybe) {
      ++lostSaves;
      ADD_FAILURE() << "round " << r << " (" << n << " saves traced): the store holds " << shown(after.state)
                    << "\nexpected " << shown(sure) << "\nor " << shown(maybe);
    }
    std::set<std::string> balances;
    if (before.count(kBalanceKey)) balances.insert(before.at(kBalanceKey));
    for (const Save& s : round.saves)
      if (s.first == kBalanceKey) balances.insert(s.second);
    if (after.state.count(kBalanceKey) && !balances.count(after.state.at(kBalanceKey))) {
      ++unshownBalances;
      ADD_FAILURE() << "round " << r << ": the balance " << after.state.at(kBalanceKey) << " was never shown";
    }
    for (auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos)
          << "round " << r << ": the game moved its file aside: " << e.path();
    before = after.state;
    if (HasFailure() && r > 3) break;  // one fault repeats; keep the report short
  }
  EXPECT_GE(kills, kKillsAtLeast);
  EXPECT_EQ(failedChecks, 0);
  EXPECT_EQ(unshownBalances, 0);
  EXPECT_EQ(lostSaves, 0);
  // The kills fell among the saves, not only before the first.
  EXPECT_GT(savesSeen, static_cast<size_t>(kRounds) * 20);
  EXPECT_TRUE(before.count(kBalanceKey)) << "no balance was ever saved";
  RecordProperty("kills", kills);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vorn
