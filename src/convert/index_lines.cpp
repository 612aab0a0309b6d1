#include "convert/index_lines.h"

#include "platform/file_system.h"

namespace orlanvex {

std::string SpriteFileName(int sprite_number, std::size_t n) {
  return std::to_string(sprite_number) + "_" + std::to_string(n) + ".bmp";
}

std::string SpriteFilePath(const std::string& export_dir, int sprite_number, std::size_t n) {
  return export_dir + kPathSeparator + SpriteFileName(sprite_number, n);
}

std::array<std::string, kIndexLinesPerSprite> SpriteIndexLines(int sprite_number, std::size_t n,
                                                               int sprite_width) {
  // Integer division drops the half: a width of 65 gives CenterX:32.
  return {std::to_string(sprite_number) + ":" + std::to_string(n),
          "CenterX:" + std::to_string(sprite_width / 2), "CenterY:0"};
}

void AppendSpriteIndexLines(IndexLines& list, int sprite_number, std::size_t n, int sprite_width) {
  // The loop keeps the returned array alive, so its strings can be moved to the end of the list.
  for (auto& line : SpriteIndexLines(sprite_number, n, sprite_width)) {
    list.push_back(std::move(line));
  }
}

}  // namespace orlanvex
