// Every "Open export folder" button, the pack's and the result window's,
// asks the one FormLogic::OpenFolderClicked: a folder not there yet is not
// handed on, and a file manager that does not start is said in the log, with
// the package to install when its opener is not on the window's search path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "support/temp_dir.h"
#include "window/core/form_logic.h"
#include "window/core/recording_view.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr char kNotStarted[] =
    ": the file manager could not be started | správce souborů nelze spustit";
constexpr char kInstall[] =
    ": xdg-open is not installed; install the xdg-utils package | xdg-open není nainstalován; "
    "nainstalujte balík xdg-utils";

TEST(OpenFolder, TheLogSaysWhyAFolderIsNotShown) {
  TempDir folder, no_opener, opener;
  WriteWholeFile(opener.Folder() + "xdg-open", "#!/bin/sh\n");
  fs::permissions(opener.path() / "xdg-open", fs::perms::owner_all);
  const std::string gone = folder.Folder() + "Export";
  const std::string there = folder.Folder() + "Sprites";
  ASSERT_TRUE(ForceDirectories(there));
  struct Case {
    std::string name, folder, search_path;
    bool starts;
    std::vector<std::string> opened;
    std::string line;  // the log's last line; empty: none added
  };
  const std::vector<Case> cases = {
      {"shown", there, no_opener.path().string(), true, {there}, ""},
      {"not there yet",
       gone,
       no_opener.path().string(),
       true,
       {},
       gone + ": the folder does not exist yet | adresář zatím neexistuje"},
      {"no opener",
       there,
       no_opener.path().string(),
       false,
       {there},
       there + kNotStarted + kInstall},
      {"no search path", there, "", false, {there}, there + kNotStarted + kInstall},
      {"opener failed",
       there,
       no_opener.path().string() + ":" + opener.path().string(),
       false,
       {there},
       there + kNotStarted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowEnvironment env;
    env.run.program_folder = folder.Folder();
    env.run.search_path = c.search_path;
    RecordingView view;
    view.file_manager_starts = c.starts;
    FormLogic logic(view, env);  // no pack: the result window's button works without one
    const std::size_t lines = view.log.size();
    logic.OpenFolderClicked(c.folder);
    EXPECT_EQ(view.opened, c.opened);
    if (c.line.empty()) {
      EXPECT_EQ(view.log.size(), lines);
    } else {
      ASSERT_EQ(view.log.size(), lines + 1);
      EXPECT_EQ(view.log.back(), c.line);
    }
    EXPECT_TRUE(view.errors.empty());
  }
}

}  // namespace
}  // namespace orlanvex::test
