// The thirteen animation slots: captions, picker titles, animation numbers,
// GIF names and the aliases a file's name may use for a slot. Constant for the life of the program;
// the run, Reset, the window and the command line all read this one table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orlanvex {

struct AnimationSlot {
  int slot;                       // 1..13
  std::string_view slot_caption;  // the path box's text while unfilled
  std::string_view dialog_title;  // the picker's dialog title
  std::uint8_t anim_number;       // 5 * (slot - 1); sprite numbers anim_number + 0..4
  std::string_view gif_name;      // base name of the slot's GIF copy
};

inline constexpr int kSlotCount = 13;
inline constexpr int kSpritesPerSlot = 5;
// The progress bar's maximum: one step per sprite number of the whole table.
inline constexpr int kProgressMax = kSlotCount * kSpritesPerSlot;

inline constexpr std::array<AnimationSlot, kSlotCount> kSlots = {{
    {1, "Walk / Chůze", "Vyberte obrázek pro Walk/Chůzi:", 0, "walk"},
    {2, "Run / Běh", "Vyberte obrázek pro Run/Běh:", 5, "run"},
    {3, "Idle / Stání na místě", "Vyberte obrázek pro Idle/Stání na místě:", 10, "idle1"},
    {4, "Eat / Jedení, dávání do pusy", "Vyberte obrázek pro Eat/Jedení:", 15, "eat"},
    {5, "Alert / Zpozornění", "Vyberte obrázek pro Alert:", 20, "alert"},
    {6, "Attack 1 / Útok", "Vyberte obrázek pro Attack 1/Útok:", 25, "attack1"},
    {7, "Attack 2 / Útok", "Vyberte obrázek pro Attack 2/Útok:", 30, "attack2"},
    {8, "Get Hit / Dostat zásah", "Vyberte obrázek pro Get Hit/Dostal zásah:", 35, "gethit"},
    {9, "Die 1 / Umření", "Vyberte obrázek pro Die 1/Umření:", 40, "die1"},
    {10, "Idle / Stání na místě", "Vyberte obrázek pro Idle/Stání na místě:", 45, "idle2"},
    {11, "Fidget / Vtrtění", "Vyberte obrázek pro Fidget/Vrtění se:", 50, "fidget"},
    {12, "Lie Down / Lehnutí", "Vyberte obrázek pro Lie Down/Lehnutí:", 55, "liedown"},
    {13, "Die 2 / Umření", "Vyberte obrázek pro Die 2/Umření:", 60, "die2"},
}};

// Other names a file may carry for a slot: "ArcherDeath.flc" fills Die 1.
// The name rule (slot_file_names.h) matches these beside the GIF names.
struct SlotAlias {
  std::string_view alias;  // lower case letters and digits only
  int slot;                // 1..13
};

inline constexpr std::array<SlotAlias, 8> kSlotAliases = {{
    {"idle", 3},
    {"attack", 6},
    {"hit", 8},
    {"die", 9},
    {"death", 9},
    {"death1", 9},
    {"death2", 13},
    {"lie", 12},
}};

}  // namespace orlanvex
