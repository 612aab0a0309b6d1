// Every caption of the Qt window fits its control on a real X server: the
// text's advance in the control's own font against the room the style leaves
// for text inside the control's rectangle from the geometry table. Walks the
// whole table, so a control added to it is measured too.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>

#include <optional>
#include <string>

#include "window/core/form_layout.h"
#include "window/form1.h"
#include "window/window_test_support.h"

namespace orlanvex::test {
namespace {

// A line edit keeps this much space between its frame and its text on each
// side, beyond the style's contents rectangle (Qt's own constant).
constexpr int kLineEditTextMargin = 2;

struct CaptionRoom {
  QString text;
  int room = 0;  // pixels the text may take
};

CaptionRoom CheckBoxRoom(const QCheckBox& box) {
  QStyleOptionButton option;
  option.initFrom(&box);
  option.text = box.text();
  option.state |= box.isChecked() ? QStyle::State_On : QStyle::State_Off;
  const QRect text = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
  return {box.text(), text.width()};
}

CaptionRoom PushButtonRoom(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  const QRect text =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  return {button.text(), text.width()};
}

CaptionRoom LineEditRoom(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.contentsRect();
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.state |= QStyle::State_Sunken;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QMargins margins = edit.textMargins();
  return {edit.text(),
          contents.width() - margins.left() - margins.right() - 2 * kLineEditTextMargin};
}

CaptionRoom LabelRoom(const QLabel& label) {
  const int indent = label.indent() > 0 ? label.indent() : 0;
  return {label.text(), label.contentsRect().width() - 2 * label.margin() - indent};
}

// A drop-down's longest item, against its field's room.
CaptionRoom ComboBoxRoom(const QComboBox& choice) {
  QStyleOptionComboBox option;
  option.initFrom(&choice);
  option.editable = choice.isEditable();
  option.frame = choice.hasFrame();
  const QRect field = choice.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &choice);
  const QFontMetrics metrics(choice.font());
  QString longest;
  for (int i = 0; i < choice.count(); ++i) {
    if (metrics.horizontalAdvance(choice.itemText(i)) > metrics.horizontalAdvance(longest)) {
      longest = choice.itemText(i);
    }
  }
  return {longest, field.width()};
}

// The caption a control shows and its room; nothing for controls whose text
// is not a caption (the log, the preview, the bar).
std::optional<CaptionRoom> RoomOf(const QWidget& control) {
  if (auto* box = qobject_cast<const QCheckBox*>(&control)) return CheckBoxRoom(*box);
  if (auto* button = qobject_cast<const QPushButton*>(&control)) return PushButtonRoom(*button);
  if (auto* edit = qobject_cast<const QLineEdit*>(&control)) return LineEditRoom(*edit);
  if (auto* label = qobject_cast<const QLabel*>(&control)) return LabelRoom(*label);
  if (auto* choice = qobject_cast<const QComboBox*>(&control)) return ComboBoxRoom(*choice);
  return std::nullopt;
}

TEST(WindowCaptions, EveryCaptionFitsItsControlInTheFontItDrawsWith) {
  TestApplication();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "runs under Xvfb";
  TForm1 form;
  form.show();
  int measured = 0;
  for (const ControlPlace& place : kFormLayout) {
    const QString name = QString::fromUtf8(place.name.data(), place.name.size());
    auto* control = form.findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << place.name;
    const std::optional<CaptionRoom> room = RoomOf(*control);
    if (!room || room->text.isEmpty()) continue;
    const QFontMetrics metrics(control->font());
    const int advance = metrics.horizontalAdvance(room->text);
    EXPECT_LE(advance, room->room)
        << place.name << " \"" << room->text.toStdString() << "\" needs " << advance << " px in "
        << QFontInfo(control->font()).family().toStdString() << " " << control->font().pixelSize()
        << " px, has " << room->room << " of " << place.width;
    ++measured;
  }
  EXPECT_GE(measured, 1);
}

// Every letter of every caption and heading, and every Czech letter a log
// line may hold, is in the font its control draws with, not left to a
// fallback face or an empty box.
TEST(WindowCaptions, EveryLetterIsInTheFontItDrawsWith) {
  TestApplication();
  TForm1 form;
  form.show();
  const QString czech = QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž");
  auto missing = [](const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    QString lacking;
    for (const QChar letter : text) {
      if (!letter.isSpace() && !metrics.inFont(letter)) lacking += letter;
    }
    return lacking.toStdString();
  };
  for (const ControlPlace& place : kFormLayout) {
    auto* control =
        form.findChild<QWidget*>(QString::fromUtf8(place.name.data(), place.name.size()));
    ASSERT_NE(control, nullptr) << place.name;
    const std::optional<CaptionRoom> room = RoomOf(*control);
    if (room) {
      EXPECT_EQ(missing(control->font(), room->text), "") << place.name;
    }
  }
  auto* log = form.findChild<QWidget*>(QStringLiteral("Memo"));
  EXPECT_EQ(missing(log->font(), czech), "") << "the log";
  auto* table = form.findChild<QTableWidget*>(QStringLiteral("ListView1"));
  EXPECT_EQ(missing(table->horizontalHeader()->font(), czech), "") << "the headings";
  for (int column = 0; column < table->columnCount(); ++column) {
    EXPECT_EQ(missing(table->font(), table->horizontalHeaderItem(column)->text()), "");
  }
}

// Each line of a heading, clear of the section's edges by the style's header
// margin on each side, as the style lays out a header's label.
TEST(WindowCaptions, EveryPackHeadingFitsItsColumn) {
  TestApplication();
  TForm1 form;
  form.show();
  auto* table = form.findChild<QTableWidget*>(QStringLiteral("ListView1"));
  ASSERT_NE(table, nullptr);
  QHeaderView* header = table->horizontalHeader();
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const QFontMetrics metrics(header->font());
  ASSERT_GT(table->columnCount(), 0);
  for (int column = 0; column < table->columnCount(); ++column) {
    const QString heading = table->horizontalHeaderItem(column)->text();
    for (const QString& line : heading.split(QLatin1Char('\n'))) {
      const int needs = metrics.horizontalAdvance(line) + 2 * margin;
      EXPECT_LE(needs, header->sectionSize(column))
          << "column " << column << " \"" << line.toStdString() << "\" needs " << needs
          << " px, has " << header->sectionSize(column);
    }
  }
}

}  // namespace
}  // namespace orlanvex::test
