// What the window keeps of itself between starts: its size, the export box,
// the stale sprites' box and the civ colours, back as they were kept; whatever a file holds
// that is not a setting of ours gives the default, never an error.
#include <gtest/gtest.h>

#include <string>

#include "platform/file_system.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "window/core/form_logic.h"
#include "window/core/recording_view.h"
#include "window/core/window_settings.h"

namespace orlanvex::test {
namespace {

SettingsFile FileIn(const TempDir& base) {
  return {base.Folder() + "orlanvex/window", base.Folder(), "HOME", {}};
}

TEST(WindowSettings, KeptAndReadBack) {
  TempDir base;
  const SettingsFile file = FileIn(base);
  EXPECT_EQ(ReadWindowSettings(file), WindowSettings{}) << "nothing kept yet";
  for (const CivColours& civ : {CivColours{}, CivColours{0, {}}, CivColours{31, {}},
                                CivColours{std::nullopt, "C:\\Civ3\\Palettes\\ntp07.pcx"}}) {
    const WindowSettings kept{{900, 700}, "C:\\Mody\\Příšery Export", true, civ};
    EXPECT_EQ(KeepWindowSettings(file, kept), std::nullopt);
    EXPECT_EQ(ReadWindowSettings(file), kept);
  }
  // A line break cannot end the export name early.
  EXPECT_EQ(KeepWindowSettings(file, {{900, 700}, "Export\nwidth=5000", false, {}}), std::nullopt);
  EXPECT_EQ(ReadWindowSettings(file), (WindowSettings{{900, 700}, "Exportwidth=5000", false, {}}));
}

TEST(WindowSettings, WhatIsNotOursGivesTheDefault) {
  struct Row {
    const char* text;
    WindowSettings read;
  };
  const Row rows[] = {
      {"", {}},
      {"width=800\r\nheight=600\r\n", {{800, 600}, "Export", false, {}}},
      {"width=200\nheight=100\n", {}},  // under the design's size
      {"width=99999\nheight=-5\nremove-stale=yes\n", {}},
      {"width=8x0\nexport=\nremove-stale=1", {{647, 412}, "", true, {}}},
      {"garbage\n=\nheight=500\nsomething=else\n", {{647, 500}, "Export", false, {}}},
      {"civ-colours=32\n", {}},  // no civ of the game's
      {"civ-colours=\n", {}},
      {"civ-colours=12\n", {{}, "Export", false, {12, {}}}},
  };
  TempDir base;
  const SettingsFile file = FileIn(base);
  ASSERT_TRUE(ForceDirectories(base.Folder() + "orlanvex"));
  for (const Row& row : rows) {
    WriteWholeFile(file.path, row.text);
    EXPECT_EQ(ReadWindowSettings(file), row.read) << row.text;
  }
}

// The window opens with what it was closed with; a settings base that is
// not there costs one log line, once, and the window closes all the same.
TEST(WindowSettings, TheWindowOpensAsItWasClosed) {
  TempDir program, base;
  WindowEnvironment env = MakeWindowEnvironment(program.Folder(), base.Folder(), "");
  env.settings_file = FileIn(base);
  {
    RecordingView view;
    FormLogic logic(view, env);
    logic.ShowInitialState();
    EXPECT_EQ(logic.StartSize(), ClientSize{});
    view.export_text = "Mod Export";
    view.remove_stale = true;
    logic.WindowClosing({1000, 300});
  }
  RecordingView view;
  FormLogic logic(view, env);
  logic.ShowInitialState();
  EXPECT_EQ(logic.StartSize(), (ClientSize{1000, 412}));
  EXPECT_EQ(view.export_text, "Mod Export");
  EXPECT_TRUE(view.remove_stale);

  env.settings_file.base = base.Folder() + "gone";
  env.settings_file.path = env.settings_file.base + "/orlanvex/window";
  RecordingView lost;
  FormLogic refused(lost, env);
  refused.WindowClosing({700, 500});
  refused.WindowClosing({700, 500});
  const std::vector<std::string> log = LogLinesOf(lost);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0],
            SettingsNotKeptLine("HOME " + env.settings_file.base + " does not exist | HOME " +
                                env.settings_file.base + " neexistuje"));
  EXPECT_FALSE(DirectoryExists(env.settings_file.base));
}

}  // namespace
}  // namespace orlanvex::test
