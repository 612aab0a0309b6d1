/*
 * Tells the run's sprite files from others by name alone, lists those in a folder that the
 * caller's set lacks, and deletes a given list, so listing and removal stay separate calls.
 */
#include "run/stale_sprites.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/file_system.h"
#include "run/slot_table.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSpriteExtension = ".bmp";
// 13 slots of 5 sprites give 65 numbers, 0 to 64.
constexpr int kLastSpriteNumber = kProgressMax - 1;

// A decimal number as the run writes it: digits only, no leading zero.
std::optional<long> PlainNumber(std::string_view text) {
  // Nine digits at most keep value within 999999999, which fits even a 32-bit long.
  if (text.empty() || text.size() > 9) return std::nullopt;
  // "0" itself passes; "07" does not.
  if (text.size() > 1 && text.front() == '0') return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool IsSpriteFileName(const std::string& name) {
  const std::string_view view(name);
  if (!view.ends_with(kSpriteExtension)) return false;
  const std::string_view stem = view.substr(0, view.size() - kSpriteExtension.size());
  // Splitting at the first underscore leaves any second one in the frame part, where PlainNumber
  // rejects it: "5_1_2.bmp" fails on "1_2".
  const std::size_t underscore = stem.find('_');
  if (underscore == std::string_view::npos) return false;
  const std::optional<long> sprite = PlainNumber(stem.substr(0, underscore));
  const std::optional<long> frame = PlainNumber(stem.substr(underscore + 1));
  return sprite && frame && *sprite <= kLastSpriteNumber;
}

std::vector<std::string> StaleSpriteFiles(const std::string& export_dir,
                                          const std::set<std::string>& written) {
  std::vector<std::string> stale;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list; an error partway ends the walk with the
  // names found so far.
  for (fs::directory_iterator it(ToFsPath(export_dir), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = FromFsPath(it->path().filename());
    if (!IsSpriteFileName(name) || written.count(name)) continue;
    if (ListedType(*it) == fs::file_type::regular) stale.push_back(name);
  }
  // Directory iteration has no specified order.
  std::sort(stale.begin(), stale.end());
  return stale;
}

std::size_t RemoveSpriteFiles(const std::string& export_dir,
                              const std::vector<std::string>& names) {
  std::size_t removed = 0;
  for (const std::string& name : names) {
    // A file that fails to go is left uncounted and the rest are still tried.
    if (DeleteFileAt(export_dir + kPathSeparator + name)) ++removed;
  }
  return removed;
}

}  // namespace orlanvex
