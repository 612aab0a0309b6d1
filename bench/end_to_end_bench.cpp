// One whole run over thirteen slots of 120-frame 240 x 240 FLIC files against
// the thirteen bare converter calls with the same arguments, in the same
// process and on the same files. What the run adds to the converter's work
// (starting and polling it, reading the GIF, the sprites, the files) shows as
// the ratio of the two; the target is at most 1.10.
//
// The same run with the built-in converter (our FLIC reader, no ffmpeg, no
// GIF) beside it: the target is at most 1/15 of the ffmpeg run's time. And
// both once more as a whole orlanvex-cli process each, started fresh.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>

#include "convert/ffmpeg_arguments.h"
#include "convert/ffmpeg_program.h"
#include "platform/file_system.h"
#include "platform/heap_reuse.h"
#include "quiet_run_host.h"
#include "run/slot_table.h"
#include "run/unit_run.h"
#include "samples/unit_animation.h"
#include "support/converter_arguments_of_file.h"
#include "support/flic_writer.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

extern char** environ;

namespace orlanvex::test {
namespace {

constexpr int kFrames = 120;
constexpr int kSize = 240;

// The thirteen FLIC files, written once.
class Inputs {
 public:
  Inputs() {
    for (const auto& row : kSlots) {
      const std::string path = dir_.Folder() + std::string(row.gif_name) + ".flc";
      FlicSpec spec = UnitFlic(kSize, kSize, kFrames, true);
      WriteFlicFile(path, spec);
      paths_.push_back(path);
    }
  }
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  TempDir dir_;
  std::vector<std::string> paths_;
};

const Inputs& TheInputs() {
  KeepFreedMemoryForReuse();  // as orlanvex-cli does at its start
  static const Inputs inputs;
  return inputs;
}

// Runs program with its output thrown away and waits for it.
void SpawnQuietly(const char* program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv = {const_cast<char*>(program)};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  if (posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error(std::string("cannot start ") + program);
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(std::string(program) + " failed");
  }
}

void BareConverterCall(const std::vector<std::string>& arguments) {
  SpawnQuietly(kRealConverter, arguments);
}

void BM_BareConverterCalls(benchmark::State& state) {
  TempDir temp;
  const std::string gif = temp.Folder() + "temp.gif";
  for (auto _ : state) {
    for (const std::string& flic : TheInputs().Paths()) {
      DeleteFileAt(gif);
      BareConverterCall(ConverterArgumentsOfFile(flic, gif));
    }
  }
}

void WholeRun(benchmark::State& state, ConverterKind converter) {
  TempDir program;
  RunRequest request;
  request.units = {UnitOfFiles(TheInputs().Paths(), program.Folder() + "Export")};
  request.converter = converter;
  request.program_folder = program.Folder();
  request.search_path = "/usr/bin";
  request.jobs = 1;
  for (auto _ : state) {
    QuietRunHost host;
    if (ConvertUnits(host, request).units.at(0).result != UnitResult::kDone)
      state.SkipWithError("the run reported a failure");
  }
}

void BM_WholeRun(benchmark::State& state) {
  WholeRun(state, ConverterKind::kFfmpeg);
}

void BM_WholeRunBuiltin(benchmark::State& state) {
  WholeRun(state, ConverterKind::kBuiltin);
}

// orlanvex-cli over the thirteen slots in a process of its own, as a user runs it.
void BM_CliProcess(benchmark::State& state, const char* converter) {
  TempDir work;
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    arguments.push_back("--" + std::string(kSlots[i].gif_name));
    arguments.push_back(TheInputs().Paths()[i]);
  }
  arguments.insert(arguments.end(),
                   {"--export", work.Folder() + "Export", "--quiet", "--converter", converter});
  for (auto _ : state) SpawnQuietly(ORLANVEX_CLI_PATH, arguments);
}

BENCHMARK(BM_BareConverterCalls)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_WholeRun)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_WholeRunBuiltin)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(3);
BENCHMARK_CAPTURE(BM_CliProcess, ffmpeg, "ffmpeg")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK_CAPTURE(BM_CliProcess, builtin, "builtin")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(3);

}  // namespace
}  // namespace orlanvex::test

BENCHMARK_MAIN();
