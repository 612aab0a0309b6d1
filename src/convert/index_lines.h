// The names a sprite is known by: its file path in the export folder and its
// three lines in the index list.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace orlanvex {

// The run's index list: three lines per sprite, in the order written.
using IndexLines = std::vector<std::string>;

inline constexpr int kIndexLinesPerSprite = 3;

// sprite_number + "_" + n + ".bmp", e.g. "6_2.bmp".
std::string SpriteFileName(int sprite_number, std::size_t n);

// export_dir + separator + sprite_number + "_" + n + ".bmp", e.g. ".../Export/6_2.bmp".
std::string SpriteFilePath(const std::string& export_dir, int sprite_number, std::size_t n);

// "6:2", "CenterX:" + half the width rounded down, "CenterY:0".
std::array<std::string, kIndexLinesPerSprite> SpriteIndexLines(int sprite_number, std::size_t n,
                                                               int sprite_width);

void AppendSpriteIndexLines(IndexLines& list, int sprite_number, std::size_t n, int sprite_width);

}  // namespace orlanvex
