// Which keys of a Civilization III unit INI's [Animations] section fill which
// slot: the one default table every front end, --help, the man page and
// README show, and the --map SLOT=KEY[,KEY...] changes a user makes to it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/slot_table.h"

namespace orlanvex {

// Every key an [Animations] section holds, as the game's INIs spell them.
inline constexpr std::array<std::string_view, 30> kUnitIniKeys = {"BLANK",
                                                                  "DEFAULT",
                                                                  "WALK",
                                                                  "RUN",
                                                                  "ATTACK1",
                                                                  "ATTACK2",
                                                                  "ATTACK3",
                                                                  "DEFEND",
                                                                  "DEATH",
                                                                  "DEAD",
                                                                  "FORTIFY",
                                                                  "FORTIFYHOLD",
                                                                  "FIDGET",
                                                                  "VICTORY",
                                                                  "TURNLEFT",
                                                                  "TURNRIGHT",
                                                                  "BUILD",
                                                                  "ROAD",
                                                                  "MINE",
                                                                  "IRRIGATE",
                                                                  "FORTRESS",
                                                                  "CAPTURE",
                                                                  "STOP_AT_LAST_FRAME",
                                                                  "PauseROAD",
                                                                  "PauseMINE",
                                                                  "PauseIRRIGATE",
                                                                  "JUNGLE",
                                                                  "FOREST",
                                                                  "PLANT",
                                                                  "PauseFOREST"};

// Per slot (index slot - 1) its keys in order: the first key the INI gives a
// file for fills the slot. No keys: the INI never fills it.
struct SlotMapping {
  std::array<std::vector<std::string>, kSlotCount> keys;
};

// Walk WALK, RUN; Run RUN; Idle DEFAULT; Alert FORTIFY; Attack 1 ATTACK1;
// Attack 2 ATTACK2, ATTACK3; Die 1 DEATH; Fidget FIDGET; the others none.
SlotMapping DefaultSlotMapping();

// Applies one --map value, "idle2=VICTORY", "attack2=ATTACK2,ATTACK3" or
// "eat=" (no keys), the slot named as its option names it, letter case aside
// in the keys. Returns why the value was refused, the mapping left as it was.
std::optional<std::string> ApplyMapOption(SlotMapping& mapping, std::string_view value);

// The key as kUnitIniKeys spells it, or nothing for no key of that name.
std::optional<std::string_view> KnownIniKey(std::string_view key);

// One line per slot, "walk      WALK, RUN" (slots the INI never fills show
// "-"), for --help and README.
std::vector<std::string> SlotMappingLines(const SlotMapping& mapping);

}  // namespace orlanvex
