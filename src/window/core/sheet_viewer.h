// SheetViewer: what the result window does, apart from how it draws. Holds
// the sprite sheet of the last run and its picture, the zoom (1, 2 or 4
// times, nearest neighbour), and Play, which animates every row in place at
// its animation's own frame delay. Both views draw its Picture(); the main
// window's logic decides when it opens (OpensAfter).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "image/surface32.h"
#include "run/run_report.h"
#include "sheet/sprite_sheet.h"

namespace orlanvex {

inline constexpr std::array<int, 3> kSheetZooms = {1, 2, 4};
// How often a view asks Play to move on; the rows' own delays decide when a
// frame changes.
inline constexpr int kPlayTickMs = 10;
inline constexpr char kSheetTitlePrefix[] = "Sprites | Sprity";
inline constexpr char kPlayCaption[] = "Play | Přehrát";
inline constexpr char kOpenFolderCaption[] = "Open export folder | Otevřít adresář exportu";

class SheetViewer {
 public:
  SheetViewer(SpriteSheet sheet, std::string export_folder);

  // True when a run's result is worth a sheet: it wrote at least one sprite.
  static bool OpensAfter(const UnitReport& unit);

  // "Sprites | Sprity - 40 sprites - /path/Export".
  std::string Title() const;
  const std::string& ExportFolder() const { return export_folder_; }

  // What the view shows, at scale 1; while playing, every row shows its
  // current frame in its first cell.
  const Surface32& Picture() const { return picture_; }
  const SpriteSheet& Sheet() const { return sheet_; }

  int Zoom() const { return zoom_; }
  // One of kSheetZooms; any other value leaves the zoom as it is. True when it changed.
  bool SetZoom(int zoom);
  int ShownWidth() const { return picture_.Width() * zoom_; }
  int ShownHeight() const { return picture_.Height() * zoom_; }

  bool Playing() const { return playing_; }
  // Starting counts time from now_ms; stopping brings back the whole sheet.
  void SetPlaying(bool playing, long long now_ms);
  // Moves every row to the frame due at now_ms; true when the picture changed.
  bool Advance(long long now_ms);
  // The frame the row shows while playing.
  std::size_t RowFrame(std::size_t row) const { return row_frames_.at(row); }

 private:
  SpriteSheet sheet_;
  std::string export_folder_;
  Surface32 still_;    // the whole sheet, drawn once
  Surface32 picture_;  // still_, or the playing rows
  int zoom_ = 1;
  bool playing_ = false;
  long long play_start_ms_ = 0;
  std::vector<std::size_t> row_frames_;
};

}  // namespace orlanvex
