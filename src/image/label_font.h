// Short labels in stb_easy_font (Debian's libstb-dev): a small ASCII bitmap
// font made of rectangles, needing no font file, which the sprite sheet fills
// in whatever pixels it is drawn in. Czech letters are their base letters
// with their marks drawn over them in strokes of the same kind ("Chůze", not
// "Chuze"); any other character outside ASCII shows as '?'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "image/surface32.h"

namespace orlanvex {

// One line of text, top to top, at scale 1. A capital's mark stands in the
// rows above the line's top, in the gap the line above leaves.
inline constexpr int kLabelLineHeight = 12;

// text's base letters as the font draws them: printable ASCII only.
std::string LabelAscii(std::string_view utf8);

// The width in pixels that LabelStrokes covers with text.
int LabelWidth(std::string_view utf8);

// The rectangles the font's strokes cover for one line of text with its top
// left at (left, top).
std::vector<PixelRect> LabelStrokes(int left, int top, std::string_view utf8);

}  // namespace orlanvex
