// Convert pressed in the window: real runs with the real converter from PATH,
// watched from inside the event pump the way a user sees them.
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

#include "convert/convert.h"
#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/program_folder_environment.h"
#include "support/summary_line.h"
#include "support/temp_dir.h"
#include "window/form1.h"
#include "window/preview_widget.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

const QColor kYellow(255, 255, 0);
const QColor kLime(0, 255, 0);

// Notes a box's base colour each time its palette changes.
class ColourRecorder : public QObject {
 public:
  explicit ColourRecorder(std::vector<QColor>& colours) : colours_(colours) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange) {
      colours_.push_back(static_cast<QWidget*>(watched)->palette().color(QPalette::Base));
    }
    return false;
  }

 private:
  std::vector<QColor>& colours_;
};

// What one tick of the pump saw.
struct Glimpse {
  bool convert_enabled, reset_enabled;
  std::array<QColor, kSlotCount> marks;
  bool preview_shows_sprite;
};

class Form1Run : public ::testing::Test {
 protected:
  Form1Run() : form(Environment()) {
    form.report_error = [this](const QString& text) { errors.push_back(text); };
    form.show_open_dialog = [this](QFileDialog&) { return std::exchange(answer, QString()); };
    // A zero timer fires whenever the window's thread is free: every tick
    // during the run is a look at the window in the middle of it.
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [this] { Watch(); });
  }

  WindowEnvironment Environment() {
    WindowEnvironment env = ProgramFolderEnvironment(program.Folder(), ConverterKind::kFfmpeg);
    const char* path = std::getenv("PATH");
    env.run.search_path = path != nullptr ? path : "/usr/bin";
    return env;
  }

  std::string Flic(const std::string& name, const FlicSpec& spec) {
    const std::string path = inputs.Folder() + name;
    WriteFlicFile(path, spec);
    return path;
  }
  void Fill(int slot, const std::string& path) {
    answer = QString::fromStdString(path);
    Control<QPushButton>(form, "Button" + std::to_string(slot + 1))->click();
  }
  void Convert() {
    watcher.start();
    ClickAndWait(form, Control<QPushButton>(form, "Button1"));
    watcher.stop();
  }

  void Watch() {
    if (!form.Running()) return;
    Glimpse g{Control<QPushButton>(form, "Button1")->isEnabled(),
              Control<QPushButton>(form, "Button15")->isEnabled(),
              {},
              false};
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      g.marks[slot - 1] =
          Control<QLineEdit>(form, "Edit" + std::to_string(slot))->palette().color(QPalette::Base);
    }
    for (Argb pixel : Control<PreviewWidget>(form, "img")->Bitmap().Pixels()) {
      if (pixel != kOpaqueBlack) g.preview_shows_sprite = true;
    }
    seen.push_back(g);
    if (on_tick) on_tick();
  }

  // Every base colour box takes from now on, in order.
  void RecordColours(QLineEdit* box) {
    colour_recorder = std::make_unique<ColourRecorder>(run_box_colours);
    box->installEventFilter(colour_recorder.get());
  }

  QStringList LogLines() {
    return Control<QPlainTextEdit>(form, "Memo")->toPlainText().split('\n');
  }
  std::string ExportDir() const { return program.Folder() + "Export" + kPathSeparator; }

  QApplication& application = TestApplication();
  TempDir program, temp, inputs;
  TForm1 form;
  QTimer watcher;
  std::vector<Glimpse> seen;
  std::function<void()> on_tick;
  QString answer;
  std::vector<QString> errors;
  std::vector<QColor> run_box_colours;
  std::unique_ptr<ColourRecorder> colour_recorder;
};

TEST_F(Form1Run, RealRunLocksTheCommandsMarksTheSlotsAndEndsDone) {
  const std::string run = Flic("run.flc", UnitFlic(64, 48, 24));
  const std::string alert = Flic("alert.flc", UnitFlic(40, 30, 16));
  Fill(2, run);
  Fill(5, alert);
  const QColor plain = Control<QLineEdit>(form, "Edit1")->palette().color(QPalette::Base);
  RecordColours(Control<QLineEdit>(form, "Edit2"));
  Convert();

  ASSERT_FALSE(seen.empty()) << "the run pumped events";
  for (const Glimpse& g : seen) {
    EXPECT_FALSE(g.convert_enabled);
    EXPECT_FALSE(g.reset_enabled);
  }
  // Marks may change twice between two looks on a busy machine: the box's
  // own palette changes say every colour it took, in order.
  EXPECT_EQ(run_box_colours, (std::vector<QColor>{kYellow, kLime, plain}));

  EXPECT_TRUE(errors.empty());
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    EXPECT_EQ(
        Control<QLineEdit>(form, "Edit" + std::to_string(slot))->palette().color(QPalette::Base),
        plain);
  }
  EXPECT_TRUE(Control<QPushButton>(form, "Button1")->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(form, "Button15")->isEnabled());

  const QStringList log = LogLines();
  ASSERT_GT(log.size(), 8);
  EXPECT_EQ(log[4], "Exportované animace jsou LOW DETAIL");
  // Where the files go, in full, before the run's first line.
  const QString export_folder = QString::fromStdString(program.Folder() + "Export");
  EXPECT_EQ(log[5], "Export folder: " + export_folder + " | Adresář exportu: " + export_folder);
  EXPECT_EQ(log[6], "Converting ... | Převádim ...");
  // ffmpeg says nothing of a good file; each slot's frames line stands for it.
  ASSERT_EQ(log.size(), 12);
  EXPECT_EQ(log[7].toStdString(), FileNameOf(run) + ": 24 frames | 24 snímků");
  EXPECT_EQ(log[8].toStdString(), FileNameOf(alert) + ": 16 frames | 16 snímků");
  EXPECT_EQ(log[9], "Done. | Hotovo.");
  EXPECT_TRUE(log[10].contains(':')) << log[10].toStdString();
  EXPECT_EQ(log[11].toStdString(), SummaryText(25, export_folder.toStdString()));

  auto* bar = Control<QProgressBar>(form, "ProgressBar");
  EXPECT_EQ(bar->value(), 65);
  EXPECT_NE(PaintedColour(*bar, bar->width() / 2, bar->height() / 2), QColor(255, 0, 0));

  const Surface32& preview = Control<PreviewWidget>(form, "img")->Bitmap();
  EXPECT_FALSE(preview.Empty());
  for (Argb pixel : preview.Pixels()) ASSERT_EQ(pixel, kOpaqueBlack);

  for (const char* name : {"5_0.bmp", "9_2.bmp", "20_0.bmp", "24_1.bmp", "liste.txt"}) {
    EXPECT_TRUE(FileExists(ExportDir() + name)) << name;
  }
  EXPECT_FALSE(FileExists(temp.Folder() + kTempGifName));
}

// The run takes the slots as Convert found them: a file picked during the
// run waits for the next one.
TEST_F(Form1Run, FilePickedDuringTheRunCountsInTheNextRun) {
  Fill(1, Flic("walk.flc", UnitFlic(40, 30, 16)));
  const std::string liedown = Flic("liedown.flc", UnitFlic(40, 30, 8));
  bool picked = false;
  on_tick = [&] {
    if (picked) return;
    picked = true;
    Fill(12, liedown);
  };
  Convert();
  EXPECT_TRUE(picked);
  EXPECT_EQ(form.SlotFile(12), liedown);
  EXPECT_TRUE(FileExists(ExportDir() + "0_0.bmp"));
  EXPECT_FALSE(FileExists(ExportDir() + "55_0.bmp"));
  EXPECT_EQ(LogLines()[LogLines().size() - 3], "Done. | Hotovo.");
  on_tick = nullptr;
  Convert();
  EXPECT_TRUE(FileExists(ExportDir() + "55_0.bmp"));
  EXPECT_TRUE(FileExists(ExportDir() + "59_0.bmp"));
}

// A file where the export folder should be: the folder cannot be made, the
// first sprite cannot be written, and the error reaches the message box.
TEST_F(Form1Run, SpriteThatCannotBeWrittenShowsTheErrorBoxAndTheWindowGoesOn) {
  std::ofstream(program.Folder() + "Export") << "in the way";
  Flic("walk.flc", UnitFlic(40, 30, 8));
  // A window with its own report, checked as a user sees it.
  TForm1 real_report_form(Environment());
  const QColor plain =
      Control<QLineEdit>(real_report_form, "Edit1")->palette().color(QPalette::Base);
  struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
  };
  std::vector<BoxSeen> boxes;
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes.push_back({box->windowTitle(), box->text(), box->icon()});
      box->accept();
    }
  });
  real_report_form.show_open_dialog = [this](QFileDialog&) {
    return QString::fromStdString(inputs.Folder() + "walk.flc");
  };
  Control<QPushButton>(real_report_form, "Button2")->click();
  closer.start();
  ClickAndWait(real_report_form, Control<QPushButton>(real_report_form, "Button1"));
  closer.stop();

  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Orlanvex");
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes[0].text.contains("Export")) << boxes[0].text.toStdString();

  // The window goes on working: commands back, marks plain, no closing lines,
  // and a run into a good folder succeeds.
  EXPECT_TRUE(Control<QPushButton>(real_report_form, "Button1")->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(real_report_form, "Button15")->isEnabled());
  EXPECT_EQ(Control<QLineEdit>(real_report_form, "Edit1")->palette().color(QPalette::Base), plain);
  const QStringList after_error =
      Control<QPlainTextEdit>(real_report_form, "Memo")->toPlainText().split('\n');
  EXPECT_FALSE(after_error.contains("Done. | Hotovo."));
  Control<QLineEdit>(real_report_form, "Edit14")->setText("Good");
  ClickAndWait(real_report_form, Control<QPushButton>(real_report_form, "Button1"));
  EXPECT_TRUE(FileExists(program.Folder() + "Good" + kPathSeparator + "0_0.bmp"));
  EXPECT_EQ(boxes.size(), 1u);
}

// The window closed at two moments: the first look, while the converter is
// still at work, and the first preview, when a slot is done. Either way no
// liste.txt is written: the run did not finish.
struct CloseMoment {
  const char* name;
  bool (*now)(const Glimpse&);
  bool first_slot_done;  // by the time of the close
  friend void PrintTo(const CloseMoment& moment, std::ostream* out) { *out << moment.name; }
};

class Form1Close : public Form1Run, public ::testing::WithParamInterface<CloseMoment> {};

TEST_P(Form1Close, EndsTheRunWithoutAChildOrTempGif) {
  Fill(1, Flic("walk.flc", UnitFlic(40, 30, 8)));
  Fill(2, Flic("run.flc", UnitFlic(320, 240, 96)));
  form.show();
  bool close_accepted = true;
  bool closed = false;
  on_tick = [&] {
    if (closed || !GetParam().now(seen.back())) return;
    closed = true;
    close_accepted = form.close();
  };
  Convert();

  ASSERT_TRUE(closed);
  EXPECT_FALSE(close_accepted) << "the close waits for the run to unwind";
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(errors.empty()) << "closing is no error: "
                              << (errors.empty() ? "" : errors[0].toStdString());
  int status = 0;
  EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD) << "no converter left running or unreaped";
  EXPECT_FALSE(FileExists(temp.Folder() + kTempGifName));
  EXPECT_FALSE(LogLines().contains("Done. | Hotovo."));
  if (!GetParam().first_slot_done) {
    EXPECT_FALSE(FileExists(ExportDir() + "4_0.bmp")) << "slot 1 was not finished";
  }
  EXPECT_FALSE(FileExists(ExportDir() + "9_11.bmp")) << "slot 2 was not finished";
  EXPECT_FALSE(FileExists(ExportDir() + "liste.txt"));
  EXPECT_TRUE(Control<QPushButton>(form, "Button1")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, Form1Close,
    ::testing::Values(CloseMoment{"ConverterRunning", [](const Glimpse&) { return true; }, false},
                      CloseMoment{"SpriteShown",
                                  [](const Glimpse& g) { return g.preview_shows_sprite; }, true}),
    [](const ::testing::TestParamInfo<CloseMoment>& info) { return info.param.name; });

TEST_F(Form1Run, MovedFoldersAreLoggedOnce) {
  WindowEnvironment env = ProgramFolderEnvironment(program.Folder(), ConverterKind::kFfmpeg);
  env.folders_moved = true;
  TForm1 moved(env);
  ClickAndWait(moved, Control<QPushButton>(moved, "Button1"));
  ClickAndWait(moved, Control<QPushButton>(moved, "Button1"));
  const QString line = QString::fromStdString(FoldersMovedLogLine(env));
  EXPECT_EQ(Control<QPlainTextEdit>(moved, "Memo")->toPlainText().split('\n').count(line), 1);
}

// An absolute export name is the folder itself, not one beside the program.
TEST_F(Form1Run, AbsoluteExportNameIsUsedAsItStands) {
  TempDir elsewhere;
  const std::string folder = elsewhere.Folder() + "out";
  Control<QLineEdit>(form, "Edit14")->setText(QString::fromStdString(folder));
  Fill(2, Flic("run.flc", UnitFlic(40, 30, 8)));
  Convert();
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(FileExists(folder + "/5_0.bmp"));
  EXPECT_TRUE(FileExists(folder + "/liste.txt"));
  EXPECT_FALSE(DirectoryExists(program.Folder() + elsewhere.Folder()));
}

// The bar's error look stays with the run that failed: red after a run whose
// slot failed, its normal look again once the next run starts.
TEST_F(Form1Run, ErrorLookLastsUntilTheNextRun) {
  auto* bar = Control<QProgressBar>(form, "ProgressBar");
  const QPoint middle(bar->width() / 2, bar->height() / 2);
  WriteWholeFile(inputs.Folder() + "broken.flc", "no FLIC at all");
  Fill(1, inputs.Folder() + "broken.flc");
  Convert();
  EXPECT_EQ(PaintedColour(*bar, middle.x(), middle.y()), QColor(255, 0, 0));
  Control<QPushButton>(form, "Button15")->click();
  EXPECT_EQ(PaintedColour(*bar, middle.x(), middle.y()), QColor(255, 0, 0)) << "Reset keeps it";
  Fill(1, Flic("walk.flc", UnitFlic(40, 30, 8)));
  bool normal_during_run = false;
  on_tick = [&] { normal_during_run = normal_during_run || bar->styleSheet().isEmpty(); };
  Convert();
  EXPECT_TRUE(normal_during_run);
  EXPECT_NE(PaintedColour(*bar, middle.x(), middle.y()), QColor(255, 0, 0));
}

}  // namespace
}  // namespace orlanvex::test
