// The window as it opens: caption, size, controls, texts, settings, tab order.
#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <vector>

#include "window/core/form_layout.h"
#include "window/form1.h"
#include "window/preview_widget.h"
#include "window/window_font.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

// Compares a freshly made form with the geometry table, the slot table and texts spelled out in
// the tests. Controls are found by object name, which is also the name in the geometry table, so
// that name ties an expected row to its widget. ExpectedPlacements joins the tables into one list,
// used both for the opening layout and for the layout after the window is shrunk back. Each test
// has its own form, so the resizing in one cannot disturb the sizes another expects.
class Form1Layout : public ::testing::Test {
 protected:
  QApplication& application = TestApplication();  // before any widget
  TForm1 form;
};

// One expected control, with its rectangle in the form's own coordinates.
struct Placement {
  std::string name;
  QRect geometry;
  std::string caption;  // text for buttons, boxes, labels, check boxes; empty when none
};

// Places from the geometry table both views share (its own values are pinned
// by FormLayout in tests/window/core); captions as this view shows them.
std::vector<Placement> ExpectedPlacements() {
  std::vector<Placement> rows;
  // The rows must keep the table's order, because the captions below are filled in through
  // IndexOf, the control's index in that table.
  for (const ControlPlace& place : kFormLayout) {
    rows.push_back(
        {std::string(place.name), QRect(place.left, place.top, place.width, place.height), ""});
  }
  for (const AnimationSlot& slot : kSlots) {
    rows.at(IndexOf(SlotPathBox(slot.slot))).caption = slot.slot_caption;
    rows.at(IndexOf(SlotPicker(slot.slot))).caption = "...";
  }
  const std::pair<const char*, const char*> captions[] = {
      {"Label1", "Export to directory | Export do adresáře:"},
      {"Edit14", "Export"},
      {"CheckBox",
       "Save animation to Export directory as GIF | Uložit animaci do adresáře exportu jako GIF"},
      {"CheckBox1", "Remove trasparency pixels from image | Odstranění průhledných bodů z obrázku"},
      {"Button15", "Reset"},
      {"Button1", "Convert | Konvertovat"},
      {"Button16", "Pack… | Balík…"},
      {"Button17", "Unit… | Jednotka…"},
      {"Button18", "Stop | Zastavit"},
      {"Button19", "Open export folder | Otevřít adresář exportu"},
      {"CheckBox2", "Remove stale sprites | Odstranit staré sprity"}};
  // Rows named neither here nor by a slot keep an empty caption, which is what CaptionOf gives for
  // a control without one.
  for (const auto& [name, caption] : captions) {
    for (Placement& row : rows) {
      if (row.name == name) row.caption = caption;
    }
  }
  return rows;
}

// QAbstractButton covers push buttons and check boxes alike. Other kinds, such as the log, give an
// empty string even when they hold text.
QString CaptionOf(const QWidget& control) {
  if (auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  return {};
}

TEST_F(Form1Layout, EveryControlHasItsPlaceSizeAndCaption) {
  const std::vector<Placement> rows = ExpectedPlacements();
  // Thirteen path boxes and thirteen pickers make 26 rows, which leaves 15 for the other controls.
  // The count is pinned because the loop follows the table and would not notice an entry dropped
  // from it.
  ASSERT_EQ(rows.size(), 41u);
  for (const Placement& row : rows) {
    SCOPED_TRACE(row.name);
    auto* control = Control<QWidget>(form, row.name);
    ASSERT_NE(control, nullptr);
    // Geometry is relative to the parent, so the comparison below holds only for direct children
    // of the form.
    EXPECT_EQ(control->parentWidget(), &form);
    EXPECT_EQ(control->geometry(), row.geometry);
    EXPECT_EQ(CaptionOf(*control).toStdString(), row.caption);
  }
  EXPECT_NE(form.findChild<PreviewWidget*>("img"), nullptr);
  EXPECT_TRUE(form.acceptDrops()) << "files dropped beside the boxes go by their names";
  // Files are dropped on the path boxes or the window itself, none on the
  // other controls. The file dialog is a window of its own and keeps its
  // drag and drop.
  for (const QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isWindow()) continue;
    // Edit1 to Edit13 are path boxes; Edit14 shares the prefix but holds the export name.
    const bool path_box = w->objectName().startsWith("Edit") && w->objectName() != "Edit14";
    EXPECT_EQ(w->acceptDrops(), path_box) << "no drag and drop: " << w->objectName().toStdString();
    // A scroll area's viewport is a widget with a drop setting of its own, so it is checked apart
    // from the area.
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
      EXPECT_FALSE(area->viewport()->acceptDrops()) << w->objectName().toStdString();
    }
  }
  EXPECT_NE(form.findChild<QPlainTextEdit*>("Memo"), nullptr);
}

// A larger window gives every control the place the geometry table gives it
// at that size; the design's size is the least the window takes.
TEST_F(Form1Layout, ControlsTakeTheirShareWhenTheWindowIsResized) {
  form.show();  // a hidden widget is told of its size when it shows
  form.resize(900, 600);
  for (std::size_t i = 0; i < kFormLayout.size(); ++i) {
    // The cast relies on FormControl counting in the same order as the table.
    const ControlRect place = PlaceIn(static_cast<FormControl>(i), {900, 600});
    EXPECT_EQ(Control<QWidget>(form, std::string(kFormLayout[i].name))->geometry(),
              QRect(place.left, place.top, place.width, place.height))
        << kFormLayout[i].name;
  }
  // 300 by 200 is below the minimum, so Qt holds the form at the design's size. The controls must
  // then be back exactly where they opened, which shows that no rounding from the larger size is
  // carried along.
  form.resize(300, 200);
  EXPECT_EQ(form.size(), QSize(kClientWidth, kClientHeight));
  for (const Placement& row : ExpectedPlacements()) {
    EXPECT_EQ(Control<QWidget>(form, row.name)->geometry(), row.geometry) << row.name;
  }
}

TEST_F(Form1Layout, WindowOpensWithTitleSizeFrameAndFace) {
  EXPECT_EQ(form.objectName(), "Form1");
#if defined(__x86_64__) || defined(_M_X64)
  // Spelled out here so that the text itself is pinned; on other targets the caption is only
  // compared with what WindowTitle() returns.
  EXPECT_EQ(form.windowTitle(), "Orlanvex 1.3.0 (x64)");
#else
  EXPECT_EQ(form.windowTitle(), QString::fromStdString(WindowTitle()));
#endif
  EXPECT_EQ(form.size(), QSize(kClientWidth, kClientHeight));
  EXPECT_EQ(form.minimumSize(), QSize(kClientWidth, kClientHeight));
  // Equal minimum and maximum sizes would make the window fixed.
  EXPECT_NE(form.minimumSize(), form.maximumSize()) << "sizeable";
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
  EXPECT_TRUE(form.autoFillBackground());
}

TEST_F(Form1Layout, WindowOpensCentredOnItsScreen) {
  ASSERT_NE(form.screen(), nullptr);
  const QPoint centre = form.screen()->availableGeometry().center();
  // Halving odd sizes can put the centre a pixel off in each direction, and 1 + 1 = 2 is the
  // distance allowed.
  EXPECT_LE((form.geometry().center() - centre).manhattanLength(), 2);
}

TEST_F(Form1Layout, TahomaAtElevenPixelsAndTheLogAtNine) {
  // pixelSize() gives -1 for a font set in points, so this also proves that the size is set in
  // pixels.
  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_EQ(Control<QPushButton>(form, "Button1")->font().pixelSize(), 11);
  EXPECT_EQ(Control<QLineEdit>(form, "Edit1")->font().pixelSize(), 11);
  EXPECT_EQ(Control<QPlainTextEdit>(form, "Memo")->font().pixelSize(), 9);
  // This is only the family asked for; QFontInfo below tells which one was found, and that can be
  // checked only where the font file is installed.
  EXPECT_EQ(form.font().family(), TahomaFamily());
  if (QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) {
    EXPECT_EQ(QFontInfo(form.font()).family(), "Tahoma") << "the font really resolves";
  }
}

TEST_F(Form1Layout, InitialTextsChecksLogAndBar) {
  for (const AnimationSlot& slot : kSlots) {
    auto* box = Control<QLineEdit>(form, "Edit" + std::to_string(slot.slot));
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(form.SlotPathText(slot.slot), slot.slot_caption);
  }
  EXPECT_FALSE(Control<QLineEdit>(form, "Edit14")->isReadOnly());
  EXPECT_FALSE(Control<QCheckBox>(form, "CheckBox")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(form, "CheckBox1")->isChecked());

  auto* memo = Control<QPlainTextEdit>(form, "Memo");
  EXPECT_EQ(memo->toPlainText().toStdString(),
            "Use only animations with purple background color !!!\n"
            "Exported animations are LOW DETAIL\n"
            "\n"
            "Použijte animace s fialovým pozadím !!!\n"
            "Exportované animace jsou LOW DETAIL");
  // The blank line counts as a block too. The log test in Form1Host skips these same five lines
  // before it compares its own.
  EXPECT_EQ(memo->blockCount(), 5);
  EXPECT_FALSE(memo->isReadOnly());
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // With the bar always there, the width the text wraps to does not change when the log outgrows
  // its box.
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  auto* bar = Control<QProgressBar>(form, "ProgressBar");
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 65);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(bar->orientation(), Qt::Horizontal);
  EXPECT_TRUE(bar->styleSheet().isEmpty()) << "normal state";
  // Pinned beside the bar's own maximum, so that a change to either one shows up here.
  EXPECT_EQ(kProgressMax, 65);

  EXPECT_TRUE(Control<QPushButton>(form, "Button1")->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(form, "Button15")->isEnabled());
  EXPECT_TRUE(Control<PreviewWidget>(form, "img")->Bitmap().Empty());
}

// The progress bar and the preview take no focus, so Tab passes them by; the
// controls that do take it follow the design's order.
TEST_F(Form1Layout, TabOrderFollowsTheDesign) {
  std::vector<std::string> expected = {"Button1"};
  for (int i = 1; i <= 13; ++i) expected.push_back("Edit" + std::to_string(i));
  // The picker of slot n is Button n + 1: slot 1 has Button2 and slot 13 has Button14. Tab goes
  // through all the path boxes first and only then through the pickers.
  for (int i = 2; i <= 14; ++i) expected.push_back("Button" + std::to_string(i));
  for (const char* name : {"Button15", "Memo", "Edit14", "CheckBox", "CheckBox1", "Button16",
                           "Button17", "Button18", "Button19", "ListView1", "CheckBox2"}) {
    expected.push_back(name);
  }
  for (const char* name : {"ProgressBar", "img", "Label1"}) {
    EXPECT_FALSE(Control<QWidget>(form, name)->focusPolicy() & Qt::TabFocus) << name;
  }

  std::vector<std::string> seen;
  QWidget* const first = Control<QWidget>(form, "Button1");
  QWidget* w = first;
  // The focus chain is a ring, so the walk starts at Button1 and ends when it comes round again.
  // The limit of 100 names stops a walk that keeps meeting tab stops without getting back there.
  do {
    const bool tab_stop = (w->focusPolicy() & Qt::TabFocus) != 0;
    // The chain also runs through inner widgets such as viewports and through windows owned by the
    // form, so only the form's direct children that take Tab are kept.
    if (w->parentWidget() == &form && !w->isWindow() && tab_stop) {
      seen.push_back(w->objectName().toStdString());
    }
    w = w->nextInFocusChain();
  } while (w != first && seen.size() < 100);
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace orlanvex::test
