#include "window/core/sheet_place.h"

#include <algorithm>

namespace orlanvex {

namespace {

// Between low and high; low wins when they cross (a screen smaller than the least size).
int Within(int value, int low, int high) {
  return std::max(low, std::min(value, high));
}

}  // namespace

ScreenRect SheetWindowPlace(const ScreenRect& main_frame, const ScreenRect& work, int wanted_width,
                            int wanted_height, int least_width, int least_height) {
  ScreenRect place;
  place.width = std::max(least_width, std::min(wanted_width, work.width));
  place.height = std::max(least_height, std::min(wanted_height, work.height));
  const int room_right = work.Right() - (main_frame.Right() + kSheetWindowGap);
  const int room_left = (main_frame.left - kSheetWindowGap) - work.left;
  const bool fits_right = room_right >= place.width;
  const bool fits_left = room_left >= place.width;
  if (fits_right || (!fits_left && room_right >= room_left)) {
    place.left = main_frame.Right() + kSheetWindowGap;
  } else {
    place.left = main_frame.left - kSheetWindowGap - place.width;
  }
  // On the side with more room but still too little, it slides back onto the
  // screen over the main window.
  place.left = Within(place.left, work.left, work.Right() - place.width);
  place.top = Within(main_frame.top, work.top, work.Bottom() - place.height);
  return place;
}

}  // namespace orlanvex
