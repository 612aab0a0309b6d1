/*
 * Keeps one still picture of the sheet and a working copy that playback draws over. SetPlaying
 * resets the rows and the start time, Advance redraws the rows whose frame has changed since, and
 * stopping copies the still picture back. The caller supplies the times, so both calls must use
 * the same clock.
 */
#include "window/core/sheet_viewer.h"

#include <algorithm>

namespace orlanvex {

// Members are initialised in declaration order: sheet_ must stay declared before still_, and
// still_ before picture_, since each is made from the one before.
SheetViewer::SheetViewer(SpriteSheet sheet, std::string export_folder)
    : sheet_(std::move(sheet)),
      export_folder_(std::move(export_folder)),
      still_(RenderSpriteSheet(sheet_)),
      picture_(still_),
      row_frames_(sheet_.layout.rows.size(), 0) {}

bool SheetViewer::OpensAfter(const UnitReport& unit) {
  return !unit.unit.export_dir.empty() &&
         std::any_of(unit.converted.begin(), unit.converted.end(),
                     [](const SlotReport& slot) { return !slot.result.index_lines.empty(); });
}

std::string SheetViewer::Title() const {
  return std::string(kSheetTitlePrefix) + " - " + std::to_string(sheet_.layout.sprite_count) +
         " sprites - " + export_folder_;
}

bool SheetViewer::SetZoom(int zoom) {
  if (zoom == zoom_ ||
      std::find(kSheetZooms.begin(), kSheetZooms.end(), zoom) == kSheetZooms.end()) {
    return false;
  }
  zoom_ = zoom;
  return true;
}

void SheetViewer::SetPlaying(bool playing, long long now_ms) {
  if (playing == playing_) return;
  playing_ = playing;
  std::fill(row_frames_.begin(), row_frames_.end(), 0);
  if (!playing) {
    picture_ = still_;
    return;
  }
  play_start_ms_ = now_ms;
  // Advance skips a row whose frame number is unchanged, so frame 0 has to be drawn here.
  for (std::size_t r = 0; r < row_frames_.size(); ++r) DrawPlayFrame(picture_, sheet_, r, 0);
}

bool SheetViewer::Advance(long long now_ms) {
  if (!playing_) return false;
  const long long elapsed = std::max(0LL, now_ms - play_start_ms_);
  bool changed = false;
  for (std::size_t r = 0; r < row_frames_.size(); ++r) {
    const SheetRow& row = sheet_.layout.rows[r];
    // Taken from elapsed time, not from counted ticks, so a late tick skips frames: 950 ms at 100
    // ms a frame with 8 frames gives 9 % 8 = 1.
    const auto frame = static_cast<std::size_t>(elapsed / row.frame_delay_ms) % row.frames.size();
    if (frame == row_frames_[r]) continue;
    row_frames_[r] = frame;
    DrawPlayFrame(picture_, sheet_, r, frame);
    changed = true;
  }
  return changed;
}

}  // namespace orlanvex
