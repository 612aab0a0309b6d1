#include "window/preview_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace orlanvex {

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewWidget::ShowSprite(const Surface32& sprite) {
  bitmap_ = sprite;
  update();
}

void PreviewWidget::Blank() {
  bitmap_.Clear(kOpaqueBlack);
  update();
}

void PreviewWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (bitmap_.Empty()) return;
  // The bitmap is drawn opaque, its alpha ignored, so the screen shows the
  // sprite's colours exactly; Format_RGB32 reads the same 0xAARRGGBB words.
  const QImage image(reinterpret_cast<const uchar*>(bitmap_.Pixels().data()), bitmap_.Width(),
                     bitmap_.Height(), bitmap_.Width() * static_cast<int>(sizeof(Argb)),
                     QImage::Format_RGB32);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QPoint origin((width() - bitmap_.Width()) / 2, (height() - bitmap_.Height()) / 2);
  painter.drawImage(origin, image);
}

}  // namespace orlanvex

namespace orlanvex {

void PreviewWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QWidget::mousePressEvent(event);
}

}  // namespace orlanvex
