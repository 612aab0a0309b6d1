/*
 * Both lookups read the names from kSlots, so a row added there is matched and listed without a
 * change here.
 */
#include "cli/slot_file_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/file_system.h"

namespace orlanvex::cli {

namespace {

// The four-iterator equal compares lengths too, so "walk" does not match "walk2"; the casts keep
// tolower defined for bytes above 127.
bool SameLettersAnyCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

const AnimationSlot* SlotNamedBy(const std::string& file_path) {
  const std::string stem = FromFsPath(ToFsPath(file_path).stem());
  for (const auto& row : kSlots) {
    if (SameLettersAnyCase(stem, row.gif_name)) return &row;
  }
  return nullptr;
}

std::string KnownSlotNames() {
  std::string names;
  for (const auto& row : kSlots) {
    if (!names.empty()) names += ", ";
    names += row.gif_name;
  }
  return names;
}

}  // namespace orlanvex::cli
