// Kills a pack at random moments and checks what each kill left: after the
// kill and the next run of some other unit into the same export, every unit
// folder must hold exactly its earlier files or exactly its new ones, and
// nothing of the run's own may be left. Seeded, so a fault found is found
// again. POSIX only: it starts orlanvex-cli and sends it SIGKILL.
//
// Usage: random_kill_bench [--runs N] [--seed S] [--cli PATH]
//        (defaults: 50 runs, seed 1, the orlanvex-cli of this build)
// Prints the runs, how many kills landed before the pack was over, and the
// units found neither old nor new; exits 1 when any was.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Files = std::map<std::string, std::string>;

// The pack's units, the pack folder's own among them, one inside another.
const char* const kUnits[] = {".", "orc", "orc/elite", "elf", "goblin", "troll", "dwarf", "imp"};

// The earlier pack fills Walk and Run; the new one Walk, Idle and Die 1, with
// other frames: each unit gains, replaces and leaves stale sprites.
void WritePack(const std::string& pack, bool newer) {
  for (const std::string unit : kUnits) {
    const std::string folder = pack + "/" + unit + "/";
    fs::create_directories(folder);
    const int frames = newer ? 24 : 16;
    const int width = newer ? 48 : 40;
    const std::vector<std::string> slots =
        unit == "." ? std::vector<std::string>{newer ? "Die2.flc" : "Die1.flc"}
        : newer     ? std::vector<std::string>{"walk.flc", "idle.flc", "death.flc"}
                    : std::vector<std::string>{"walk.flc", "run.flc"};
    for (const std::string& slot : slots) {
      WriteFlicFile(folder + slot, UnitFlic(width, 36, frames));
    }
  }
}

// The files right in a unit's folder: a unit inside it is a unit of its own.
Files UnitFiles(const std::string& folder) {
  Files files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file()) files[it->path().filename().string()] = ReadFile(it->path());
  }
  return files;
}

std::map<std::string, Files> Units(const std::string& export_dir) {
  std::map<std::string, Files> units;
  for (const std::string unit : kUnits) units[unit] = UnitFiles(export_dir + "/" + unit);
  return units;
}

std::vector<std::string> Leftovers(const std::string& export_dir) {
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(export_dir)) {
    if (entry.path().filename().string().starts_with("~orlanvex")) left.push_back(entry.path());
  }
  return left;
}

pid_t Start(const std::vector<std::string>& arguments) {
  std::fflush(stdout);  // else the child's freopen writes what is buffered a second time
  const pid_t pid = fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int Run(const std::vector<std::string>& arguments) {
  return Wait(Start(arguments));
}

void Copy(const std::string& from, const std::string& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

struct Setup {
  std::string cli, work;
  std::vector<std::string> Pack(const std::string& pack, const std::string& export_dir,
                                bool clean) const {
    std::vector<std::string> arguments = {cli,        "--pack", work + pack, "--export",
                                          export_dir, "--jobs", "2",         "--quiet"};
    if (clean) arguments.push_back("--clean");
    return arguments;
  }
};

int Main(int runs, unsigned seed, const std::string& cli) {
  TempDir dir;
  const Setup setup{cli, dir.Folder()};
  WritePack(setup.work + "earlier", false);
  WritePack(setup.work + "newer", true);
  WritePack(setup.work + "other/zz", false);
  const std::string earlier = setup.work + "Earlier";
  if (Run(setup.Pack("earlier", earlier, false)) != 0) return std::fprintf(stderr, "no pack\n"), 2;
  // What each unit is once the newer pack has run over the earlier, with
  // --clean and without; and how long that takes.
  std::map<bool, std::map<std::string, Files>> newer;
  double full_seconds = 0;
  for (const bool clean : {false, true}) {
    const std::string done = setup.work + "Newer";
    Copy(earlier, done);
    const auto start = Clock::now();
    if (Run(setup.Pack("newer", done, clean)) != 0) return std::fprintf(stderr, "no run\n"), 2;
    full_seconds = std::chrono::duration<double>(Clock::now() - start).count();
    newer[clean] = Units(done);
  }
  const std::map<std::string, Files> old_units = Units(earlier);
  std::size_t sprites = 0;
  for (const auto& [unit, files] : newer[true]) {
    sprites += files.size();
    if (files == old_units.at(unit)) return std::fprintf(stderr, "%s unchanged\n", unit.c_str()), 2;
  }
  std::printf("%zu units, %zu files once converted\n", old_units.size(), sprites);

  std::mt19937 random(seed);
  std::uniform_real_distribution<double> moment(0, full_seconds * 1.1);
  int landed = 0, faults = 0;
  const std::string export_dir = setup.work + "Export";
  for (int run = 0; run < runs; ++run) {
    const bool clean = random() % 2 == 1;
    const double delay = moment(random);
    Copy(earlier, export_dir);
    const pid_t pid = Start(setup.Pack("newer", export_dir, clean));
    std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    landed += kill(pid, SIGKILL) == 0 && Wait(pid) == 128 + SIGKILL;
    const int next = Run(setup.Pack("other", export_dir, false));
    int found = 0;
    for (const auto& [unit, files] : Units(export_dir)) {
      if (files == old_units.at(unit) || files == newer[clean].at(unit)) continue;
      std::printf("run %d (%.3f s, %s): unit %s neither old nor new\n", run, delay,
                  clean ? "--clean" : "kept", unit.c_str());
      ++found;
    }
    for (const std::string& left : Leftovers(export_dir)) {
      std::printf("run %d (%.3f s): left %s\n", run, delay, left.c_str());
      ++found;
    }
    if (next != 0) std::printf("run %d: the next run ended with %d\n", run, next), ++found;
    faults += found;
  }
  std::printf("runs %d, seed %u, a whole pack %.3f s; kills before its end %d; faults %d\n", runs,
              seed, full_seconds, landed, faults);
  return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace orlanvex::test

int main(int argc, char** argv) {
  int runs = 50;
  unsigned seed = 1;
  std::string cli = ORLANVEX_CLI_PATH;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--runs") runs = std::atoi(argv[i + 1]);
    if (option == "--seed") seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    if (option == "--cli") cli = argv[i + 1];
  }
  return orlanvex::test::Main(runs, seed, cli);
}
