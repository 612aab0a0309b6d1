// The window's geometry table: every control's name and client rectangle at
// 96 dots per inch, and how each takes its share of a larger window. The one
// source of the layout for the Qt view, the Win32 view and the tests of both.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orlanvex {

inline constexpr int kClientWidth = 647;
inline constexpr int kClientHeight = 412;

enum class ControlKind {
  kPathBox,
  kPicker,
  kPreview,
  kLog,
  kLabel,
  kExportBox,
  kCheckBox,
  kButton,
  kBar,
  kTable
};

struct ControlPlace {
  std::string_view name;  // the designer name, as the Qt view's object name
  ControlKind kind;
  int left, top, width, height;
};

// In tab order (the label, which takes no focus, after the single run's
// controls), which is also the order the views create the controls in. The
// pack's controls came later and follow it: the pack table takes the slot
// boxes' place in pack mode, its commands a row of their own below the bar.
inline constexpr std::array<ControlPlace, 41> kFormLayout = {{
    {"Button1", ControlKind::kButton, 519, 321, 120, 24},
    {"Edit1", ControlKind::kPathBox, 8, 8, 314, 21},
    {"Edit2", ControlKind::kPathBox, 8, 32, 314, 21},
    {"Edit3", ControlKind::kPathBox, 8, 56, 314, 21},
    {"Edit4", ControlKind::kPathBox, 8, 80, 314, 21},
    {"Edit5", ControlKind::kPathBox, 8, 104, 314, 21},
    {"Edit6", ControlKind::kPathBox, 8, 128, 314, 21},
    {"Edit7", ControlKind::kPathBox, 8, 152, 314, 21},
    {"Edit8", ControlKind::kPathBox, 8, 176, 314, 21},
    {"Edit9", ControlKind::kPathBox, 8, 200, 314, 21},
    {"Edit10", ControlKind::kPathBox, 8, 224, 314, 21},
    {"Edit11", ControlKind::kPathBox, 8, 248, 314, 21},
    {"Edit12", ControlKind::kPathBox, 8, 272, 314, 21},
    {"Edit13", ControlKind::kPathBox, 8, 296, 314, 21},
    {"Button2", ControlKind::kPicker, 320, 8, 25, 18},
    {"Button3", ControlKind::kPicker, 320, 32, 25, 18},
    {"Button4", ControlKind::kPicker, 320, 56, 25, 18},
    {"Button5", ControlKind::kPicker, 320, 80, 25, 18},
    {"Button6", ControlKind::kPicker, 320, 104, 25, 18},
    {"Button7", ControlKind::kPicker, 320, 128, 25, 18},
    {"Button8", ControlKind::kPicker, 320, 152, 25, 18},
    {"Button9", ControlKind::kPicker, 320, 176, 25, 18},
    {"Button10", ControlKind::kPicker, 320, 200, 25, 18},
    {"Button11", ControlKind::kPicker, 320, 224, 25, 18},
    {"Button12", ControlKind::kPicker, 320, 248, 25, 18},
    {"Button13", ControlKind::kPicker, 320, 272, 25, 18},
    {"Button14", ControlKind::kPicker, 320, 296, 25, 18},
    {"ProgressBar", ControlKind::kBar, 8, 363, 631, 17},
    {"Button15", ControlKind::kButton, 455, 321, 58, 24},
    {"Memo", ControlKind::kLog, 351, 176, 288, 96},
    {"Edit14", ControlKind::kExportBox, 559, 296, 80, 21},
    {"CheckBox", ControlKind::kCheckBox, 8, 324, 446, 17},
    {"CheckBox1", ControlKind::kCheckBox, 8, 340, 441, 17},
    {"img", ControlKind::kPreview, 351, 8, 288, 162},
    {"Label1", ControlKind::kLabel, 351, 299, 206, 13},
    {"Button16", ControlKind::kButton, 8, 384, 110, 24},
    {"Button17", ControlKind::kButton, 124, 384, 120, 24},
    {"Button18", ControlKind::kButton, 250, 384, 95, 24},
    {"Button19", ControlKind::kButton, 351, 384, 288, 24},
    {"ListView1", ControlKind::kTable, 8, 8, 337, 309},
    {"CheckBox2", ControlKind::kCheckBox, 351, 275, 288, 17},
}};

// The pack table's columns (unit, state, slots from, slots, sprites) at the
// design size; the unit's and the state's columns share whatever the table
// gains beyond them (FitUnitAndState), a cell too narrow for its text elides
// it, and a column can be widened by hand.
inline constexpr std::array<int, 5> kPackColumnWidths = {70, 84, 76, 52, 50};
inline constexpr int kPackStateColumn = 1;

// A control by its place in the table, so that a view names its controls
// by what they are and a wrong name does not compile. Slot n's path box and
// picker are SlotPathBox(n) and SlotPicker(n).
enum class FormControl : std::size_t {
  kConvert = 0,
  kFirstPathBox = 1,
  kFirstPicker = 14,
  kProgressBar = 27,
  kReset = 28,
  kLog = 29,
  kExportName = 30,
  kGifCopy = 31,
  kNearBlack = 32,
  kPreview = 33,
  kExportLabel = 34,
  kPack = 35,
  kUnit = 36,
  kStop = 37,
  kOpenExportRoot = 38,
  kPackTable = 39,
  kRemoveStale = 40,
};

constexpr std::size_t IndexOf(FormControl control) {
  return static_cast<std::size_t>(control);
}
constexpr FormControl SlotPathBox(int slot) {
  return static_cast<FormControl>(IndexOf(FormControl::kFirstPathBox) + slot - 1);
}
constexpr FormControl SlotPicker(int slot) {
  return static_cast<FormControl>(IndexOf(FormControl::kFirstPicker) + slot - 1);
}
constexpr const ControlPlace& PlaceOf(FormControl control) {
  return kFormLayout.at(IndexOf(control));
}

// The names above and the designer names of the table agree.
static_assert(PlaceOf(FormControl::kConvert).name == "Button1");
static_assert(PlaceOf(SlotPathBox(1)).name == "Edit1" && PlaceOf(SlotPathBox(13)).name == "Edit13");
static_assert(PlaceOf(SlotPicker(1)).name == "Button2" &&
              PlaceOf(SlotPicker(13)).name == "Button14");
static_assert(PlaceOf(FormControl::kProgressBar).name == "ProgressBar");
static_assert(PlaceOf(FormControl::kReset).name == "Button15");
static_assert(PlaceOf(FormControl::kLog).name == "Memo");
static_assert(PlaceOf(FormControl::kExportName).name == "Edit14");
static_assert(PlaceOf(FormControl::kGifCopy).name == "CheckBox");
static_assert(PlaceOf(FormControl::kNearBlack).name == "CheckBox1");
static_assert(PlaceOf(FormControl::kPreview).name == "img");
static_assert(PlaceOf(FormControl::kExportLabel).name == "Label1");
static_assert(PlaceOf(FormControl::kPack).name == "Button16");
static_assert(PlaceOf(FormControl::kUnit).name == "Button17");
static_assert(PlaceOf(FormControl::kStop).name == "Button18");
static_assert(PlaceOf(FormControl::kOpenExportRoot).name == "Button19");
static_assert(PlaceOf(FormControl::kPackTable).name == "ListView1");
static_assert(PlaceOf(FormControl::kRemoveStale).name == "CheckBox2");
static_assert(kFormLayout.size() == IndexOf(FormControl::kRemoveStale) + 1);

// ---- A larger window ----

struct ControlRect {
  int left, top, width, height;
  bool operator==(const ControlRect&) const = default;
};

// A client area never smaller than the design's: the window opens at that
// size and cannot be made smaller, so every caption keeps its room.
struct ClientSize {
  int width = kClientWidth;
  int height = kClientHeight;
  bool operator==(const ClientSize&) const = default;
};
ClientSize AtLeastDesignSize(ClientSize size);

// Which of the window's two faces it shows: the slot boxes, or a pack's table.
enum class FormMode { kSlots, kPack };

// Where a control stands in a client area of that size (at least the
// design's): the slot boxes on the left, the preview and the log on the
// right share the room gained; the rows below them move down and the
// right-hand commands stay at the right edge. In pack mode the table takes
// the whole width above the log, which takes it too, where the slot boxes
// and the preview stood: its five bilingual columns and a unit's long
// messages need the room. The views hide the preview there.
ControlRect PlaceIn(FormControl control, ClientSize client, FormMode mode = FormMode::kSlots);

// The unit's and the state's column widths in a table whose inside is that
// wide beside the other columns' widths (slots from, slots, sprites): the
// least each needs (its design width, or its heading's), each with half of
// the room left. The two hold the long texts: a unit's path, "failed or
// empty slot | ...".
struct UnitAndStateWidths {
  int unit, state;
  bool operator==(const UnitAndStateWidths&) const = default;
};
inline constexpr UnitAndStateWidths kLeastUnitAndState = {kPackColumnWidths[0],
                                                          kPackColumnWidths[kPackStateColumn]};
UnitAndStateWidths FitUnitAndState(int inside_width, int other_columns_width,
                                   UnitAndStateWidths least = kLeastUnitAndState);

}  // namespace orlanvex
