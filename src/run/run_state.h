// The run-wide state: one object for the program, owned by whoever runs the
// window or the command line. The run sets it before each Convert call and
// from each call's result; it keeps its values between runs.
#pragma once

#include "convert/convert.h"

namespace orlanvex {

struct RunState {
  SlotJob slot;                 // the slot being converted, or the last one converted
  bool convert_failed = false;  // a slot of this run failed in a reported way
};

}  // namespace orlanvex
