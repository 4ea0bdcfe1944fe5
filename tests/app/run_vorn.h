// Runs the real `vorn` binary for end-to-end tests: exit code and standard error.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vorn::test {

struct RunResult {
  int code;
  std::string err;
};

// `env` is prefixed to the command line ("VAR=value ..."); standard output is discarded.
inline RunResult runVorn(const std::string& args, const std::string& env = "") {
  namespace fs = std::filesystem;
  static int serial = 0;
  fs::path err = fs::temp_directory_path() /
                 ("vorn_err_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
  std::string cmd = env + " " + VORN_BINARY + " " + args + " >/dev/null 2>" + err.string();
  int status = std::system(cmd.c_str());
  std::ifstream in(err);
  std::stringstream ss;
  ss << in.rdbuf();
  fs::remove(err);
  return {WEXITSTATUS(status), ss.str()};
}

}  // namespace vorn::test
