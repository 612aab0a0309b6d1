/*
 * Sorts a list of paths, in one pass, into slot fills and log lines for the rest. Each path ends
 * as exactly one of the two: the file type is checked first, then the slot its name gives, then
 * whether that slot is free.
 */
#include "window/core/slot_assignment.h"

#include <array>
#include <optional>
#include <string_view>

#include "run/slot_file_names.h"
#include "run/slot_table.h"

namespace orlanvex {

namespace {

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

SlotAssignment AssignFilesToSlots(const std::vector<std::string>& paths) {
  SlotAssignment assignment;
  // Index slot - 1 points at the path that took the slot, null while it is free. The pointers
  // reach into paths, which stays unchanged during the call.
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
      // The first file wins: if two name slot 3, the first is noted at index 2 and the second's
      // line names it.
      taken_by.at(*slot - 1) = &path;
      assignment.fills.push_back({*slot, path});
    }
  }
  return assignment;
}

}  // namespace orlanvex
