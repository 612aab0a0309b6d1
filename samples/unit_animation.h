// The kind of animation the program is made for, drawn for the samples, the
// tests and the benchmarks: one figure seen from eight directions on the
// purple field, in a palette with the colours the sprite rules care about.
#pragma once

#include <cstdint>
#include <vector>

#include "image/palette.h"
#include "support/flic_writer.h"

namespace orlanvex {

inline constexpr Rgb kPurple{255, 0, 255};

// The palette of DrawUnitFrames: index 0 is the purple field, 1 a dark shadow
// just above black, 2 black, 3..15 body colours (with green), the rest a ramp.
Palette UnitPalette();

// frame_count frames of a figure on the purple field: the frames fall into
// eight direction blocks (any remainder belongs to none), every frame differs
// from the one before it, and the figure sits somewhere else in each block.
std::vector<std::vector<std::uint8_t>> DrawUnitFrames(int width, int height, int frame_count);

// A ready spec from the two helpers above.
test::FlicSpec UnitFlic(int width, int height, int frame_count, bool ring_frame = false);

// A Civilization III unit file of the figure: directions * frames_per_direction
// frames, the header's fields that say so, and a ring frame after each direction.
test::FlicSpec Civ3UnitFlic(int width, int height, int directions, int frames_per_direction);

// A UnitFlic whose palette fades: every frame darkens every colour but the
// purple field, and a stripe along the bottom row shows the whole ramp, so
// the frames together hold far more than 256 colours.
test::FlicSpec FadingUnitFlic(int width, int height, int frame_count, bool ring_frame = false);

}  // namespace orlanvex
