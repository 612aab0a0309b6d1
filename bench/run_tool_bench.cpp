// How long after the converter ends does RunToolCaptured return?
//
// The fake converter sleeps, then execs `date`, which prints the wall clock
// and ends; the figure is our own wall clock on return minus that stamp, so it
// includes date's own exit and overstates the delay slightly, never hides it.
// The sleeps vary so the end falls at different points of the 100 ms poll; a
// runner that slept through its polls would show about 50 ms here. The
// reference starts the same fake and blocks in waitpid: the floor any runner
// can reach.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "convert/run_tool_captured.h"

extern char** environ;

namespace {

const std::string kFake = std::string(ORLANVEX_FAKE_CONVERTERS) + "/sleep_then_end_time";
const std::vector<std::string> kSleeps = {"0.02", "0.07", "0.13", "0.19", "0.04", "0.11"};

double NowMilliseconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

double StampMilliseconds(const std::string& output) {
  return std::stoll(output) / 1e6;
}

// Records each delay as the iteration's time, and the median and worst as counters.
class Delays {
 public:
  void Add(benchmark::State& state, double milliseconds) {
    state.SetIterationTime(milliseconds / 1000.0);
    delays_.push_back(milliseconds);
  }
  void Report(benchmark::State& state) {
    if (delays_.empty()) return;
    std::sort(delays_.begin(), delays_.end());
    state.counters["median_ms"] = delays_[delays_.size() / 2];
    state.counters["p90_ms"] = delays_[delays_.size() * 9 / 10];
    state.counters["max_ms"] = delays_.back();
  }

 private:
  std::vector<double> delays_;
};

void BM_RunToolCapturedReturnAfterEnd(benchmark::State& state) {
  Delays delays;
  std::size_t round = 0;
  for (auto _ : state) {
    std::string output;
    orlanvex::RunToolCaptured(
        kFake, {kSleeps[round++ % kSleeps.size()]},
        [&](std::string_view chunk) { output += chunk; }, [] {});
    const double returned = NowMilliseconds();
    delays.Add(state, returned - StampMilliseconds(output));
  }
  delays.Report(state);
}

// The reference: posix_spawn, then a blocking waitpid, then the pipe.
void BM_BlockingWaitpidReturnAfterEnd(benchmark::State& state) {
  Delays delays;
  std::size_t round = 0;
  for (auto _ : state) {
    int ends[2];
    if (pipe(ends) != 0) state.SkipWithError("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    const std::string sleep = kSleeps[round++ % kSleeps.size()];
    char* argv[] = {const_cast<char*>(kFake.c_str()), const_cast<char*>(sleep.c_str()), nullptr};
    pid_t pid = 0;
    posix_spawn(&pid, kFake.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    waitpid(pid, nullptr, 0);
    const double returned = NowMilliseconds();
    char buffer[64] = {};
    const ssize_t got = read(ends[0], buffer, sizeof buffer - 1);
    close(ends[0]);
    delays.Add(state, returned - StampMilliseconds(std::string(buffer, got > 0 ? got : 0)));
  }
  delays.Report(state);
}

BENCHMARK(BM_RunToolCapturedReturnAfterEnd)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockingWaitpidReturnAfterEnd)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
