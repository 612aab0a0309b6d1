// The runner on Windows, with small .exe fakes standing in for ffmpeg.exe.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "convert/run_tool_captured.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "support/captured_run.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

std::string Fake(const std::string& name) {
  return std::string(ORLANVEX_FAKE_CONVERTERS) + kPathSeparator + name + ".exe";
}

DWORD OpenHandleCount() {
  DWORD count = 0;
  GetProcessHandleCount(GetCurrentProcess(), &count);
  return count;
}

using test::Capture;
using test::CaptureRun;

struct ChunkCase {
  const char* fake;
  std::vector<std::string> chunks;
};

class RunToolCapturedWin32Chunks : public testing::TestWithParam<ChunkCase> {};

// Every fake writes its output in one write, so all of it is drained within one poll.
TEST_P(RunToolCapturedWin32Chunks, PassesOutputInOrderCutAsDescribed) {
  const ChunkCase& c = GetParam();
  const Capture capture = CaptureRun(Fake(c.fake));
  EXPECT_EQ(capture.chunks, c.chunks);
  EXPECT_GE(capture.pumps, 1);
  for (int pumps : capture.pumps_before_chunk) EXPECT_EQ(pumps, capture.pumps_before_chunk[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Fakes, RunToolCapturedWin32Chunks,
    testing::Values(ChunkCase{"silent", {}},
                    ChunkCase{"four_thousand", {std::string(2400, 'a'), std::string(1600, 'b')}},
                    ChunkCase{"exactly_2400", {std::string(2400, 'a')}},
                    ChunkCase{"zero_byte", {"before"}},
                    ChunkCase{"line_cut", {std::string(2395, 'x') + "\nhell", "o world\n"}},
                    // UTF-8 stays UTF-8 in any code page; a character cut by
                    // the read waits for its rest.
                    ChunkCase{"utf8_text", {"Input #0, flic, from 'C:\\Hry\\Módy\\žluvé.flc':\n"}},
                    ChunkCase{"utf8_cut", {std::string(2399, 'x'), "žluť\n"}},
                    // Standard input is the NUL device: the read ends at once.
                    ChunkCase{"read_stdin", {"end of input\n"}}),
    [](const testing::TestParamInfo<ChunkCase>& info) { return std::string(info.param.fake); });

// The OEM bytes 0xA0, 0xA7 and 0x82 as the system's own code pages read them.
struct CodePageCase {
  UINT oem;
  UINT ansi;
  const char* text;  // UTF-8
};

TEST(RunToolCapturedWin32, ConsoleTextGoesFromTheOemCodePageThroughAnsiToUtf8) {
  const CodePageCase cases[] = {
      // Czech: 0xA0 arrives at ANSI as 0xE1 ("á" in 1250), 0xA7 as 0x9E ("ž").
      {852, 1250, "á ž é\n"},
      // US: 0xA0 is "á" and 0x82 "é" in 437; 0xA7 is "º".
      {437, 1252, "á º é\n"},
  };
  for (const CodePageCase& c : cases) {
    if (c.oem != GetOEMCP() || c.ansi != GetACP()) continue;
    EXPECT_EQ(CaptureRun(Fake("oem_bytes")).chunks, std::vector<std::string>{c.text});
    return;
  }
  GTEST_SKIP() << "no expectation for OEM code page " << GetOEMCP() << " and ANSI code page "
               << GetACP();
}

// 0xA0 of code page 852 is 0xE1 of code page 1250: the step the runner takes
// between the read area and the text area.
TEST(RunToolCapturedWin32, OemToCharAMapsTheCzechPair) {
  if (GetOEMCP() != 852 || GetACP() != 1250) GTEST_SKIP() << "not a Czech system";
  char text[2] = {};
  OemToCharA("\xA0", text);
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0xE1);
}

TEST(RunToolCapturedWin32, HandsEveryArgumentOverUnchanged) {
  test::TempDir temp;
  // The program itself lies in a folder whose name needs quotes and UTF-16.
  const std::string folder = temp.Folder() + "Žluťoučký kůň with spaces";
  ASSERT_TRUE(ForceDirectories(folder));
  const std::string program = folder + kPathSeparator + "ffmpeg.exe";
  ASSERT_TRUE(CopyFileReplacing(Fake("record_arguments"), program));
  const std::string record = folder + kPathSeparator + "temp.gif";
  const std::vector<std::string> arguments = {"-i",
                                              folder + kPathSeparator + "walk ěščř.flc",
                                              "",
                                              "with spaces  twice",
                                              "\"double\" 'single'",
                                              "trailing backslash\\",
                                              "back\\\\slashes\\\"quote",
                                              "%PATH% ^& a;b|c&d>e",
                                              "split[a][b];[a]palettegen[p]",
                                              "*",
                                              record};
  CaptureRun(program, arguments);

  std::ifstream file(ToFsPath(record), std::ios::binary);
  std::vector<std::string> received;
  for (std::string argument; std::getline(file, argument, '\0');) received.push_back(argument);
  EXPECT_EQ(received, arguments);
}

TEST(RunToolCapturedWin32, ReturnsSilentlyWhenTheProgramCannotStart) {
  test::TempDir temp;
  const std::string not_a_program = temp.Folder() + "ffmpeg.exe";
  WriteWholeFile(not_a_program, "this is text, not a program\r\n");
  const DWORD handles = OpenHandleCount();
  for (const std::string& program :
       {not_a_program, temp.Folder() + "missing.exe", FromFsPath(temp.path())}) {
    const Capture capture = CaptureRun(program);
    EXPECT_TRUE(capture.chunks.empty()) << program;
    EXPECT_EQ(capture.pumps, 0) << program;
  }
  EXPECT_EQ(OpenHandleCount(), handles);
}

class RunToolCapturedWin32Raising : public testing::TestWithParam<bool> {};

// The converter is ended, and every handle closed, before the error passes on.
TEST_P(RunToolCapturedWin32Raising, EndsTheProgramThenPassesTheErrorOn) {
  const bool raise_from_pump = GetParam();
  const DWORD handles = OpenHandleCount();
  DWORD child = 0;
  auto on_chunk = [&](std::string_view chunk) {
    child = static_cast<DWORD>(std::stoul(std::string(chunk)));
    if (!raise_from_pump) throw Error("raised by the callback");
  };
  auto pump = [&] {
    if (raise_from_pump && child != 0) throw Error("raised by the pump");
  };
  EXPECT_THROW(RunToolCaptured(Fake("never_ends"), {}, on_chunk, pump), Error);

  ASSERT_NE(child, 0u);
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, child);
  if (process != nullptr) {  // an ended process may still be open elsewhere
    EXPECT_EQ(WaitForSingleObject(process, 0), WAIT_OBJECT_0) << "the program still runs";
    CloseHandle(process);
  }
  EXPECT_EQ(OpenHandleCount(), handles);
}

INSTANTIATE_TEST_SUITE_P(Raisers, RunToolCapturedWin32Raising, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "pump" : "callback");
                         });

// The converter runs in a job that holds its memory limit from its start;
// where the system reports the job's limits (Wine does not), it is the one given.
TEST(RunToolCapturedWin32, TheProgramRunsInAJobWithTheMemoryLimit) {
  ToolLimits limits;
  limits.memory_bytes = std::size_t{512} << 20;
  std::string said;
  RunToolCaptured(
      Fake("memory_limit"), {}, [&said](std::string_view chunk) { said += chunk; }, [] {}, limits);
  ASSERT_EQ(said.substr(0, 2), "1 ") << said;
  if (said != "1 0") {
    EXPECT_EQ(said, "1 " + std::to_string(limits.memory_bytes));
  }
}

}  // namespace
}  // namespace orlanvex
