// A store process killed with SIGKILL in the middle of its saves loses nothing that a save had
// returned from.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "platform/core/log.h"
#include "platform/save/save_store.h"
#include "platform/save/temp_dir.h"

namespace vorn {
namespace {

std::string keyOf(int round, int32_t i) { return "round" + std::to_string(round) + "/key'" + std::to_string(i); }
std::string valueOf(int32_t i) { return "value \"" + std::to_string(i) + "\""; }

// The child: saves forever, and after each save that returned true tells the parent its number.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& dir, int round, int fd) {
  Log::setEcho(false);
  SaveStore store;
  store.open(dir);
  for (int32_t i = 0;; ++i) {
    bool ok = i % 3 == 2 ? store.saveBool(keyOf(round, i), true) : store.saveText(keyOf(round, i), valueOf(i));
    ok = ok && store.saveText("money", std::to_string(i));
    if (!ok || write(fd, &i, sizeof i) != sizeof i) _exit(2);
  }
}

// Reads the numbers the child reported: `until` of them, then kills it and drains the rest.
std::vector<int32_t> reportsUntilKill(pid_t child, int fd, size_t until) {
  std::vector<int32_t> got;
  std::string buf;
  bool killed = false;
  char chunk[256];
  while (true) {
    if (!killed && got.size() >= until) {
      kill(child, SIGKILL);
      killed = true;
    }
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) break;
    buf.append(chunk, static_cast<size_t>(n));
    while (buf.size() >= sizeof(int32_t)) {
      int32_t v;
      std::memcpy(&v, buf.data(), sizeof v);
      got.push_back(v);
      buf.erase(0, sizeof v);
    }
  }
  if (!killed) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;
  return got;
}

TEST(SaveStoreKill, SigkillLosesNoSaveThatReturned) {
  vorn::testing::TempDir dir;
  std::mt19937 rng(12345);
  std::vector<std::vector<int32_t>> rounds;
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      saveUntilKilled(dir.path(), round, fds[1]);
    }
    close(fds[1]);
    size_t until = std::uniform_int_distribution<size_t>(5, 120)(rng);
    rounds.push_back(reportsUntilKill(child, fds[0], until));
    close(fds[0]);
    ASSERT_GE(rounds.back().size(), until);

    // Every round so far, reopened after the kill: each reported save is there.
    SaveStore store;
    store.open(dir.path());
    EXPECT_TRUE(store.database().lastBackup().empty()) << "the killed store's file was judged damaged";
    for (int r = 0; r <= round; ++r) {
      for (int32_t i : rounds[r]) {
        if (i % 3 == 2) {
          ASSERT_EQ(store.loadBool(keyOf(r, i)), true) << keyOf(r, i);
        } else {
          ASSERT_EQ(store.loadText(keyOf(r, i)), valueOf(i)) << keyOf(r, i);
        }
      }
    }
    // The last reported balance, or the one saved just before the kill cut the report short.
    int32_t last = rounds.back().back();
    auto money = std::stoi(store.loadText("money").value_or("-1"));
    EXPECT_TRUE(money == last || money == last + 1) << money << " vs " << last;
  }
}

}  // namespace
}  // namespace vorn
