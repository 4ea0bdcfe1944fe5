// A healthy save file that cannot be written (its permissions, a read-only folder) is never
// moved aside: the game runs with the saves it holds, one line says saves cannot be kept, and
// the file stays exactly as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "platform/save/save_store.h"
#include "platform/save/temp_dir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs `check` in a child process as an ordinary user (root passes every permission check),
// and returns what it reported: empty when every expectation held.
std::string asPlayer(const std::function<std::string()>& check) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
    std::string report = check();
    ssize_t n = write(fds[1], report.data(), report.size());
    _exit(n == static_cast<ssize_t>(report.size()) ? 0 : 4);
  }
  close(fds[1]);
  std::string report;
  char buf[512];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child ended with " + std::to_string(status) + ")";
  return report;
}

struct Case {
  const char* name;
  mode_t folderMode, fileMode;
  bool readable;  // whether the saves can be read at all
};

TEST(SaveStoreUnwritable, AHealthyFileIsReadAndLeftAsItIs) {
  Log::setEcho(false);
  const Case cases[] = {
      {"a read-only file", 0755, 0444, true},
      {"a folder that cannot be written", 0555, 0644, true},
      {"a read-only file in a read-only folder", 0555, 0444, true},
      {"a file nobody may read", 0755, 0000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vorn::testing::TempDir tmp;
    fs::path dir = tmp.path() / "saves";
    fs::path file = dir / SaveStore::kFileName;
    {
      SaveStore store;
      store.open(dir);
      ASSERT_TRUE(store.saveText("money", "900"));
      ASSERT_TRUE(store.saveBool("Skin_Red", true));
    }
    const std::string before = bytesOf(file);
    ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody) == 0 || geteuid() != 0, true);
    ASSERT_EQ(chown(file.c_str(), kNobody, kNobody) == 0 || geteuid() != 0, true);
    chmod(file.c_str(), c.fileMode);
    chmod(dir.c_str(), c.folderMode);

    std::string report = asPlayer([&] {
      std::string r;
      Log::clear();
      SaveStore store;
      store.open(dir);
      auto say = [&r](bool ok, const std::string& what) {
        if (!ok) r += what + "; ";
      };
      say(store.database().lastBackup().empty(), "it was moved aside");
      say(store.database().inMemory(), "it claims it can save to the file");
      if (c.readable) {
        say(store.loadText("money") == "900", "the money is gone");
        say(store.loadBool("Skin_Red") == true, "the skin is gone");
      } else {
        say(!store.hasKey("money"), "it read a file it may not read");
      }
      say(Log::lines().size() == 1, std::to_string(Log::lines().size()) + " log lines");
      for (const auto& line : Log::lines())
        say(line.find("saves cannot be kept") != std::string::npos && line.find("left as it is") != std::string::npos,
            "the line says: " + line);
      // The run goes on: this run's saves work, in memory.
      say(store.saveText("money", "950") && store.loadText("money") == "950", "a save in the run failed");
      say(Log::lines().size() == 1, "saving logged again");
      return r;
    });
    EXPECT_EQ(report, "");

    chmod(dir.c_str(), 0755);
    chmod(file.c_str(), 0644);
    EXPECT_EQ(bytesOf(file), before) << "the file was changed";
    for (auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    SaveStore again;
    again.open(dir);
    EXPECT_EQ(again.loadText("money"), "900");
  }
}

TEST(SaveStoreUnwritable, SavesStillInTheJournalAreReadFromAReadOnlyFolder) {
  Log::setEcho(false);
  vorn::testing::TempDir tmp;
  fs::path dir = tmp.path() / "saves";
  fs::create_directories(dir);
  // A run killed after its last save leaves that save in the journal ("-wal"): copy the files
  // while a store still has them open, as the kill would have left them.
  {
    SaveStore store;
    store.open(tmp.path() / "live");
    ASSERT_TRUE(store.saveText("money", "100"));
    ASSERT_TRUE(store.saveText("money", "4321"));
    for (const char* name : {"vorn.db", "vorn.db-wal"})
      fs::copy_file(tmp.path() / "live" / name, dir / name);
  }
  ASSERT_GT(fs::file_size(dir / "vorn.db-wal"), 0u);
  ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody) == 0 || geteuid() != 0, true);
  chmod(dir.c_str(), 0555);
  std::string report = asPlayer([&] {
    Log::clear();
    SaveStore store;
    store.open(dir);
    auto money = store.loadText("money");
    return money == "4321" ? std::string() : "read " + money.value_or("nothing");
  });
  chmod(dir.c_str(), 0755);
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace vorn
