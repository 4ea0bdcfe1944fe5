// From process start to the main menu's first frame, in the window build: the real `vorn`
// binary is started on a fresh save folder (a first launch: the consent panel over the menu), or
// on the one the start before left, and timed until it says its first frame is on screen, then
// closed. Run under a display
// (xvfb-run) or with SDL_VIDEODRIVER=offscreen, as the window build needs one. `--vorn=PATH`
// times another build of the binary (an older one, to compare) that prints the same line.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

std::string& binaryPath() {
  static std::string path = VORN_BINARY;
  return path;
}

// Starts the binary with its output on a pipe; the seconds until it prints `line`, or a
// negative number if it ended first.
double secondsUntil(const std::string& line, const std::string& saveDir) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string binary = binaryPath();
  std::string dirArg = saveDir;
  char* argv[] = {binary.data(), const_cast<char*>("--save-dir"), dirArg.data(), nullptr};
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return -1;
  }
  FILE* in = fdopen(out[0], "r");
  char buf[512];
  double seconds = -1;
  while (std::fgets(buf, sizeof buf, in)) {
    if (std::strstr(buf, line.c_str())) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
  }
  kill(pid, SIGTERM);  // a window close
  std::fclose(in);
  int status = 0;
  waitpid(pid, &status, 0);
  return seconds;
}

// `kept` 0: every start a first launch, on an empty save folder; 1: a later start, the save
// folder (and the shader programs the game keeps there) left from the start before.
void BM_StartToMenuFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path saves = fs::temp_directory_path() / ("vorn_bench_startup_" + std::to_string(getpid()));
  const bool kept = state.range(0) != 0;
  fs::remove_all(saves);
  if (kept) secondsUntil("Window: first frame on screen", saves.string());
  for (auto _ : state) {
    if (!kept) fs::remove_all(saves);
    double s = secondsUntil("Window: first frame on screen", saves.string());
    if (s < 0) {
      state.SkipWithError("the game ended before its first frame (no display?)");
      break;
    }
    state.SetIterationTime(s);
  }
  fs::remove_all(saves);
}
BENCHMARK(BM_StartToMenuFrame)->ArgName("kept")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  // Our own flag first, then Google Benchmark's.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--vorn=", 7) == 0)
      binaryPath() = argv[i] + 7;
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
