/*
 * Chooses a font family by trying several sources in turn and builds a QFont from it, so a font
 * file that is missing or unusable leads to the next source instead of an error.
 */
#include "window/window_font.h"

#include <QFile>
#include <QFontDatabase>

namespace orlanvex {

namespace {

constexpr char kTahoma[] = "Tahoma";
// Debian's fonts-wine: drawn to Tahoma's metrics, so captions fit their boxes.
constexpr char kWineTahoma[] = "/usr/share/wine/fonts/tahoma.ttf";

// Empty when the file is missing, when Qt rejects it with a negative id, or when it yields no
// family.
QString LoadWineTahoma() {
  if (!QFile::exists(kWineTahoma)) return {};
  const int id = QFontDatabase::addApplicationFont(kWineTahoma);
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.first();
}

}  // namespace

QString TahomaFamily() {
  if (QFontDatabase::families().contains(kTahoma, Qt::CaseInsensitive)) return kTahoma;
  const QString wine = LoadWineTahoma();
  if (!wine.isEmpty()) return wine;
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont TahomaFont(int pixel_size) {
  QFont font(TahomaFamily());
  font.setPixelSize(pixel_size);
  return font;
}

}  // namespace orlanvex
