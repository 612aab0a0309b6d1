// PreviewWidget: the main window's sprite preview. Owns a copy of the last
// bitmap it was given and paints it centred at scale 1 on a black background.
#pragma once

#include <QWidget>

#include "image/surface32.h"

namespace orlanvex {

class PreviewWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewWidget(QWidget* parent = nullptr);

  // The preview becomes an exact copy of sprite.
  void ShowSprite(const Surface32& sprite);
  // Every pixel opaque black; the size stays.
  void Blank();

  const Surface32& Bitmap() const { return bitmap_; }

 signals:
  // A press of the left mouse button on the preview.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Surface32 bitmap_;
};

}  // namespace orlanvex
