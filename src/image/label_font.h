// Short labels drawn into ARGB pictures with stb_easy_font (Debian's
// libstb-dev): a small ASCII bitmap font made of rectangles, needing no font
// file. Czech letters are drawn without their marks (ů as u); any other
// character outside ASCII shows as '?'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "image/surface32.h"

namespace orlanvex {

// One line of text, top to top, at scale 1.
inline constexpr int kLabelLineHeight = 12;

// text as the font can draw it: printable ASCII only.
std::string LabelAscii(std::string_view utf8);

// The width in pixels that DrawLabel covers with text.
int LabelWidth(std::string_view utf8);

// The rectangles the font's strokes cover for one line of text with its top
// left at (left, top).
std::vector<PixelRect> LabelStrokes(int left, int top, std::string_view utf8);

// Draws one line of text with its top left at (left, top); pixels outside
// the picture are left out.
void DrawLabel(Surface32& picture, int left, int top, std::string_view utf8, Argb colour);

}  // namespace orlanvex
