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

// Spells out the expected rectangles, then checks that the table has as many entries and no name
// twice before looking each expected name up. Together these show that the table holds these
// controls and no others. The functions that lead from a slot to its controls are checked last.
TEST(FormLayout, EveryControlHasItsDesignedRectangle) {
  std::vector<std::pair<std::string, Rect>> expected;
  for (int slot = 1; slot <= 13; ++slot) {
    // Slots count from 1 and lie 24 apart: slot 1 is at 8, slot 13 at 8 + 24 * 12 = 296.
    const int top = 8 + 24 * (slot - 1);
    expected.push_back({"Edit" + std::to_string(slot), {8, top, 314, 21}});
    // Pickers are numbered one above their slot, Button2 to Button14; Button1 is a separate
    // control listed below.
    expected.push_back({"Button" + std::to_string(slot + 1), {320, top, 25, 18}});
  }
  expected.insert(expected.end(), {{"img", {351, 8, 288, 162}},
                                   {"Memo", {351, 176, 288, 114}},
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
  // 13 slots of two controls and 14 single ones make 40. ASSERT stops here, as a differing count
  // makes the rest pointless.
  ASSERT_EQ(expected.size(), kFormLayout.size());
  // A set drops repeats, so a name used twice leaves it smaller than the table.
  std::set<std::string_view> names;
  for (const ControlPlace& place : kFormLayout) names.insert(place.name);
  EXPECT_EQ(names.size(), kFormLayout.size()) << "every name once";
  for (const auto& [name, rect] : expected) {
    const ControlPlace& place = Place(name);
    // The outer parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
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

}  // namespace
}  // namespace orlanvex::test
