/*
 * Gathers the distinct colours of pixel runs into a palette, numbered in the order they first
 * appear, and turns pixels into those numbers. Look-ups go through a hash table with linear
 * probing, where a 0 entry means free and kEntries as a result means no place. Once a colour
 * cannot be taken in, the table is marked unusable and adding stops.
 */
#include "image/colour_table.h"

namespace orlanvex {

namespace {

constexpr std::uint8_t kOpaque = 0xFF;

}  // namespace

// The product wraps at 32 bits and the shift keeps its top 10, a number from 0 to 1023.
std::size_t ColourTable::Home(Argb colour) {
  // Fibonacci hashing: neighbouring colours land far apart.
  return static_cast<std::size_t>((colour * 2654435769u) >> 22) % kEntries;
}

std::size_t ColourTable::Find(Argb colour) const {
  for (std::size_t at = Home(colour), probes = 0; probes < kEntries;
       at = (at + 1) % kEntries, ++probes) {
    // Entries are not removed, so a free one proves the colour is absent.
    if (colours_[at] == 0) return kEntries;
    if (colours_[at] == colour) return at;
  }
  return kEntries;
}

std::size_t ColourTable::Insert(Argb colour) {
  // Refusing colours that are not opaque also keeps 0 out of the table, where it marks a free
  // entry.
  if (AlphaOf(colour) != kOpaque) return kEntries;
  std::size_t at = Home(colour);
  while (colours_[at] != 0) {
    if (colours_[at] == colour) return at;
    at = (at + 1) % kEntries;
  }
  // Tested after the search, so a full palette still finds the colours it already has.
  if (palette_.size() == kPaletteColours) return kEntries;
  colours_[at] = colour;
  index_[at] = static_cast<std::uint8_t>(palette_.size());
  palette_.push_back(colour);
  return at;
}

// Sprites and sheets hold long runs of one colour: a run costs one look-up.
// The colour before the first pixel is one it cannot be.
bool ColourTable::AddAndIndex(std::span<const Argb> pixels, std::uint8_t* out) {
  if (!usable_ || pixels.empty()) return usable_;
  Argb last = ~pixels.front();
  std::uint8_t last_index = 0;
  for (const Argb colour : pixels) {
    if (colour != last) {
      const std::size_t at = Insert(colour);
      if (at == kEntries) return usable_ = false;
      last = colour;
      last_index = index_[at];
    }
    if (out != nullptr) *out++ = last_index;
  }
  return true;
}

bool ColourTable::Add(std::span<const Argb> pixels) {
  return AddAndIndex(pixels, nullptr);
}

void ColourTable::Add(const ColourTable& other) {
  if (!other.usable_) usable_ = false;
  for (const Argb colour : other.palette_) {
    if (usable_ && Insert(colour) == kEntries) usable_ = false;
  }
}

// Adds nothing: an unknown colour returns false, with the indices before it already written to
// out.
bool ColourTable::Index(std::span<const Argb> pixels, std::uint8_t* out) const {
  if (pixels.empty()) return true;
  Argb last = ~pixels.front();
  std::uint8_t last_index = 0;
  for (const Argb colour : pixels) {
    if (colour != last) {
      const std::size_t at = Find(colour);
      if (at == kEntries) return false;
      last = colour;
      last_index = index_[at];
    }
    *out++ = last_index;
  }
  return true;
}

}  // namespace orlanvex
