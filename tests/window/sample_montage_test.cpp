// Writes docs/samples.png when ORLANVEX_SAMPLE_MONTAGE names the file: the
// samples converted by orlanvex-cli, one row per sample holding the frames of
// its first two sprite numbers, each named, enlarged on a grey ground so the
// sprites' black backgrounds show (and die1's emptied last frames as black
// dots). README's first example shows it.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <string>

#include "support/sample_conversion.h"
#include "support/temp_dir.h"
#include "window/window_font.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

constexpr int kScale = 2, kCell = 2 * 56, kLabelWidth = 80, kNameHeight = 18, kGap = 8;
constexpr int kColumns = 6;

struct MontageRow {
  const char* label;
  int anim_number;
  int frames;  // per sprite number
};

TEST(SampleMontage, SavedWhenAsked) {
  const char* target = std::getenv("ORLANVEX_SAMPLE_MONTAGE");
  if (target == nullptr || *target == '\0') GTEST_SKIP() << "ORLANVEX_SAMPLE_MONTAGE not set";
  TestApplication();
  TempDir work;
  const ProgramResult result = ConvertSamples(ORLANVEX_CLI_PATH, ORLANVEX_SAMPLES, work.Folder());
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;

  const MontageRow rows[] = {{"walk.flc", 0, 2}, {"run.flc", 5, 3}, {"die1.flc", 40, 3}};
  const int row_height = kCell + kNameHeight + kGap;
  QImage montage(kLabelWidth + kColumns * (kCell + kGap), 3 * row_height + kGap,
                 QImage::Format_RGB32);
  montage.fill(QColor(96, 96, 96));
  QPainter painter(&montage);
  painter.setFont(TahomaFont(13));
  painter.setPen(Qt::white);
  for (int r = 0; r < 3; ++r) {
    const int top = kGap + r * row_height;
    painter.drawText(QRect(kGap, top, kLabelWidth, kCell), Qt::AlignVCenter, rows[r].label);
    for (int c = 0; c < 2 * rows[r].frames; ++c) {
      const std::string name = std::to_string(rows[r].anim_number + c / rows[r].frames) + "_" +
                               std::to_string(c % rows[r].frames) + ".bmp";
      const QImage sprite(QString::fromStdString(work.Folder() + "Export/" + name));
      ASSERT_FALSE(sprite.isNull()) << name;
      const QImage big = sprite.scaled(sprite.size() * kScale);  // nearest: pixels stay sharp
      const int left = kLabelWidth + c * (kCell + kGap);
      painter.drawImage(left + (kCell - big.width()) / 2, top + (kCell - big.height()) / 2, big);
      painter.drawText(QRect(left, top + kCell, kCell, kNameHeight), Qt::AlignCenter,
                       QString::fromStdString(name));
    }
  }
  painter.end();
  ASSERT_TRUE(montage.save(QString::fromLocal8Bit(target), "PNG"));
}

}  // namespace
}  // namespace orlanvex::test
