// The geometry table both views draw from: every control's client rectangle
// at 96 dots per inch, written out here independently of the table.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "window/core/form_layout.h"

namespace orlanvex::test {
namespace {

// Lets one comparison cover a whole rectangle, with sizes rather than right and bottom edges. The
// defaulted operator compares all four members.
struct Rect {
  int left, top, width, height;
  bool operator==(const Rect&) const = default;
};

// The table's entry under its designer name.
const ControlPlace& Place(std::string_view name) {
  for (const ControlPlace& place : kFormLayout) {
    if (place.name == name) return place;
  }
  // A name the table lacks raises with that name as its text, so a lookup cannot quietly fall back
  // on some other entry.
  throw std::invalid_argument(std::string(name));
}

TEST(FormLayout, EveryControlHasItsDesignedRectangle) {
  std::vector<std::pair<std::string, Rect>> expected;
  for (int slot = 1; slot <= 13; ++slot) {
    const int top = 8 + 24 * (slot - 1);
    expected.push_back({"Edit" + std::to_string(slot), {8, top, 314, 21}});
    expected.push_back({"Button" + std::to_string(slot + 1), {320, top, 25, 18}});
  }
  expected.insert(expected.end(), {{"img", {351, 8, 288, 162}},
                                   {"Memo", {351, 176, 288, 96}},
                                   {"CheckBox2", {351, 275, 288, 17}},
                                   {"Label1", {351, 299, 206, 13}},
                                   {"Edit14", {559, 296, 80, 21}},
                                   {"CheckBox", {8, 324, 446, 17}},
                                   {"CheckBox1", {8, 340, 441, 17}},
                                   {"Button15", {455, 321, 58, 24}},
                                   {"Button1", {519, 321, 120, 24}},
                                   {"ProgressBar", {8, 363, 631, 17}},
                                   {"Button16", {8, 384, 110, 24}},
                                   {"Button17", {124, 384, 120, 24}},
                                   {"Button18", {250, 384, 95, 24}},
                                   {"Button19", {351, 384, 288, 24}},
                                   {"ListView1", {8, 8, 337, 309}}});
  ASSERT_EQ(expected.size(), kFormLayout.size());
  std::set<std::string_view> names;
  for (const ControlPlace& place : kFormLayout) names.insert(place.name);
  EXPECT_EQ(names.size(), kFormLayout.size()) << "every name once";
  for (const auto& [name, rect] : expected) {
    const ControlPlace& place = Place(name);
    EXPECT_EQ((Rect{place.left, place.top, place.width, place.height}), rect) << name;
  }
  for (int slot = 1; slot <= 13; ++slot) {
    EXPECT_EQ(PlaceOf(SlotPathBox(slot)).name, "Edit" + std::to_string(slot));
    EXPECT_EQ(PlaceOf(SlotPicker(slot)).name, "Button" + std::to_string(slot + 1));
  }
  EXPECT_EQ(kClientWidth, 647);
  EXPECT_EQ(kClientHeight, 412);
}

// Every control lies inside the client area; the views create the controls
// in table order, so the table's order is the tab order.
TEST(FormLayout, InsideTheClientAreaAndInTabOrder) {
  for (const ControlPlace& place : kFormLayout) {
    EXPECT_GE(place.left, 0) << place.name;
    // By the rectangles above, the rightmost edge is 351 + 288 = 639 of 647 and the lowest 384 +
    // 24 = 408 of 412.
    EXPECT_LE(place.left + place.width, kClientWidth) << place.name;
    EXPECT_LE(place.top + place.height, kClientHeight) << place.name;
  }
  // Spot checks of the order, counted from 0: at(27) is the 28th control. at() raises when the
  // table is too short instead of reading past it.
  EXPECT_EQ(kFormLayout.front().name, "Button1");
  EXPECT_EQ(kFormLayout.at(27).name, "ProgressBar");
  EXPECT_EQ(kFormLayout.at(33).name, "img");
}

// Grown by 200 × 100 (and by an odd 201 × 101, whose halves must add up):
// the slot column and the picture column each take half the width, the
// table, the preview and the log the height, and the rows below them move
// down; nothing overlaps that did not, and every edge stays inside.
TEST(FormLayout, ALargerWindowSharesItsRoomOut) {
  struct Row {
    FormControl control;
    ControlRect at_200_100;
  };
  const Row rows[] = {
      {SlotPathBox(1), {8, 8, 414, 21}},
      {SlotPicker(13), {420, 296, 25, 18}},
      {FormControl::kPackTable, {8, 8, 437, 409}},
      {FormControl::kPreview, {451, 8, 388, 212}},
      {FormControl::kLog, {451, 226, 388, 146}},
      {FormControl::kRemoveStale, {451, 375, 388, 17}},
      {FormControl::kExportLabel, {551, 399, 206, 13}},
      {FormControl::kExportName, {759, 396, 80, 21}},
      {FormControl::kConvert, {719, 421, 120, 24}},
      {FormControl::kGifCopy, {8, 424, 546, 17}},
      {FormControl::kProgressBar, {8, 463, 831, 17}},
      {FormControl::kPack, {8, 484, 110, 24}},
      {FormControl::kOpenExportRoot, {451, 484, 388, 24}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(PlaceIn(row.control, {kClientWidth + 200, kClientHeight + 100}), row.at_200_100)
        << PlaceOf(row.control).name;
  }
  for (const ClientSize size :
       {ClientSize{847, 512}, ClientSize{848, 513}, ClientSize{1920, 1080}}) {
    for (std::size_t i = 0; i < kFormLayout.size(); ++i) {
      const ControlRect place = PlaceIn(static_cast<FormControl>(i), size);
      EXPECT_LE(place.left + place.width, size.width - 8) << kFormLayout[i].name;
      EXPECT_LE(place.top + place.height, size.height - 4) << kFormLayout[i].name;
    }
    // The slot boxes' right edge and the preview's left edge keep their gap.
    EXPECT_EQ(PlaceIn(FormControl::kPreview, size).left -
                  (PlaceIn(SlotPicker(1), size).left + PlaceIn(SlotPicker(1), size).width),
              351 - 345);
    const ControlRect log = PlaceIn(FormControl::kLog, size);
    EXPECT_EQ(PlaceIn(FormControl::kRemoveStale, size).top - (log.top + log.height), 275 - 272);
  }
}

// In pack mode the table and the log take the whole width, the table the
// slot boxes' and the preview's height, the log its own; the rest as in
// slot mode.
TEST(FormLayout, APacksTableAndLogTakeTheWholeWidth) {
  for (const ClientSize size : {ClientSize{}, ClientSize{847, 512}}) {
    const int wider = size.width - kClientWidth, taller = size.height - kClientHeight;
    EXPECT_EQ(PlaceIn(FormControl::kPackTable, size, FormMode::kPack),
              (ControlRect{8, 8, 631 + wider, 162 + taller / 2}));
    EXPECT_EQ(PlaceIn(FormControl::kLog, size, FormMode::kPack),
              (ControlRect{8, 176 + taller / 2, 631 + wider, 96 + taller - taller / 2}));
    for (FormControl other : {FormControl::kRemoveStale, FormControl::kConvert, SlotPathBox(1)}) {
      EXPECT_EQ(PlaceIn(other, size, FormMode::kPack), PlaceIn(other, size));
    }
  }
}

// The design's size is the least: a smaller one places every control as
// the design does, so no caption loses room.
TEST(FormLayout, NeverSmallerThanTheDesign) {
  EXPECT_EQ(AtLeastDesignSize({300, 900}), (ClientSize{kClientWidth, 900}));
  for (std::size_t i = 0; i < kFormLayout.size(); ++i) {
    const ControlPlace& design = kFormLayout[i];
    EXPECT_EQ(PlaceIn(static_cast<FormControl>(i), {100, 100}),
              (ControlRect{design.left, design.top, design.width, design.height}))
        << design.name;
  }
}

// The unit's and the state's columns share what the table's inside has
// beyond the others, an odd pixel to the state; never less than their design.
TEST(FormLayout, PackColumnsFitTheTable) {
  EXPECT_EQ(FitUnitAndState(600, 178), (UnitAndStateWidths{70 + 134, 84 + 134}));
  EXPECT_EQ(FitUnitAndState(601, 178), (UnitAndStateWidths{70 + 134, 84 + 135}));
  EXPECT_EQ(FitUnitAndState(300, 178), (UnitAndStateWidths{70, 84}));
  EXPECT_EQ(FitUnitAndState(300, 178, {90, 84}), (UnitAndStateWidths{90, 84})) << "a heading's";
}

}  // namespace
}  // namespace orlanvex::test
