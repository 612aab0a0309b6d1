// `cmake --install` of this build into a temporary prefix gives a working
// program: the installed orlanvex-cli converts the installed samples, the
// window starts, and the desktop entry, AppStream metadata and man page are
// valid for the tools that read them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/cli_runner.h"
#include "support/run_program.h"
#include "support/sample_conversion.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

// A tool on PATH, or an empty path.
fs::path FindTool(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && fs::exists(fs::path(folder) / name)) return fs::path(folder) / name;
  }
  return {};
}

// One install for the whole suite: it copies every built file.
class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new TempDir;
    install_ = new ProgramResult(RunProgram(
        {ORLANVEX_CMAKE, "--install", ORLANVEX_BUILD_DIR, "--prefix", prefix_->path().string()}));
  }
  static void TearDownTestSuite() {
    delete install_;
    delete prefix_;
  }
  void SetUp() override { ASSERT_EQ(install_->exit_code, 0) << install_->out << install_->err; }
  static fs::path At(const std::string& relative) { return prefix_->path() / relative; }

  static TempDir* prefix_;
  static ProgramResult* install_;
};
TempDir* Installed::prefix_ = nullptr;
ProgramResult* Installed::install_ = nullptr;

TEST_F(Installed, FilesGoWhereDesktopsLookForThem) {
  const char* const files[] = {
      "bin/orlanvex-cli",
      "share/applications/orlanvex.desktop",
      "share/icons/hicolor/scalable/apps/orlanvex.svg",
      "share/metainfo/io.github.orlanvex.Orlanvex.metainfo.xml",
      "share/man/man1/orlanvex-cli.1",
      "share/orlanvex/samples/walk.flc",
      "share/orlanvex/samples/run.flc",
      "share/orlanvex/samples/die1.flc",
      "share/orlanvex/samples/README.md",
      "share/orlanvex/samples/Warrior/Warrior.ini",
      "share/orlanvex/samples/Warrior/WarriorRun.flc",
  };
  for (const char* file : files) EXPECT_TRUE(fs::is_regular_file(At(file))) << file;
  // The window is built only where Qt is; where it is, it is installed too.
  EXPECT_EQ(fs::exists(At("bin/orlanvex")), fs::exists(fs::path(ORLANVEX_BUILD_DIR) / "orlanvex"));
}

TEST_F(Installed, CommandLineConvertsTheSamples) {
  const ProgramResult version = RunProgram({At("bin/orlanvex-cli").string(), "--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, std::string(ORLANVEX_VERSION) + "\n");

  TempDir work;
  const ProgramResult result = ConvertSamples(At("bin/orlanvex-cli").string(),
                                              At("share/orlanvex/samples").string(), work.Folder());
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  ExpectSampleSprites(work.Folder() + "Export");
}

// The window needs a display; offscreen it must come up and stay up until
// it is stopped (timeout's 124), not fail on a missing library or plugin.
TEST_F(Installed, WindowStarts) {
  if (!fs::exists(At("bin/orlanvex"))) GTEST_SKIP() << "the window is not built (no Qt 6)";
  TempDir home;
  const ProgramResult result =
      RunProgram({"/usr/bin/timeout", "2", At("bin/orlanvex").string()},
                 {std::vector<std::string>{"PATH=/usr/bin:/bin", "HOME=" + home.path().string(),
                                           "QT_QPA_PLATFORM=offscreen"},
                  home.Folder()});
  EXPECT_EQ(result.exit_code, 124) << result.out << result.err;
}

TEST_F(Installed, DesktopEntryIsValid) {
  const fs::path tool = FindTool("desktop-file-validate");
  if (tool.empty()) GTEST_SKIP() << "desktop-file-validate missing (Debian: desktop-file-utils)";
  const ProgramResult result =
      RunProgram({tool.string(), At("share/applications/orlanvex.desktop").string()});
  EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_EQ(result.out + result.err, "");  // no warnings either
}

TEST_F(Installed, AppStreamMetadataIsValid) {
  const fs::path tool = FindTool("appstreamcli");
  if (tool.empty()) GTEST_SKIP() << "appstreamcli missing (Debian: appstream)";
  const ProgramResult file =
      RunProgram({tool.string(), "validate", "--no-net",
                  At("share/metainfo/io.github.orlanvex.Orlanvex.metainfo.xml").string()});
  EXPECT_EQ(file.exit_code, 0) << file.out << file.err;
  // The whole tree: the metadata's launchable names the installed desktop entry.
  const ProgramResult tree =
      RunProgram({tool.string(), "validate-tree", "--no-net", prefix_->path().string()});
  EXPECT_EQ(tree.exit_code, 0) << tree.out << tree.err;
}

// The page renders without a groff warning and gives every option of --help
// an entry of its own, headed by its name.
TEST_F(Installed, ManPageDocumentsEveryOption) {
  const fs::path groff = FindTool("groff");
  if (groff.empty()) GTEST_SKIP() << "groff missing (Debian: groff-base)";
  const std::string page = At("share/man/man1/orlanvex-cli.1").string();
  const ProgramResult text =
      RunProgram({groff.string(), "-k", "-man", "-Tutf8", "-P", "-cbou", "-ww", "-rLL=200n", page});
  EXPECT_EQ(text.exit_code, 0);
  EXPECT_EQ(text.err, "");
  const ProgramResult help = CliRunner().Run({"--help"});
  std::stringstream lines(help.out);
  int options = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  --")) continue;
    // Values as a user types them, not CLI11's map of them ("{builtin->0,...}").
    EXPECT_EQ(line.find("->"), std::string::npos) << line;
    const std::string option = line.substr(2, line.find(' ', 2) - 2);
    const std::string heading = "\n       " + option;  // an entry's first line, at its indent
    const bool has_entry = text.out.find(heading + " ") != std::string::npos ||
                           text.out.find(heading + "\n") != std::string::npos;
    EXPECT_TRUE(has_entry) << option << "\n" << text.out;
    ++options;
  }
  // thirteen slots, --version, --export, --gif, --no-near-black, --civ-colours, --quiet,
  // --clean, --sheet, --converter, --pack, --map, --jobs, --report
  EXPECT_EQ(options, 26);
  for (const char* section :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "ARGUMENTS", "OPTIONS", "EXAMPLES", "UNIT INIS"}) {
    EXPECT_NE(text.out.find(std::string("\n") + section + "\n"), std::string::npos) << section;
  }
}

}  // namespace
}  // namespace orlanvex::test
