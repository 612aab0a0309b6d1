/*
 * Walks the arguments once and swaps file patterns for the files they match, in place, so the
 * order given is kept. One flag, value_next, carries from each argument to the next whether an
 * option still waits for its value.
 */
#include "cli/file_arguments.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/file_patterns.h"
#include "run/slot_table.h"

namespace orlanvex::cli {

namespace {

constexpr std::array<std::string_view, 5> kRunOptionsWithValue = {"--export", "--converter",
                                                                   "--pack", "--jobs", "--report"};

// An option whose value is the next argument: not written "--export=DIR".
bool TakesNextArgument(std::string_view argument) {
  // "--export=DIR" holds its value already; counting the next argument as one too would leave a
  // pattern there unexpanded.
  if (!argument.starts_with("--") || argument.find('=') != std::string_view::npos) return false;
  const std::string_view name = argument.substr(2);
  // Slot names are compared without the dashes, run options with them.
  const bool slot = std::any_of(kSlots.begin(), kSlots.end(),
                                [name](const AnimationSlot& row) { return row.gif_name == name; });
  return slot || std::find(kRunOptionsWithValue.begin(), kRunOptionsWithValue.end(), argument) !=
                     kRunOptionsWithValue.end();
}

}  // namespace

std::vector<std::string> WithFilePatternsExpanded(const std::vector<std::string>& arguments) {
  std::vector<std::string> expanded;
  bool value_next = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (i == 0 || value_next || argument.starts_with("-")) {
      expanded.push_back(argument);
      // A value that looks like an option takes no value itself: in "--export --jobs *.flc",
      // "--jobs" is the value, so "*.flc" is expanded.
      value_next = i > 0 && !value_next && TakesNextArgument(argument);
      continue;
    }
    for (std::string& file : ExpandFilePattern(argument)) expanded.push_back(std::move(file));
  }
  return expanded;
}

}  // namespace orlanvex::cli
