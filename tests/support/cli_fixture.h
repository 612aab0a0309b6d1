// The fixture of the tests that run orlanvex-cli whole on POSIX: a work
// folder it runs in and an inputs folder beside it (so that paths may climb
// out of the work folder and still stay inside what the test owns), a
// folder for a stand-in converter and a temporary folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"

namespace orlanvex::test {

class CliFixture : public testing::Test {
 protected:
  CliFixture();

  // Writes spec as the input file name; its path.
  std::string Flic(const std::string& name, const FlicSpec& spec);

  // A run's environment: PATH of the system's folders, after one holding a
  // stand-in "ffmpeg" that runs converter_script when one is given; the
  // C.UTF-8 locale; TMPDIR the test's own temporary folder.
  std::vector<std::string> Environment(const std::string& converter_script = "");

  TempDir base_, bin_, tmp_;
  std::string work_, inputs_;
  CliRunner cli_;  // runs in work_
};

}  // namespace orlanvex::test
