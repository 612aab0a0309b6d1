/*
 * Holds the default INI keys of the slots, changes them from --map values and lists the outcome.
 * DefaultSlotMapping gives the starting point, ApplyMapOption replaces one slot's whole key list
 * per call, so a later option for the same slot wins, and SlotMappingLines prints whichever
 * mapping it gets. Slots count from 1 and the key arrays from 0, hence the subtraction at each
 * access.
 */
#include "run/slot_mapping.h"

#include <algorithm>

#include "convert/joined_text.h"
#include "run/ascii_case.h"

namespace orlanvex {

namespace {

// A slot with no row, such as 4, keeps an empty key list.
struct DefaultRow {
  int slot;
  std::vector<std::string> keys;
};

// Walk falls back to RUN because the game's units have no WALK file: RUN is
// how they move. Attack 2 takes ATTACK3 when a unit has only that one.
const std::array<DefaultRow, 8>& DefaultRows() {
  // The array size must match the rows: a missing row would be filled with slot 0, which gives no
  // valid index.
  static const std::array<DefaultRow, 8> rows = {{
      {1, {"WALK", "RUN"}},
      {2, {"RUN"}},
      {3, {"DEFAULT"}},
      {5, {"FORTIFY"}},
      {6, {"ATTACK1"}},
      {7, {"ATTACK2", "ATTACK3"}},
      {9, {"DEATH"}},
      {11, {"FIDGET"}},
  }};
  return rows;
}

// The slot names are the slot options' names: "walk", "idle2".
std::optional<int> SlotNamed(std::string_view name) {
  // Letter case counts here, unlike in the keys: "Walk" names no slot.
  for (const auto& row : kSlots) {
    if (row.gif_name == name) return row.slot;
  }
  return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The parts are views into text, which must outlive them. Empty parts are kept, so "RUN," gives
// "RUN" and "", and the caller refuses the second.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos;) {
    parts.push_back(Trimmed(text.substr(0, comma)));
    text.remove_prefix(comma + 1);
  }
  parts.push_back(Trimmed(text));
  return parts;
}

std::string SlotNames() {
  return JoinedText(kSlots, ", ", [](const AnimationSlot& row) { return row.gif_name; });
}

}  // namespace

SlotMapping DefaultSlotMapping() {
  SlotMapping mapping;
  for (const DefaultRow& row : DefaultRows()) mapping.keys[row.slot - 1] = row.keys;
  return mapping;
}

std::optional<std::string_view> KnownIniKey(std::string_view key) {
  for (const std::string_view known : kUnitIniKeys) {
    if (SameIgnoringAsciiCase(known, key)) return known;
  }
  return std::nullopt;
}

std::optional<std::string> ApplyMapOption(SlotMapping& mapping, std::string_view value) {
  const std::string given(value);
  const std::size_t equals = value.find('=');
  if (equals == std::string_view::npos) {
    return "--map " + given +
           ": give SLOT=KEY[,KEY...], e.g. --map idle2=VICTORY | zadejte SLOT=KLÍČ[,KLÍČ...], "
           "např. --map idle2=VICTORY";
  }
  const std::string slot_name(Trimmed(value.substr(0, equals)));
  const std::optional<int> slot = SlotNamed(slot_name);
  if (!slot) {
    return "--map " + given + ": " + slot_name + " is no slot; slots | " + slot_name +
           " není slot; sloty: " + SlotNames();
  }
  // Gathered aside, so that an unknown second key leaves the slot's old list untouched.
  std::vector<std::string> keys;
  const std::string_view key_list = Trimmed(value.substr(equals + 1));
  // Splitting an empty text would give one empty part, refused as an unknown key; skipping it lets
  // "eat=" clear the slot.
  if (!key_list.empty()) {
    for (const std::string_view key : SplitAtCommas(key_list)) {
      const std::optional<std::string_view> known = KnownIniKey(key);
      if (!known) {
        const std::string named(key);
        return "--map " + given + ": " + named + " is no key of [Animations]; keys | " + named +
               " není klíč sekce [Animations]; klíče: " + JoinedText(kUnitIniKeys, ", ");
      }
      keys.emplace_back(*known);
    }
  }
  mapping.keys[*slot - 1] = std::move(keys);
  return std::nullopt;
}

std::vector<std::string> SlotMappingLines(const SlotMapping& mapping) {
  constexpr std::size_t kNameWidth = 10;
  std::vector<std::string> lines;
  for (const auto& row : kSlots) {
    const std::vector<std::string>& keys = mapping.keys[row.slot - 1];
    std::string name(row.gif_name);
    // Pads "walk" with six spaces; the max keeps resize from cutting a longer name.
    name.resize(std::max(kNameWidth, name.size()), ' ');
    lines.push_back(name + (keys.empty() ? "-" : JoinedText(keys, ", ")));
  }
  return lines;
}

}  // namespace orlanvex
