// End-to-end runs of the real binary: exit codes and the reproducible dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app_options.h"
#include "run_vorn.h"

namespace {
namespace fs = std::filesystem;

using vorn::test::RunResult;
using vorn::test::runVorn;

fs::path tempFile(const std::string& name, const std::string& text) {
  fs::path p = fs::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
  std::ofstream(p) << text;
  return p;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Cli, ParsesFlagsAndRejectsBadOnes) {
  struct Case {
    std::vector<const char*> argv;
    bool ok;
  } cases[] = {
      {{"vorn", "--headless", "--frames", "10", "--fps", "30", "--seed", "7"}, true},
      {{"vorn", "--screenshot", "a.png", "--frames", "3"}, true},
      {{"vorn", "--frames", "-1"}, false},
      {{"vorn", "--fps", "0"}, false},
      {{"vorn", "--script"}, false},
      {{"vorn", "--what"}, false},
      {{"vorn", "--headless", "--screenshot", "x.png"}, false},
      {{"vorn", "--size", "16384x16"}, true},
      {{"vorn", "--size", "16385x720"}, false},
      {{"vorn", "--size", "1280x100000"}, false},
      {{"vorn", "--size", "2147483647x2147483647"}, false},
      {{"vorn", "--size", "15x720"}, false},
  };
  for (auto& c : cases) {
    std::string err;
    auto o = vorn::parseArgs(int(c.argv.size()), c.argv.data(), err);
    EXPECT_EQ(o.has_value(), c.ok) << c.argv[1] << " " << err;
    if (!c.ok) {
      EXPECT_FALSE(err.empty());
    }
  }
}

TEST(Cli, ExitCodes) {
  fs::path saveDir = fs::temp_directory_path() / ("vorn_save_" + std::to_string(::getpid()));
  std::string common = " --save-dir " + saveDir.string();
  EXPECT_EQ(runVorn("--nonsense").code, 2);
  fs::path bad = tempFile("bad.script", "frames 1\nexpect Nobody active\n");
  RunResult r = runVorn("--headless" + common + " --script " + bad.string());
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  EXPECT_EQ(runVorn("--headless" + common + " --frames 5").code, 0);
  fs::remove(bad);
  fs::remove_all(saveDir);
}

TEST(Cli, ScriptsThatCannotBeRunStopWithOneShortMessage) {
  fs::path saveDir = fs::temp_directory_path() / ("vorn_save_bad_" + std::to_string(::getpid()));
  fs::path folder = fs::temp_directory_path() / ("vorn_script_folder_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // One line of a megabyte: refused at 64 KiB, and not echoed back.
  fs::path longLine = tempFile("long.vs", "frames 1\nset Player Walker " + std::string(1 << 20, 'x') + "\n");
  // An unknown command of 60 KiB: allowed in length, quoted only in part.
  fs::path longWord = tempFile("word.vs", std::string(60000, 'w') + "\n");
  struct Case {
    fs::path script;
    const char* says;
  } cases[] = {
      {folder, "it is a folder"},
      {longLine, "line 2: longer than 65536 bytes"},
      {longWord, "line 1: unknown command 'www"},
  };
  for (const Case& c : cases) {
    RunResult r = runVorn("--headless --save-dir " + saveDir.string() + " --script " + c.script.string());
    EXPECT_EQ(r.code, 3) << c.script;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 300);
    EXPECT_LT(r.err.size(), 600u) << "the message echoes the input at length";
  }
  fs::remove_all(folder);
  fs::remove(longLine);
  fs::remove(longWord);
  fs::remove_all(saveDir);
}

TEST(Cli, SameSeedAndScriptGiveTheSameDump) {
  fs::path saveA = fs::temp_directory_path() / ("vorn_sa_" + std::to_string(::getpid()));
  fs::path saveB = fs::temp_directory_path() / ("vorn_sb_" + std::to_string(::getpid()));
  fs::path script = tempFile("det.script", "frames 30\nseconds 1\n");
  fs::path a = fs::temp_directory_path() / (std::to_string(::getpid()) + "_a.json");
  fs::path b = fs::temp_directory_path() / (std::to_string(::getpid()) + "_b.json");
  for (auto [out, save] : {std::pair{a, saveA}, std::pair{b, saveB}})
    ASSERT_EQ(runVorn("--headless --seed 5 --save-dir " + save.string() + " --script " + script.string() +
                      " --dump " + out.string()).code, 0);
  std::string da = slurp(a);
  EXPECT_FALSE(da.empty());
  EXPECT_EQ(da, slurp(b));
  for (auto& p : {script, a, b}) fs::remove(p);
  fs::remove_all(saveA);
  fs::remove_all(saveB);
}

}  // namespace
