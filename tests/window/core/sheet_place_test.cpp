// Where the sprite sheet's window opens: beside the main window, on the
// screen, sized to its sheet as far as the screen allows.
#include <gtest/gtest.h>

#include "window/core/sheet_place.h"

namespace orlanvex::test {
namespace {

TEST(SheetPlace, BesideTheMainWindowWithinTheScreen) {
  const ScreenRect screen{0, 0, 1600, 1000};
  struct Row {
    const char* what;
    ScreenRect main;
    int wanted_width, wanted_height;
    ScreenRect place;
  };
  const Row rows[] = {
      {"right of it", {100, 100, 660, 450}, 500, 300, {768, 100, 500, 300}},
      {"left of it when the right has too little room",
       {900, 100, 660, 450},
       500,
       300,
       {392, 100, 500, 300}},
      {"on the roomier side, slid back onto the screen when neither has room",
       {500, 200, 660, 450},
       900,
       300,
       {0, 200, 900, 300}},
      {"cut to the screen, moved up from its bottom",
       {100, 700, 660, 450},
       3000,
       2000,
       {0, 0, 1600, 1000}},
      {"up far enough for its height", {100, 800, 660, 150}, 500, 400, {768, 600, 500, 400}},
      {"a main window off the screen's edge", {-300, -50, 660, 450}, 500, 300, {368, 0, 500, 300}},
  };
  for (const Row& row : rows) {
    const ScreenRect place =
        SheetWindowPlace(row.main, screen, row.wanted_width, row.wanted_height, 300, 100);
    EXPECT_EQ(place, row.place) << row.what;
    EXPECT_GE(place.left, screen.left) << row.what;
    EXPECT_LE(place.Right(), screen.Right()) << row.what;
    EXPECT_GE(place.top, screen.top) << row.what;
    EXPECT_LE(place.Bottom(), screen.Bottom()) << row.what;
  }
}

// Never narrower than its buttons' captions need, whatever the sheet or the
// screen: on a screen too small it starts at the screen's corner.
TEST(SheetPlace, NeverUnderTheLeastSize) {
  EXPECT_EQ(SheetWindowPlace({0, 0, 600, 400}, {0, 0, 1000, 800}, 40, 30, 540, 100),
            (ScreenRect{460, 0, 540, 100}))
      << "slid back onto the screen";
  EXPECT_EQ(SheetWindowPlace({0, 0, 300, 200}, {0, 0, 400, 300}, 900, 900, 540, 100),
            (ScreenRect{0, 0, 540, 300}));
}

}  // namespace
}  // namespace orlanvex::test
