/*
 * Maps drop-down positions to CivColours and back, with civ n at item n + 1, so civ 31 stands at
 * 32.
 */
#include "window/core/civ_choice.h"

#include "platform/file_system.h"
#include "window/core/form_texts.h"

namespace orlanvex {

std::vector<std::string> CivChoiceItems(const std::string& file) {
  std::vector<std::string> items{kOwnColoursItem};
  for (int civ = 0; civ < kCivCount; ++civ) {
    const std::string number = std::to_string(civ);
    items.push_back(kCivItemBefore + number + kCivItemMiddle + number);
  }
  // Comes last, which puts it at kPaletteFileIndex.
  if (!file.empty()) items.push_back(kPaletteFileItem + FromFsPath(ToFsPath(file).filename()));
  return items;
}

int CivChoiceIndex(const CivColours& colours) {
  // A civ number wins over a file when both are set.
  if (colours.number) return *colours.number + 1;
  return colours.file.empty() ? kOwnColoursIndex : kPaletteFileIndex;
}

CivColours CivColoursAt(int index, const std::string& file) {
  if (index > kOwnColoursIndex && index <= kCivCount) return {index - 1, {}};
  // Without a file this falls through to the file's own colours.
  if (index == kPaletteFileIndex && !file.empty()) return {std::nullopt, file};
  return {};
}

}  // namespace orlanvex
