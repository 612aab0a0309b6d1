#include "window/core/form_layout.h"

#include <algorithm>

namespace orlanvex {

namespace {

// How much of the room gained a control's edge takes, in halves: 0 stays,
// 1 takes half, 2 takes all of it.
struct Stretch {
  int left, width, top, height;
};

// The slot column (the boxes, the table) and the picture column (the
// preview, the log) each take half of the width gained; the table, the
// preview and the log share the height gained; everything below them moves
// down with the window's bottom edge.
constexpr Stretch StretchOf(FormControl control) {
  const auto index = IndexOf(control);
  if (index >= IndexOf(SlotPathBox(1)) && index <= IndexOf(SlotPathBox(13))) return {0, 1, 0, 0};
  if (index >= IndexOf(SlotPicker(1)) && index <= IndexOf(SlotPicker(13))) return {1, 0, 0, 0};
  switch (control) {
    case FormControl::kPreview:
      return {1, 1, 0, 1};
    case FormControl::kLog:
      return {1, 1, 1, 1};
    case FormControl::kPackTable:  // in slot mode, where nothing shows it
      return {0, 1, 0, 2};
    case FormControl::kProgressBar:
      return {0, 2, 2, 0};
    case FormControl::kGifCopy:
    case FormControl::kNearBlack:
      return {0, 1, 2, 0};
    case FormControl::kRemoveStale:
    case FormControl::kOpenExportRoot:
      return {1, 1, 2, 0};
    case FormControl::kPack:
    case FormControl::kUnit:
    case FormControl::kStop:
      return {0, 0, 2, 0};
    default:  // the export name, its label, Convert and Reset: the bottom right
      return {2, 0, 2, 0};
  }
}

// The share of gained taken by `halves` halves; the two halves of an odd
// gain add up to it.
constexpr int Share(int gained, int halves) {
  return halves == 2 ? gained : halves == 1 ? gained / 2 : 0;
}

}  // namespace

ClientSize AtLeastDesignSize(ClientSize size) {
  return {std::max(size.width, kClientWidth), std::max(size.height, kClientHeight)};
}

ControlRect PlaceIn(FormControl control, ClientSize client, FormMode mode) {
  const ClientSize size = AtLeastDesignSize(client);
  const int wider = size.width - kClientWidth;
  const int taller = size.height - kClientHeight;
  if (mode == FormMode::kPack &&
      (control == FormControl::kPackTable || control == FormControl::kLog)) {
    // From the slot boxes' left edge to the preview's right one; the table
    // down to where the preview ends, the log below it as ever.
    const ControlRect preview = PlaceIn(FormControl::kPreview, size);
    const ControlRect log = PlaceIn(FormControl::kLog, size);
    const int left = PlaceOf(SlotPathBox(1)).left;
    const int width = preview.left + preview.width - left;
    if (control == FormControl::kPackTable) return {left, preview.top, width, preview.height};
    return {left, log.top, width, log.height};
  }
  const ControlPlace& place = PlaceOf(control);
  const Stretch stretch = StretchOf(control);
  const int left = place.left + Share(wider, stretch.left);
  const int top = place.top + Share(taller, stretch.top);
  // A right edge that moves with the whole gain stays at the window's edge.
  const int right = place.left + place.width + Share(wider, stretch.left + stretch.width);
  const int bottom = place.top + place.height + Share(taller, stretch.top + stretch.height);
  return {left, top, right - left, bottom - top};
}

UnitAndStateWidths FitUnitAndState(int inside_width, int other_columns_width,
                                   UnitAndStateWidths least) {
  const int room = std::max(0, inside_width - other_columns_width - least.unit - least.state);
  return {least.unit + room / 2, least.state + room - room / 2};
}

}  // namespace orlanvex
