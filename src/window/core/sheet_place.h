// Where the sprite sheet's window opens: beside the main window, on its
// screen's work area, as large as its sheet wants and the screen allows.
// Screen coordinates, window frames included.
#pragma once

namespace orlanvex {

struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const ScreenRect&) const = default;
};

// The gap left between the two windows.
inline constexpr int kSheetWindowGap = 8;

// wanted: the frame the sheet window needs to show its whole sheet; least:
// the frame below which its buttons' captions would be cut. The window
// stands right of the main window where that leaves it its wanted width,
// else left of it, else where it has the most room, overlapping the main
// window as little as it can; its top is the main window's, moved up as far
// as the screen's bottom needs. It never leaves the work area, and is cut to
// it, though never below least.
ScreenRect SheetWindowPlace(const ScreenRect& main_frame, const ScreenRect& work, int wanted_width,
                            int wanted_height, int least_width, int least_height);

}  // namespace orlanvex
