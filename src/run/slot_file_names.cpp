/*
 * Reduces a file's stem to a key of lower-case ASCII letters and digits and tests which slot names
 * that key ends with. SlotForFilePath peels the stem off a path and hands it to SlotForFileName,
 * which runs through the GIF names and then the aliases, keeping one best match across both
 * tables. Both tables must therefore hold names in the key's own form, or they can never match.
 */
#include "run/slot_file_names.h"

#include <algorithm>
#include <array>

#include "convert/joined_text.h"
#include "platform/file_system.h"
#include "run/ascii_case.h"
#include "run/slot_table.h"

namespace orlanvex {

namespace {

// Only ASCII letters and digits count: separators, spaces and letters from
// other alphabets say nothing about the slot.
std::string LettersAndDigitsLowerCase(std::string_view stem) {
  std::string kept;
  for (const char c : stem) {
    if (c >= 'A' && c <= 'Z') {
      kept.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      kept.push_back(c);
    }
  }
  return kept;
}

struct Match {
  std::size_t length = 0;
  int slot = 0;
};

// Strictly longer, so on equal length the earlier name stays, and an empty name never beats the
// starting length 0. For "orcgethit", "gethit" sets 6 and the alias "hit", at 3, changes nothing.
void KeepLonger(Match& best, std::string_view key, std::string_view name, int slot) {
  if (name.size() > best.length && key.ends_with(name)) best = {name.size(), slot};
}

constexpr std::array<std::string_view, 2> kFlicExtensions = {".flc", ".fli"};

}  // namespace

std::optional<int> SlotForFileName(std::string_view stem) {
  const std::string key = LettersAndDigitsLowerCase(stem);
  Match best;
  for (const auto& row : kSlots) KeepLonger(best, key, row.gif_name, row.slot);
  for (const auto& alias : kSlotAliases) KeepLonger(best, key, alias.alias, alias.slot);
  if (best.length == 0) return std::nullopt;
  return best.slot;
}

std::optional<int> SlotForFilePath(const std::string& path) {
  return SlotForFileName(FromFsPath(ToFsPath(path).stem()));
}

bool IsFlicFileName(const std::string& path) {
  const std::string name = FromFsPath(ToFsPath(path).filename());
  return std::any_of(kFlicExtensions.begin(), kFlicExtensions.end(), [&name](std::string_view ext) {
    // The size test demands a stem: a file named just ".flc" is refused.
    return name.size() > ext.size() && EndsWithIgnoringAsciiCase(name, ext);
  });
}

std::string KnownSlotNames() {
  const std::string names =
      JoinedText(kSlots, ", ", [](const AnimationSlot& row) { return row.gif_name; });
  const std::string aliases =
      JoinedText(kSlotAliases, ", ", [](const SlotAlias& alias) { return alias.alias; });
  return names + " (also " + aliases + ")";
}

}  // namespace orlanvex
