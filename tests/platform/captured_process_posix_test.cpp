// CapturedProcess::Close() on its own, with no Terminate() before it: the
// child is gone afterwards, even one that shrugs off the polite request.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "platform/error_text.h"
#include "platform/process.h"

namespace orlanvex::test {
namespace {

constexpr std::chrono::seconds kStartLimit{10};

// Reads the first line the child prints, waiting at most kStartLimit for it.
std::string FirstLine(CapturedProcess& process) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    process.Wait(std::chrono::milliseconds(20));
    char buffer[64];
    if (process.BytesWaiting() > 0) text.append(buffer, process.Read(buffer, sizeof buffer));
  }
  return text.substr(0, text.find('\n'));
}

// The shell prints its own pid, which sleep keeps after exec, and the ignored
// SIGTERM is inherited across that exec: only a forced stop ends it.
TEST(CapturedProcessClose, LeavesNoChildBehindThatIgnoresTerminate) {
  CapturedProcess::Started started =
      CapturedProcess::Start("/bin/sh", {"-c", "trap '' TERM; echo $$; exec sleep 60"});
  ASSERT_NE(started.process, nullptr) << started.error;
  const std::string line = FirstLine(*started.process);
  ASSERT_FALSE(line.empty()) << "the child printed no pid";
  const pid_t pid = static_cast<pid_t>(std::stol(line));
  ASSERT_EQ(kill(pid, 0), 0) << "the child ended before Close()";

  started.process->Close();

  const int found = kill(pid, 0);
  const int reason = errno;
  EXPECT_EQ(found, -1) << "child " << pid << " is still there, running or unreaped";
  if (found == -1) {
    EXPECT_EQ(reason, ESRCH) << ErrorText(reason);
  }
}

}  // namespace
}  // namespace orlanvex::test
