// Runs the real `vorn` binary for end-to-end tests: exit code, standard error and output.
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
  std::string out;
};

// `env` is prefixed to the command line ("VAR=value ...").
inline RunResult runVorn(const std::string& args, const std::string& env = "") {
  namespace fs = std::filesystem;
  static int serial = 0;
  auto temp = [](const char* what) {
    return fs::temp_directory_path() /
           ("vorn_" + std::string(what) + "_" + std::to_string(::getpid()) + "_" + std::to_string(serial));
  };
  ++serial;
  fs::path err = temp("err"), out = temp("out");
  std::string cmd = env + " " + VORN_BINARY + " " + args + " >" + out.string() + " 2>" + err.string();
  int status = std::system(cmd.c_str());
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  RunResult r{WEXITSTATUS(status), slurp(err), slurp(out)};
  fs::remove(err);
  fs::remove(out);
  return r;
}

}  // namespace vorn::test
