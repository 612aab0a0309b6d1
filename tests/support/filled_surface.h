// A picture of one colour, the tests' stand-in for a sprite.
#pragma once

#include "image/surface32.h"

namespace orlanvex::test {

inline Surface32 Filled(int width, int height, Argb colour) {
  Surface32 s(width, height);
  s.Clear(colour);
  return s;
}

}  // namespace orlanvex::test
