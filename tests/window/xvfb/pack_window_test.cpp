// Pack mode in the Qt window on a real X server (Xvfb): a pack picked with
// Pack… and converted with Convert writes, byte for byte, what
// `orlanvex-cli --pack` writes, failed unit and all, and its log ends with
// the totals and the failed units' reasons; Stop part way leaves the units
// not done as they were; a larger window shows a 40-unit pack whole. With ORLANVEX_PACK_SCREENSHOT
// set, the window after the pack is saved there (docs/window-pack.png).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "convert/ffmpeg_program.h"
#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/file_bytes.h"
#include "support/flic_bytes.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/window_pack.h"
#include "window/core/form_layout.h"
#include "window/core/pack_rows.h"
#include "window/form1.h"
#include "window/sheet_window.h"
#include "window/window_test_support.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

class PackWindow : public testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "runs under Xvfb";
    no_ffmpeg_ = FromFsPath(empty_.path());
    ASSERT_EQ(setenv("PATH", no_ffmpeg_.c_str(), 1), 0);
  }
  void Flic(const std::string& name, int frames) { WritePackFlic(pack_.Folder(), name, frames); }
  WindowEnvironment Environment() const {
    WindowEnvironment env =
        MakeWindowEnvironment(program_.Folder(), home_.Folder(), no_ffmpeg_.c_str());
    env.run.converter = ConverterKind::kBuiltin;
    return env;
  }
  // Pack… answered with the pack folder, as a user picks it.
  void PickPack(TForm1& form) {
    form.show_open_dialog = [this](QFileDialog&) { return QString::fromStdString(pack_.Folder()); };
    Control<QPushButton>(form, "Button16")->click();
  }
  std::string Cell(const TForm1& form, int row, int column) const {
    const QTableWidgetItem* item = Control<QTableWidget>(form, "ListView1")->item(row, column);
    return item == nullptr ? "" : item->text().toStdString();
  }

  TempDir program_, home_, work_, empty_, pack_;
  std::string no_ffmpeg_;
};

TEST_F(PackWindow, ConvertWritesWhatTheCliPackWritesAndEndsWithTheFailedUnits) {
  WriteMixedPack(pack_.Folder());
  Flic("knight/KnightRun.flc", 16);
  Flic("knight/KnightDefault.flc", 8);
  WriteWholeFile(pack_.Folder() + "knight/Knight.ini",
                 "[Animations]\r\nDEFAULT=KnightDefault.flc\r\nRUN=KnightRun.flc\r\n");

  const ProgramResult reference =
      RunProgram({ORLANVEX_CLI_PATH, "--converter", "builtin", "--export",
                  work_.Folder() + "Export", "--pack", pack_.Folder()});
  ASSERT_EQ(reference.exit_code, 1) << reference.out << reference.err;

  TForm1 form(Environment());
  QStringList errors;
  form.report_error = [&errors](const QString& text) { errors << text; };
  form.show();
  PickPack(form);
  auto* table = Control<QTableWidget>(form, "ListView1");
  ASSERT_TRUE(table->isVisible());
  EXPECT_FALSE(Control<QWidget>(form, "Edit1")->isVisible());
  ASSERT_EQ(table->rowCount(), 5);
  EXPECT_EQ(Cell(form, 3, 1), "failed | chyba") << "orc fails before any work";
  ClickAndWait(form, Control<QPushButton>(form, "Button1"));

  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  const auto expected = FolderContents(work_.Folder() + "Export");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(FolderContents(program_.Folder() + "Export"), expected);
  const std::vector<std::vector<std::string>> rows = {
      {"archer", "done | hotovo", "file names | názvy souborů", "3", "35"},
      {"goblin", "done | hotovo", "file names | názvy souborů", "2", "15"},
      {"knight", "done | hotovo", "Knight.ini", "3", "25"},
      {"orc", "failed | chyba", "file names | názvy souborů", "0", "0"},
      {"troll", "failed or empty slot | chybná nebo prázdná animace", "file names | názvy souborů",
       "2", "5"}};
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      EXPECT_EQ(Cell(form, row, column), rows[row][column]) << row << ", " << column;
    }
  }
  EXPECT_NE(table->item(3, 0)->toolTip().toStdString().find("which takes one file"),
            std::string::npos);
  // The log ends with the totals the command line's table ends with, in
  // words, and a line for each failed unit with its reason.
  const std::string log = Control<QPlainTextEdit>(form, "Memo")->toPlainText().toStdString();
  const std::vector<std::string> closing = LastLines(log, 3);
  EXPECT_EQ(closing[0],
            "Total: 3 of 5 units done, slots: 10, sprites: 80, warnings: 1 | Celkem: hotovo 3 z 5 "
            "jednotek, animací: 10, spritů: 80, varování: 1");
  EXPECT_NE(LastLines(reference.out, 1).front().find("| 10    | 80      | 1        | 3 of 5"),
            std::string::npos)
      << "the command line's totals";
  EXPECT_TRUE(closing[1].starts_with("orc: failed | chyba: ")) << closing[1];
  EXPECT_NE(closing[1].find("which takes one file"), std::string::npos);
  EXPECT_TRUE(closing[2].starts_with("troll: failed or empty slot")) << closing[2];

  // A double click on a unit opens its sheet, beside the main window (at
  // the screen's left, with room beside it), within the screen, its whole
  // sheet in view and its buttons' captions whole.
  form.move(0, 0);
  QCoreApplication::processEvents();
  emit table->cellDoubleClicked(0, 0);
  SheetWindow* sheet = form.SpriteSheetWindow();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->isVisible());
  const QRect screen = form.screen()->availableGeometry();
  EXPECT_GT(sheet->frameGeometry().left(), form.frameGeometry().right());
  EXPECT_TRUE(screen.contains(sheet->frameGeometry())) << "within the screen";
  auto* scroll = Control<QScrollArea>(*sheet, "SheetScroll");
  EXPECT_GE(scroll->viewport()->width(), sheet->Viewer()->ShownWidth());
  EXPECT_GE(scroll->viewport()->height(), sheet->Viewer()->ShownHeight());
  for (const QPushButton* button : sheet->findChildren<QPushButton*>()) {
    EXPECT_GE(button->width(), button->minimumSizeHint().width()) << button->text().toStdString();
  }

  if (const char* target = std::getenv("ORLANVEX_PACK_SCREENSHOT"); target != nullptr && *target) {
    // Made larger, its failed units sorted first, the first one selected.
    form.SpriteSheetWindow()->close();
    form.resize(900, 520);
    table->horizontalHeader()->sectionClicked(kPackStateColumn);
    table->selectRow(0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(form.grab().toImage().save(QString::fromLocal8Bit(target), "PNG"));
  }
}

// Stop pressed once the first unit is done, while the second waits on a
// converter that never ends: the first keeps its files, the others are
// marked not converted and gain none, the third's sprites, which the workers
// had written aside already, included.
TEST_F(PackWindow, StopPartWayLeavesTheUnitsNotDoneAsTheyWere) {
  const std::string converter = program_.Folder() + ConverterFileName();
  fs::copy_file(std::string(ORLANVEX_FAKE_CONVERTERS) + "/never_ends", converter);
  ASSERT_EQ(chmod(converter.c_str(), 0755), 0);
  Flic("a/walk.flc", 8);
  fs::create_directories(pack_.Folder() + "b");
  WriteBytes(pack_.Folder() + "b/walk.flc", Depth16Flic(16, 8, 16));  // for ffmpeg only
  Flic("c/walk.flc", 8);
  const std::string earlier = program_.Folder() + "Export/c/liste.txt";
  ASSERT_TRUE(ForceDirectories(program_.Folder() + "Export/c"));
  WriteWholeFile(earlier, "an earlier run's");
  WindowEnvironment env = Environment();
  env.run.converter = ConverterKind::kAuto;
  env.run.converter_folder = program_.Folder();
  ASSERT_EQ(setenv("PATH", "/usr/bin:/bin", 1), 0);  // the fake's sleep; the window looks in env
  TForm1 form(env);
  form.show();
  PickPack(form);
  auto* stop = Control<QPushButton>(form, "Button18");
  EXPECT_FALSE(stop->isEnabled());
  QTimer watcher;
  watcher.setInterval(10);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (Cell(form, 0, 1) == "done | hotovo" && stop->isEnabled()) stop->click();
  });
  watcher.start();
  // The converter never ends by itself: a Stop that does not stop fails in seconds.
  ClickAndWait(form, Control<QPushButton>(form, "Button1"), std::chrono::seconds(20));
  watcher.stop();

  EXPECT_EQ(Cell(form, 0, 1), "done | hotovo");
  EXPECT_EQ(Cell(form, 1, 1), "not converted | nepřevedeno");
  EXPECT_EQ(Cell(form, 2, 1), "not converted | nepřevedeno");
  EXPECT_FALSE(stop->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(form, "Button1")->isEnabled());
  const auto left = FolderContents(program_.Folder() + "Export");
  std::vector<std::string> names;
  for (const auto& [name, bytes] : left) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"a/0_0.bmp", "a/1_0.bmp", "a/2_0.bmp", "a/3_0.bmp",
                                             "a/4_0.bmp", "a/liste.txt", "c/liste.txt"}));
  EXPECT_EQ(ReadFile(earlier), "an earlier run's");
  const std::string log = Control<QPlainTextEdit>(form, "Memo")->toPlainText().toStdString();
  EXPECT_EQ(LastLines(log, 1),
            std::vector<std::string>{"Stopped by the user | Zastaveno uživatelem"});
}

// Unit… picks a unit's INI: the slots its keys name show their files, each
// tooltip the key, and Convert writes what orlanvex-cli writes of that INI.
TEST_F(PackWindow, UnitButtonFillsTheSlotsFromTheIni) {
  Flic("Knight/KnightRun.flc", 16);
  Flic("Knight/KnightDefault.flc", 8);
  const std::string ini = pack_.Folder() + "Knight/Knight.ini";
  WriteWholeFile(ini, "[Animations]\nDEFAULT=KnightDefault.flc\nRUN=KnightRun.flc\n");
  const ProgramResult reference = RunProgram(
      {ORLANVEX_CLI_PATH, "--converter", "builtin", "--export", work_.Folder() + "Export", ini});
  ASSERT_EQ(reference.exit_code, 0) << reference.out << reference.err;

  TForm1 form(Environment());
  form.show();
  QString title;
  form.show_open_dialog = [&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    return QString::fromStdString(ini);
  };
  Control<QPushButton>(form, "Button17")->click();
  EXPECT_EQ(title.toStdString(), "Unit INI file | Soubor INI jednotky");
  auto* run = Control<QLineEdit>(form, "Edit2");
  EXPECT_EQ(run->text().toStdString(), "Run: KnightRun.flc (RUN)");
  EXPECT_EQ(form.SlotFile(2), pack_.Folder() + "Knight/KnightRun.flc");
  EXPECT_NE(run->toolTip().toStdString().find("(INI key RUN | klíč INI RUN)"), std::string::npos);
  ClickAndWait(form, Control<QPushButton>(form, "Button1"));
  EXPECT_EQ(FolderContents(program_.Folder() + "Export"),
            FolderContents(work_.Folder() + "Export"));
}

// A 40-unit pack in a window made larger: every column in view, the unit's
// name taking the room gained; a click on State's heading puts the failed
// unit first, in view, on the stand-out colour, its reason the row's tooltip.
TEST_F(PackWindow, ALargerWindowShowsEveryColumnAndTheFailedUnitFirst) {
  constexpr int kUnits = 40;
  constexpr int kFailed = 17;
  for (int unit = 0; unit < kUnits; ++unit) {
    const std::string name = "Unit number " + std::to_string(100 + unit) + " of the mod";
    Flic(name + "/walk.flc", 8);
    if (unit == kFailed) Flic(name + "/other walk.flc", 8);
  }
  TForm1 form(Environment());
  form.show();
  form.resize(1100, 700);
  QCoreApplication::processEvents();
  form.FolderGiven(pack_.Folder());
  auto* table = Control<QTableWidget>(form, "ListView1");
  ASSERT_EQ(table->rowCount(), kUnits);
  int right = 0;
  for (int column = 0; column < table->columnCount(); ++column) right += table->columnWidth(column);
  EXPECT_LE(right, table->viewport()->width()) << "nothing to scroll sideways for";
  EXPECT_GT(table->columnWidth(0), kPackColumnWidths[0]);

  table->horizontalHeader()->sectionClicked(kPackStateColumn);
  EXPECT_EQ(Cell(form, 0, 0), "Unit number 117 of the mod");
  EXPECT_EQ(Cell(form, 0, kPackStateColumn), "failed | chyba");
  EXPECT_EQ(Cell(form, 1, 0), "Unit number 100 of the mod") << "the others keep their order";
  const QRect first = table->visualItemRect(table->item(0, kPackStateColumn));
  EXPECT_TRUE(table->viewport()->rect().contains(first)) << "the failed unit is in view";
  EXPECT_EQ(table->item(0, 1)->background().color(), QColor::fromRgb(kStandOutColour));
  EXPECT_EQ(table->item(1, 1)->background().style(), Qt::NoBrush);
  EXPECT_NE(table->item(0, 0)->toolTip().toStdString().find("which takes one file"),
            std::string::npos);
}

}  // namespace
}  // namespace orlanvex::test
