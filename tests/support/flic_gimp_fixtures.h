// The GIMP-layout fixtures the tests share: one of each form GIMP 2.10's
// export gives (flic_gimp_writer.h), as small as a unit's animation allows:
// 16 frames, two a direction.
#pragma once

#include <cstdint>
#include <vector>

#include "support/flic_gimp_writer.h"

namespace orlanvex::test {

using FlicBytes = std::vector<std::uint8_t>;

enum class GimpForm {
  kEvenLastFrame,  // FLC, its last frame of even length: nothing missing
  kOddLastFrame,   // FLC, its last frame odd: the pad byte is counted, not written
  kFli320x200,     // FLI with a 6-bit palette
};

inline constexpr GimpForm kGimpForms[] = {GimpForm::kEvenLastFrame, GimpForm::kOddLastFrame,
                                          GimpForm::kFli320x200};

const char* GimpFormName(GimpForm form);

// A figure (a bar of colour 1, two columns wide) moving over a field of
// colour 0, one column a frame, on a palette with every entry set.
GimpFlicSpec GimpFixtureSpec(GimpForm form);

}  // namespace orlanvex::test
