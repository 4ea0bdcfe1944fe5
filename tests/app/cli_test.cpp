// End-to-end runs of the real binary: exit codes and the reproducible dump.
#include <gtest/gtest.h>

#include <algorithm>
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

// The process id in the name keeps test processes running at once off each other's files. The
// unnamed stream closes at the end of its statement, so the text is on disk before the path is
// returned. Callers remove the file.
fs::path tempFile(const std::string& name, const std::string& text) {
  fs::path p = fs::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
  std::ofstream(p) << text;
  return p;
}

// Reads in binary so dumps are compared byte for byte. A file that cannot be opened gives an empty
// string.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Cli, ParsesFlagsAndRejectsBadOnes) {
  // The size cases pin both limits: 16384x16 passes, while 16385 and 15 are refused. The pair of
  // 2147483647s checks numbers that each fit an int but whose product would not.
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
    // Unlike main's argv, this array has no null pointer after its last element, so the parser has
    // to stop at the count.
    auto o = vorn::parseArgs(int(c.argv.size()), c.argv.data(), err);
    EXPECT_EQ(o.has_value(), c.ok) << c.argv[1] << " " << err;
    if (!c.ok) {
      EXPECT_FALSE(err.empty());
    }
  }
}

TEST(Cli, ExitCodes) {
  // A save folder of its own keeps the run from reading or changing saves left by other runs.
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

TEST(Cli, RunsAnySceneFileAndStopsOnBadContentWithOneLine) {
  fs::path saveDir = fs::temp_directory_path() / ("vorn_scene_" + std::to_string(::getpid()));
  std::string common = "--headless --save-dir " + saveDir.string();
  fs::path good = tempFile("yard.json", R"({"scene": "Yard", "objects": [
    {"name": "Sun", "euler": [50, 0, 0], "components": [{"type": "Light"}]},
    {"template": "Hero", "name": "Player"}]})");
  // The scene sets no intensity for the light, so the last line checks that the component's
  // default is above zero.
  fs::path script = tempFile("yard.vs", "frames 5\nexpect Player active\nexpect Sun Light intensity > 0\n");
  EXPECT_EQ(runVorn(common + " --scene " + good.string() + " --script " + script.string()).code, 0);
  struct Case {
    std::string text;
    std::string line;  // what the one line of standard error says after the file's name
  } cases[] = {
      {"{\"scene\": \"Yard\", \"objects\": [\n{\"name\": \"Sun\", \"components\": [\n"
       "{\"type\": \"Light\", \"fields\": {\"intensty\": 1}}]}]}",
       ":3: object 'Sun': Light.intensty: no field 'intensty' on Light"},
      {"{\"scene\": \"Yard\", \"objects\": [\n{\"template\": \"Hero\", \"children\": [{\"name\": \"PlayerData/HeroModel\",\n"
       "\"components\": [{\"type\": \"AnimationDelegate\", \"fields\": {\"deadObject\": \"DeadVew\"}}]}]}]}",
       ":3: object 'Player/PlayerData/HeroModel': AnimationDelegate.deadObject: no object 'DeadVew'"},
      {"{\"scene\": \"Yard\", \"objects\": [\n{\"name\": \"Sun\",}]}", ": line 2, column 16: syntax error"},
  };
  for (const Case& c : cases) {
    fs::path bad = tempFile("bad.json", c.text);
    RunResult r = runVorn(common + " --scene " + bad.string());
    EXPECT_EQ(r.code, 1) << c.text;
    // A position of 0 means the message starts the output, with nothing printed ahead of it.
    EXPECT_EQ(r.err.find("vorn: " + bad.string() + c.line), 0u) << r.err;
    // One newline in all means one line of error, with no second message after it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    fs::remove(bad);
  }
  // A scene file that does not exist gives the same code as one with bad content.
  EXPECT_EQ(runVorn(common + " --scene " + (saveDir / "none.json").string()).code, 1);
  for (auto& p : {good, script}) fs::remove(p);
  fs::remove_all(saveDir);
}

TEST(Cli, HelpPrintsTheUsageOfEveryFlagAndExitsZero) {
  // The last entry checks that help still wins when another flag comes before it.
  for (const char* flag : {"--help", "-h", "--headless --help"}) {
    RunResult r = runVorn(flag);
    EXPECT_EQ(r.code, 0) << flag;
    EXPECT_EQ(r.out, vorn::usageText()) << flag;
    EXPECT_TRUE(r.err.empty()) << r.err;
  }
  // Every flag the parser takes is in the usage, and in the README.
  std::ifstream readme(std::string(VORN_SOURCE_DIR) + "/README.md");
  std::stringstream text;
  // If the README cannot be read, the text stays empty and the checks below fail instead of
  // passing unnoticed.
  text << readme.rdbuf();
  for (const char* flag : {"--headless", "--screenshot", "--script", "--frames", "--dump", "--fps", "--seed",
                           "--save-dir", "--scene", "--size", "--help"}) {
    EXPECT_NE(std::string(vorn::usageText()).find(flag), std::string::npos) << flag;
    EXPECT_NE(text.str().find(flag), std::string::npos) << flag << " is not in the README";
  }
  // A bad command line shows the usage too, on standard error, and exits 2.
  RunResult bad = runVorn("--frames");
  // With nothing after --frames the parser has no value to take, which counts as a bad command
  // line and not as a failed run.
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("--frames needs a value"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("usage: vorn"), std::string::npos);
}

TEST(Cli, ARunThatCannotWriteItsDumpSaysSoWithItsOwnExitCode) {
  fs::path saveDir = fs::temp_directory_path() / ("vorn_save_dump_" + std::to_string(::getpid()));
  // The dump's parent folder does not exist, so the two frames run and only the write fails. Code
  // 4 tells this apart from bad content (1), a bad command line (2) and a failed script (3).
  RunResult r = runVorn("--headless --frames 2 --save-dir " + saveDir.string() +
                        " --dump /nonexistent-folder/state.json");
  EXPECT_EQ(r.code, 4);
  EXPECT_NE(r.err.find("the run finished, but cannot write the dump to '/nonexistent-folder/state.json'"),
            std::string::npos)
      << r.err;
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
  // The two files sit on either side of the 65536-byte limit: the long line holds over 1048576
  // bytes and is refused for its length, while the 60000-byte word passes that check and fails as
  // a command.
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
    // Both long inputs are far over 600 bytes, so a message that quoted either one whole would
    // fail here.
    EXPECT_LT(r.err.size(), 600u) << "the message echoes the input at length";
  }
  fs::remove_all(folder);
  fs::remove(longLine);
  fs::remove(longWord);
  fs::remove_all(saveDir);
}

TEST(Cli, SameSeedAndScriptGiveTheSameDump) {
  // Each run gets a fresh save folder; with a shared one, whatever the first run saved could
  // change the second.
  fs::path saveA = fs::temp_directory_path() / ("vorn_sa_" + std::to_string(::getpid()));
  fs::path saveB = fs::temp_directory_path() / ("vorn_sb_" + std::to_string(::getpid()));
  fs::path script = tempFile("det.script", "frames 30\nseconds 1\n");
  fs::path a = fs::temp_directory_path() / (std::to_string(::getpid()) + "_a.json");
  fs::path b = fs::temp_directory_path() / (std::to_string(::getpid()) + "_b.json");
  for (auto [out, save] : {std::pair{a, saveA}, std::pair{b, saveB}})
    ASSERT_EQ(runVorn("--headless --seed 5 --save-dir " + save.string() + " --script " + script.string() +
                      " --dump " + out.string()).code, 0);
  std::string da = slurp(a);
  // Without this check, two missing dumps would both read as empty and compare equal.
  EXPECT_FALSE(da.empty());
  EXPECT_EQ(da, slurp(b));
  for (auto& p : {script, a, b}) fs::remove(p);
  fs::remove_all(saveA);
  fs::remove_all(saveB);
}

}  // namespace
