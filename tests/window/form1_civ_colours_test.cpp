// The civ colours chosen in the Qt window reach the run: a civ's number
// from the drop-down and the same civ's PCX file from its picker give the
// same sprites, which differ from the file's own colours.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/pcx_palette_file.h"
#include "support/program_folder_environment.h"
#include "support/temp_dir.h"
#include "window/form1.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

// Converts one unit three times in the same window and compares the exported folders: first with
// its own colours, then with a civ from the drop-down, then with a PCX file from the picker. The
// unit and its Palettes folder sit side by side in one temporary folder, while the exports go
// under the program's folder. The convert lambda is the path all three runs share, so only the
// colour choice differs between them.
TEST(Form1CivColours, TheChoiceReachesTheRun) {
  TestApplication();
  TempDir program, mod;
  const std::string units = mod.Folder() + "Units/";
  fs::create_directories(ToFsPath(units + "Archer"));
  fs::create_directories(ToFsPath(units + "Palettes"));
  WriteFlicFile(units + "Archer/ArcherRun.flc", UnitFlic(20, 14, 8));
  WriteWholeFile(units + "Archer/Archer.ini", "[Animations]\nRUN=ArcherRun.flc\n");
  WriteWholeFile(units + "Palettes/ntp03.pcx", PcxPaletteFile(90, 40));
  TForm1 form(ProgramFolderEnvironment(program.Folder(), ConverterKind::kBuiltin));
  QStringList errors;
  form.report_error = [&](const QString& text) { errors.push_back(text); };
  QString answer;
  // The path is handed out once and then cleared, so a further dialog would get an empty answer.
  form.show_open_dialog = [&](QFileDialog&) { return std::exchange(answer, QString()); };
  form.UnitGiven(units + "Archer");
  auto* choice = Control<QComboBox>(form, "ComboBox1");
  auto* exports = Control<QLineEdit>(form, "Edit14");
  // Each run has its own export name, so no run can overwrite sprites that are still to be
  // compared.
  auto convert = [&](const char* export_name) {
    exports->setText(export_name);
    ClickAndWait(form, Control<QPushButton>(form, "Button1"));
    return FolderContents(program.Folder() + export_name + "/Archer");
  };
  ASSERT_EQ(choice->currentIndex(), 0);
  const auto own = convert("Own");
  // Row 0 is the start choice, so civ 3 sits at row 3 + 1 = 4.
  choice->setCurrentIndex(4);
  ASSERT_EQ(choice->currentText().toStdString(), "Civ 3 colours | Barvy civilizace 3");
  const auto civ = convert("Civ");
  answer = QString::fromStdString(units + "Palettes/ntp03.pcx");
  Control<QPushButton>(form, "Button20")->click();
  EXPECT_EQ(choice->currentText().toStdString(), "PCX: ntp03.pcx");
  const auto file = convert("File");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  ASSERT_TRUE(own.contains("0_0.bmp"));
  EXPECT_NE(civ.at("0_0.bmp"), own.at("0_0.bmp"));
  // The whole folders must match here, not just the first sprite.
  EXPECT_EQ(civ, file);
}

}  // namespace
}  // namespace orlanvex::test
