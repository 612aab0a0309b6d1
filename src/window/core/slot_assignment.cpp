#include "window/core/slot_assignment.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "run/slot_file_names.h"
#include "run/slot_table.h"

namespace orlanvex {

namespace {

constexpr std::array<std::string_view, 2> kFlicExtensions = {".flc", ".fli"};

bool EndsWithIgnoringCase(const std::string& text, std::string_view lower_tail) {
  if (text.size() < lower_tail.size()) return false;
  const std::string_view tail = std::string_view(text).substr(text.size() - lower_tail.size());
  return std::equal(tail.begin(), tail.end(), lower_tail.begin(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

std::string NotFlicLine(const std::string& path) {
  return path +
         ": not a FLIC file (.flc, .fli); left out | není soubor FLIC (.flc, .fli); vynechán";
}

std::string NoSlotLine(const std::string& path) {
  return path + ": its name matches no slot (" + KnownSlotNames() +
         "); left out | název neodpovídá žádnému slotu; vynechán";
}

std::string SlotTakenLine(const std::string& path, int slot, const std::string& taken_by) {
  const std::string caption(kSlots.at(slot - 1).slot_caption);
  return path + ": " + caption + " already takes " + taken_by + "; left out | " + caption +
         " už má " + taken_by + "; vynechán";
}

}  // namespace

bool IsFlicFileName(const std::string& path) {
  return std::any_of(kFlicExtensions.begin(), kFlicExtensions.end(),
                     [&path](std::string_view ext) { return EndsWithIgnoringCase(path, ext); });
}

SlotAssignment AssignFilesToSlots(const std::vector<std::string>& paths) {
  SlotAssignment assignment;
  std::array<const std::string*, kSlotCount> taken_by{};
  for (const std::string& path : paths) {
    if (!IsFlicFileName(path)) {
      assignment.misfit_lines.push_back(NotFlicLine(path));
      continue;
    }
    const std::optional<int> slot = SlotForFilePath(path);
    if (!slot) {
      assignment.misfit_lines.push_back(NoSlotLine(path));
    } else if (const std::string* other = taken_by.at(*slot - 1)) {
      assignment.misfit_lines.push_back(SlotTakenLine(path, *slot, *other));
    } else {
      taken_by.at(*slot - 1) = &path;
      assignment.fills.push_back({*slot, path});
    }
  }
  return assignment;
}

}  // namespace orlanvex
