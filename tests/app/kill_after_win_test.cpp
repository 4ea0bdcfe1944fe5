// End to end: the balance shown right after an arena is won survives the game being killed
// with SIGKILL at that moment, and the next start shows it again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/run_vorn.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

const std::string kArenaStreet = std::string(VORN_SOURCE_DIR) + "/tests/scenarios/arena_street.json";

// The money counter's text in a state dump.
std::string shownBalance(const nlohmann::json& dump) {
  for (const auto& o : dump["objects"])
    if (o["tag"] == "MoneyUI")
      for (const auto& c : o["components"])
        if (c["type"] == "Text") return c["fields"]["text"];
  return "";
}

// The dump at `path` once it is written whole, or null after `seconds`.
nlohmann::json awaitDump(const fs::path& path, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    std::ifstream in(path);
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_discarded() && j.contains("objects")) return j;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return nullptr;
}

TEST(KillAfterWin, TheBalanceShownAtTheWinIsThereAfterASigkill) {
  fs::path dir = fs::temp_directory_path() / ("vorn_kill_win_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path won = dir / "won.json", script = dir / "win.vs";
  // Clear the first arena, dump the moment it is won, then play on until killed.
  std::ofstream(script) << "frames 2\n"
                           "place-at Player \"Arenas/Place 1\"\n"
                           "frames 3\n"
                           "call Thug/ThugModel AnimationDelegate DeadObject\n"
                           "frames 1\n"
                           "call Thug/ThugModel AnimationDelegate DeadObject\n"
                           "frames 3\n"
                           "expect \"Arenas/Place 1/Arena Duo\" EnemyManager finish == false\n"
                           "dump " + won.string() + "\n"
                           "frames 100000000\n";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string saves = (dir / "saves").string();
    execl(VORN_BINARY, VORN_BINARY, "--headless", "--seed", "3", "--save-dir", saves.c_str(), "--scene",
          kArenaStreet.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  nlohmann::json atWin = awaitDump(won, 60);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_FALSE(atWin.is_null()) << "the win was never dumped";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "ended on its own: " << status;
  std::string shown = shownBalance(atWin);
  ASSERT_GT(std::stoi(shown), 990);
  EXPECT_EQ(atWin["saveStore"]["money"], shown);

  fs::path again = dir / "again.json";
  test::RunResult r = test::runVorn("--headless --frames 2 --save-dir '" + (dir / "saves").string() + "' --scene '" +
                                    kArenaStreet + "' --dump '" + again.string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream in(again);
  nlohmann::json restarted = nlohmann::json::parse(in);
  EXPECT_EQ(shownBalance(restarted), shown);
  EXPECT_EQ(restarted["saveStore"]["money"], shown);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vorn
