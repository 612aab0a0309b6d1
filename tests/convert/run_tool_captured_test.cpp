/*
 * Runs small fake programs as real child processes and checks what comes back through the two
 * callbacks: output goes to one, while the pump is called as the runner waits. RunToolCaptured
 * hands on raw chunks, RunToolLines whole lines with repeats folded. An Error thrown from either
 * callback is the way to stop a run, and the child must be gone before that error reaches the
 * caller. Process numbers printed by the fakes and counts of open descriptors show whether
 * anything was left behind.
 */
#include "convert/run_tool_captured.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "support/captured_run.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

std::string Fake(const std::string& name) {
  return std::string(ORLANVEX_FAKE_CONVERTERS) + "/" + name;
}

// The iterator holds a descriptor of its own while it counts, so the result is one too high. That
// is harmless as long as two results of this function are compared with each other.
std::size_t OpenDescriptorCount() {
  const std::filesystem::directory_iterator entries("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(entries, std::filesystem::directory_iterator()));
}

using test::Capture;
using test::CaptureRun;

struct ChunkCase {
  const char* fake;
  std::vector<std::string> chunks;
  bool one_write = true;  // then all of it is drained within one poll
};

class RunToolCapturedChunks : public testing::TestWithParam<ChunkCase> {};

TEST_P(RunToolCapturedChunks, PassesOutputInOrderCutAsDescribed) {
  const ChunkCase& c = GetParam();
  const Capture capture = CaptureRun(Fake(c.fake));
  EXPECT_EQ(capture.chunks, c.chunks);
  EXPECT_GE(capture.pumps, 1);
  // Equal pump counts mean that no pump ran between two chunks of one write. With no chunks the
  // loop is skipped, so element 0 is not read from an empty list.
  if (c.one_write) {
    for (int pumps : capture.pumps_before_chunk) EXPECT_EQ(pumps, capture.pumps_before_chunk[0]);
  }
}

// A chunk ends at 2400 bytes, wherever that falls in a line: 2395 x's, the line break and "hell"
// fill it exactly. A character is not split, though: after 2399 x's only the first of the two
// bytes of "ž" would fit, so that chunk stays one byte short.
INSTANTIATE_TEST_SUITE_P(
    Fakes, RunToolCapturedChunks,
    testing::Values(ChunkCase{"silent", {}},
                    ChunkCase{"four_thousand", {std::string(2400, 'a'), std::string(1600, 'b')}},
                    ChunkCase{"exactly_2400", {std::string(2400, 'a')}},
                    ChunkCase{"zero_byte", {"before"}},
                    ChunkCase{"line_cut", {std::string(2395, 'x') + "\nhell", "o world\n"}},
                    ChunkCase{"utf8_cut", {std::string(2399, 'x'), "žluť\n"}},
                    ChunkCase{"utf8_split_write", {"žluť\n"}, false},
                    // A character the program never finished still goes on, unchanged.
                    ChunkCase{"utf8_unfinished", {"end ", "\xC5"}},
                    // Standard input is the null device: the read ends at once.
                    ChunkCase{"read_stdin", {"end of input\n"}},
                    // Only the standard three reach the child (ls itself opens the fourth).
                    ChunkCase{"list_descriptors", {"0\n1\n2\n3\n"}}),
    [](const testing::TestParamInfo<ChunkCase>& info) { return std::string(info.param.fake); });

struct LinesCase {
  const char* fake;
  std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* out) {
  *out << c.fake;
}

class RunToolLinesCases : public testing::TestWithParam<LinesCase> {};

// The same fakes as above, now through RunToolLines, where the places of the chunk cuts must no
// longer show.
TEST_P(RunToolLinesCases, HandsOnWholeLinesWithRepeatsFolded) {
  std::vector<std::string> lines;
  RunToolLines(
      Fake(GetParam().fake), {}, [&lines](const std::string& line) { lines.push_back(line); },
      [] {});
  EXPECT_EQ(lines, GetParam().lines);
}

// "hell" and "o world" arrive in separate chunks but make one line, and the unfinished byte 0xC5
// rejoins "end ".
INSTANTIATE_TEST_SUITE_P(
    Fakes, RunToolLinesCases,
    testing::Values(
        LinesCase{"silent", {}}, LinesCase{"line_cut", {std::string(2395, 'x'), "hello world"}},
        LinesCase{"utf8_split_write", {"žluť"}}, LinesCase{"utf8_unfinished", {"end \xC5"}},
        LinesCase{"flood",
                  {"[flic @ 0x55d0c8a0] pixel_countdown 4 is out of range (×300)", "last words"}}),
    [](const testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.fake); });

// The line a program says before it hangs is not held for a repeat that
// never comes: it is seen while the program still runs.
TEST(RunToolLines, ShowsTheLastLineOfAProgramThatHangs) {
  std::vector<std::string> lines;
  int pumps = 0;
  constexpr int kGiveUpAfterPumps = 50;  // a failing test ends instead of hanging
  const auto pump = [&] {
    // Throwing is what ends the hanging program. This check comes before the count, so a line seen
    // in time leaves pumps at 50 or less.
    if (!lines.empty()) throw Error("seen");
    if (++pumps > kGiveUpAfterPumps) throw Error("given up");
  };
  EXPECT_THROW(RunToolLines(
                   Fake("never_ends"), {},
                   [&lines](const std::string& line) { lines.push_back(line); }, pump),
               Error);
  // Both throws are an Error, so EXPECT_THROW can't tell them apart; the count can. A line handed
  // over only while stopping would leave pumps at 51.
  EXPECT_LE(pumps, kGiveUpAfterPumps) << "the line came only once the program was stopped";
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_GT(std::stoi(lines[0]), 0);
}

TEST(RunToolCaptured, HandsEveryArgumentOverUnchanged) {
  test::TempDir temp;
  const std::string record = temp.Folder() + "arguments";
  const std::string planted = temp.Folder() + "planted";
  // The two touch arguments would create the planted file if a shell ever expanded them. The last
  // argument tells the fake where to record what it received.
  const std::vector<std::string> arguments = {"-i",
                                              "",
                                              "with spaces  twice",
                                              "\"double\" 'single'",
                                              "$(touch " + planted + ")",
                                              "`touch " + planted + "`",
                                              "-leading dash",
                                              "žluťoučký kůň",
                                              "line\nbreak",
                                              "a;b|c&d>e",
                                              "*",
                                              record};
  CaptureRun(Fake("record_arguments"), arguments);

  std::ifstream file(record, std::ios::binary);
  std::vector<std::string> received;
  // The record is split at zero bytes, because an argument can hold a line break or be empty but
  // can't hold a zero byte.
  for (std::string argument; std::getline(file, argument, '\0');) received.push_back(argument);
  EXPECT_EQ(received, arguments);
  EXPECT_FALSE(std::filesystem::exists(planted));
}

// A failed start is no exception: neither callback is called, and descriptors opened for the
// attempt are closed again.
TEST(RunToolCaptured, ReturnsSilentlyWhenTheProgramCannotStart) {
  test::TempDir temp;
  const std::size_t descriptors = OpenDescriptorCount();
  for (const std::string& program :
       {Fake("not_executable"), temp.Folder() + "missing", temp.path().string()}) {
    const Capture capture = CaptureRun(program);
    EXPECT_TRUE(capture.chunks.empty()) << program;
    EXPECT_EQ(capture.pumps, 0) << program;
  }
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

// A program that runs until stopped: one that stops when asked, one that must be forced.
struct StopCase {
  const char* fake;
  bool raise_from_pump;
};

class RunToolCapturedRaising : public testing::TestWithParam<StopCase> {};

// The fake's first output is its process number, which the test needs later to look for the
// process.
TEST_P(RunToolCapturedRaising, StopsAndReapsTheProgramThenPassesTheErrorOn) {
  const StopCase& c = GetParam();
  const std::size_t descriptors = OpenDescriptorCount();
  pid_t child = 0;
  auto on_chunk = [&](std::string_view chunk) {
    child = std::stoi(std::string(chunk));
    if (!c.raise_from_pump) throw Error("raised by the callback");
  };
  auto pump = [&] {
    // Waits until the number is known; thrown sooner, the error would leave no process to check.
    if (c.raise_from_pump && child != 0) throw Error("raised by the pump");
  };
  EXPECT_THROW(RunToolCaptured(Fake(c.fake), {}, on_chunk, pump), Error);

  // Has to stop the test here, since kill with process number 0 addresses the test's own process
  // group and would succeed.
  ASSERT_GT(child, 0);
  errno = 0;
  // Signal 0 sends nothing and only asks whether the process exists. A zombie still does, so ESRCH
  // proves that the child was also waited for.
  EXPECT_EQ(kill(child, 0), -1) << "the program still exists (running or a zombie)";
  EXPECT_EQ(errno, ESRCH);
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

INSTANTIATE_TEST_SUITE_P(
    Fakes, RunToolCapturedRaising,
    testing::Values(StopCase{"never_ends", false}, StopCase{"never_ends", true},
                    StopCase{"ignores_term", false}, StopCase{"ignores_term", true}),
    [](const testing::TestParamInfo<StopCase>& info) {
      // Each fake is used twice, and gtest needs distinct names.
      return std::string(info.param.fake) + (info.param.raise_from_pump ? "_pump" : "_callback");
    });

// What the program wrote before a stop request still reaches the callback:
// here the line is written while the pump is waiting, after the last drain.
TEST(RunToolCaptured, OutputWrittenBeforeAStopIsPassedOn) {
  test::TempDir dir;
  const std::string written = dir.Folder() + "written";
  std::string output;
  auto on_chunk = [&](std::string_view chunk) { output += chunk; };
  auto pump = [&] {
    // Waits up to 10 seconds (200 times 50 ms) for the file that shows the line is written. The
    // error then leaves while that line is still unread in the pipe.
    for (int i = 0; i < 200 && !std::filesystem::exists(written); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw Error("raised by the pump");
  };
  EXPECT_THROW(RunToolCaptured(Fake("writes_then_hangs"), {written}, on_chunk, pump), Error);
  // A runner that closed the pipe at once on an error would give an empty string here.
  EXPECT_EQ(output, "hanging\n");
}

// The wall-time limit stops a program that would run on, reaps it and says
// so; one that ends in time is not marked.
TEST(RunToolCapturedLimits, StopsAProgramAtTheWallTimeLimit) {
  ToolLimits limits;
  // Far below the 5 seconds allowed further down, which leaves room for a slow machine and for the
  // stopping itself.
  limits.wall_time = std::chrono::milliseconds(300);
  std::string said;
  const auto start = std::chrono::steady_clock::now();
  const ToolRun run = RunToolCaptured(
      Fake("never_ends"), {}, [&said](std::string_view chunk) { said += chunk; }, [] {}, limits);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(run.Started());
  // Reaching the limit is reported in the result; it is not thrown as an Error.
  EXPECT_TRUE(run.timed_out);
  EXPECT_LT(took, std::chrono::seconds(5));
  ASSERT_FALSE(said.empty());
  const pid_t pid = static_cast<pid_t>(std::stol(said));
  EXPECT_EQ(kill(pid, 0), -1) << "the stopped program is still there";

  // The same limits with more time: a program that ends by itself must not be marked.
  limits.wall_time = std::chrono::seconds(30);
  EXPECT_FALSE(RunToolCaptured(
                   Fake("silent"), {}, [](std::string_view) {}, [] {}, limits)
                   .timed_out);
}

// The memory limit is the program's own from its start: the shell reports it.
TEST(RunToolCapturedLimits, TheProgramRunsUnderTheMemoryLimit) {
  // Zero stands for no limit given; the shell must then report whatever ToolMemoryLimit works out
  // instead.
  for (const std::size_t megabytes : {std::size_t{512}, std::size_t{0}}) {
    ToolLimits limits;
    limits.memory_bytes = megabytes << 20;
    // ulimit -v counts in units of 1024 bytes, hence the shift: 512 MB is 536870912 bytes, or
    // 524288 units.
    const std::size_t expected_kb = ToolMemoryLimit(limits) >> 10;
    std::string said;
    RunToolCaptured(
        "/bin/sh", {"-c", "ulimit -v"}, [&said](std::string_view chunk) { said += chunk; }, [] {},
        limits);
    EXPECT_EQ(said, std::to_string(expected_kb) + "\n");
  }
  // With default limits, at least one processor's share is added to the base.
  EXPECT_GE(ToolMemoryLimit({}), kToolMemoryBase + kToolMemoryPerProcessor);
}

}  // namespace
}  // namespace orlanvex
