/*
 * Lays out the folders a command-line test works in, and builds the input files and the
 * environment it hands to the program.
 */
#include "support/cli_fixture.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/file_system.h"

namespace orlanvex::test {

namespace fs = std::filesystem;

// Both paths are built from base_, which the class declares before them and so constructs first.
CliFixture::CliFixture() : work_(base_.Folder() + "work/"), inputs_(base_.Folder() + "inputs/") {
  fs::create_directories(ToFsPath(work_));
  fs::create_directories(ToFsPath(inputs_));
  cli_.SetWorkFolder(work_);
}

std::string CliFixture::Flic(const std::string& name, const FlicSpec& spec) {
  WriteFlicFile(inputs_ + name, spec);
  return inputs_ + name;
}

std::vector<std::string> CliFixture::Environment(const std::string& converter_script) {
  std::string path = "/usr/bin:/bin";
  if (!converter_script.empty()) {
    const std::string converter = bin_.Folder() + "ffmpeg";
    WriteWholeFile(converter, converter_script);
    // Without its execute bits the script could not be started through PATH.
    EXPECT_EQ(chmod(converter.c_str(), 0755), 0) << converter;
    path = bin_.Folder() + ":" + path;
  }
  return {"PATH=" + path, "LC_ALL=C.UTF-8", "TMPDIR=" + tmp_.path().string()};
}

}  // namespace orlanvex::test
