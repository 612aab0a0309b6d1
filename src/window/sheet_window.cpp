/*
 * Shows a SheetViewer's picture in a window of its own, with zoom buttons, a Play toggle and a
 * scrolling canvas. The sheet's state stays in the viewer: a click changes the viewer first, and
 * ShowViewerState then copies title, zoom, play state and size back into the controls. Playing
 * runs on one clock, started by PlayToggled, whose elapsed time each timer tick hands to the
 * viewer. The canvas borrows a raw pointer to the viewer that the window's shared_ptr keeps alive,
 * so Show has to change both together.
 */
#include "window/sheet_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "window/core/sheet_place.h"

namespace orlanvex {

namespace {

constexpr int kFrameAllowance = 40;  // the scroll area's frame and bars, the button row

ScreenRect RectOf(const QRect& rect) {
  return {rect.left(), rect.top(), rect.width(), rect.height()};
}

QString Q(std::string_view text) {
  // The size is passed because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

SheetWindow::SheetWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("SheetWindow"));
  // Closing only hides the window, so its owner can call Show on the same object again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  CreateControls();
}

void SheetWindow::CreateControls() {
  auto* buttons = new QHBoxLayout;
  zooms_ = new QButtonGroup(this);
  for (int zoom : kSheetZooms) {
    auto* button = new QPushButton(QString::number(zoom) + QStringLiteral(" ×"), this);
    button->setObjectName(QStringLiteral("Zoom%1").arg(zoom));
    button->setCheckable(true);
    // The zoom factor serves as the button's id: idClicked delivers the factor itself, and
    // ShowViewerState finds the button to check by it.
    zooms_->addButton(button, zoom);
    buttons->addWidget(button);
  }
  play_ = new QPushButton(Q(kPlayCaption), this);
  play_->setObjectName(QStringLiteral("Play"));
  play_->setCheckable(true);
  buttons->addWidget(play_);
  buttons->addStretch();
  open_folder_button_ = new QPushButton(Q(kOpenFolderCaption), this);
  open_folder_button_->setObjectName(QStringLiteral("OpenFolder"));
  buttons->addWidget(open_folder_button_);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("SheetScroll"));
  scroll_->setBackgroundRole(QPalette::Dark);
  canvas_ = new SheetCanvas(scroll_);
  canvas_->setObjectName(QStringLiteral("SheetCanvas"));
  scroll_->setWidget(canvas_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(buttons);
  column->addWidget(scroll_, 1);

  play_timer_ = new QTimer(this);
  play_timer_->setInterval(kPlayTickMs);
  connect(play_timer_, &QTimer::timeout, this, [this] { PlayTick(); });
  connect(zooms_, &QButtonGroup::idClicked, this, [this](int zoom) { ZoomClicked(zoom); });
  // toggled also fires when code changes the button, which lets hideEvent stop the playing through
  // the same path as a click.
  connect(play_, &QPushButton::toggled, this, [this](bool on) { PlayToggled(on); });
  connect(open_folder_button_, &QPushButton::clicked, this, [this] {
    if (viewer_ && open_folder) open_folder(viewer_->ExportFolder());
  });
}

void SheetWindow::Show(std::shared_ptr<SheetViewer> viewer) {
  // Worked out before viewer_ is replaced and the window shown, as both change the answer. The
  // same sheet shown again in an open window stays where the user put it.
  const bool new_sheet = !isVisible() || viewer != viewer_;
  if (viewer != viewer_) {
    if (viewer_) viewer_->SetPlaying(false, 0);
    viewer_ = std::move(viewer);
    canvas_->SetViewer(viewer_.get());
  }
  ShowViewerState();
  if (new_sheet) PlaceBesideOwner();
  show();
  raise();
  activateWindow();
}

// Sized to the sheet, as the screen allows, beside the main window: in frame
// terms, the frame's margins known once the window has been shown.
void SheetWindow::PlaceBesideOwner() {
  const QWidget* owner = parentWidget();
  const QScreen* where = owner != nullptr ? owner->screen() : screen();
  if (where == nullptr) return;
  const QSize margins = frameGeometry().size() - size();
  const QSize least = minimumSizeHint() + margins;
  const ScreenRect main_frame = owner != nullptr ? RectOf(owner->frameGeometry()) : ScreenRect{};
  // A 300 by 200 picture in a frame without margins asks for 340 by 280; the height takes the
  // allowance twice.
  const ScreenRect place =
      SheetWindowPlace(main_frame, RectOf(where->availableGeometry()),
                       viewer_->ShownWidth() + kFrameAllowance + margins.width(),
                       viewer_->ShownHeight() + 2 * kFrameAllowance + margins.height(),
                       least.width(), least.height());
  move(place.left, place.top);
  // move counts from the frame's corner while resize sets the area inside the frame, so the
  // margins come off here.
  resize(place.width - margins.width(), place.height - margins.height());
}

void SheetWindow::ShowViewerState() {
  setWindowTitle(Q(viewer_->Title()));
  zooms_->button(viewer_->Zoom())->setChecked(true);
  play_->setChecked(viewer_->Playing());
  canvas_->resize(viewer_->ShownWidth(), viewer_->ShownHeight());
  canvas_->update();
}

// The view's middle is first turned into sheet pixels at the old zoom. Scrolled to 100 in a view
// 400 wide at zoom 2, it is (100 + 200) / 2 = 150; at zoom 4 the bar goes to 150 * 4 - 200 = 400.
void SheetWindow::ZoomClicked(int zoom) {
  if (!viewer_) return;
  // The point in the middle of the view stays in the middle.
  const double x = (scroll_->horizontalScrollBar()->value() + scroll_->viewport()->width() / 2.0) /
                   viewer_->Zoom();
  const double y = (scroll_->verticalScrollBar()->value() + scroll_->viewport()->height() / 2.0) /
                   viewer_->Zoom();
  if (!viewer_->SetZoom(zoom)) return;
  // Resizes the canvas before the bars are set: a scroll bar clamps its value to its range, which
  // still fits the old zoom until then.
  ShowViewerState();
  scroll_->horizontalScrollBar()->setValue(
      static_cast<int>(x * zoom - scroll_->viewport()->width() / 2.0));
  scroll_->verticalScrollBar()->setValue(
      static_cast<int>(y * zoom - scroll_->viewport()->height() / 2.0));
}

void SheetWindow::PlayToggled(bool playing) {
  if (!viewer_ || playing == viewer_->Playing()) return;
  // Restarted for each play, so the times given to the viewer count from that play's start.
  if (playing) clock_.start();
  viewer_->SetPlaying(playing, playing ? 0 : clock_.elapsed());
  if (playing) {
    play_timer_->start();
  } else {
    play_timer_->stop();
  }
  canvas_->update();
}

void SheetWindow::PlayTick() {
  if (viewer_ && viewer_->Advance(clock_.elapsed())) canvas_->update();
}

// A closed window plays nothing; the next Show starts it still.
void SheetWindow::hideEvent(QHideEvent* event) {
  play_->setChecked(false);
  QWidget::hideEvent(event);
}

void SheetCanvas::SetViewer(const SheetViewer* viewer) {
  viewer_ = viewer;
  update();
}

void SheetCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (viewer_ == nullptr || viewer_->Picture().Empty()) return;
  // The QImage below reads these pixels in place without copying them, so the picture must not
  // change before drawImage returns.
  const Surface32& picture = viewer_->Picture();
  // Drawn opaque, as the preview draws sprites: Format_RGB32 reads the same words.
  const QImage image(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(),
                     picture.Height(), picture.Width() * static_cast<int>(sizeof(Argb)),
                     QImage::Format_RGB32);
  const int zoom = viewer_->Zoom();
  const QRect exposed = event->rect();
  // The 2 extra pixels cover those cut at either edge. At zoom 4, an exposed strip from 3 to 8 is
  // 6 wide and touches source pixels 0, 1 and 2: 6 / 4 + 2 = 3.
  const QRect source = QRect(exposed.left() / zoom, exposed.top() / zoom,
                             exposed.width() / zoom + 2, exposed.height() / zoom + 2)
                           .intersected(image.rect());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // The target is rebuilt from whole source pixels, so each one fills a full zoom by zoom square
  // on the same grid whatever part is exposed.
  painter.drawImage(QRect(source.topLeft() * zoom, source.size() * zoom), image, source);
}

}  // namespace orlanvex
