// Checks a sprite sheet PNG file against the sheet it should show: its size
// is the layout's, and every sprite is in it pixel for pixel where the layout
// puts it. The file is decoded with stb_image.
#pragma once

#include <string>
#include <vector>

#include "sheet/sprite_sheet.h"

namespace orlanvex::test {

// What is wrong with the PNG file at path as a picture of sheet: "unreadable:
// ...", "size ...", or the files of the sprites not shown where they belong.
// Empty when it shows the sheet.
std::vector<std::string> SheetPngFaults(const std::string& path, const SpriteSheet& sheet);

}  // namespace orlanvex::test
