// Writes whether it runs in a job (1 or 0), a space, and the memory limit
// that job gives each process in bytes, 0 where it reports none (Wine keeps
// the job but not its limits).
#include <string>

#include "fake_output.h"

int main() {
  BOOL in_job = FALSE;
  IsProcessInJob(GetCurrentProcess(), nullptr, &in_job);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION info{};
  const bool limited =
      QueryInformationJobObject(nullptr, JobObjectExtendedLimitInformation, &info, sizeof info,
                                nullptr) &&
      (info.BasicLimitInformation.LimitFlags & JOB_OBJECT_LIMIT_PROCESS_MEMORY) != 0;
  fake::WriteRaw(std::to_string(in_job ? 1 : 0) + " " +
                 std::to_string(limited ? info.ProcessMemoryLimit : 0));
  return 0;
}
