// Slot reports as a run gives them, for the tests of what is drawn from a
// unit's report: a slot that converted, or one that failed with its reason.
#pragma once

#include <cstddef>
#include <string>

#include "run/run_report.h"

namespace orlanvex::test {

// Slot slot (1..13) converted file's frames at frame_delay_ms (0: the file
// gave none); its index lines left empty.
SlotReport ConvertedSlot(int slot, std::string file, std::size_t frames, int frame_delay_ms = 0);

// Slot slot failed on file, reason the one line its log gave.
SlotReport FailedSlot(int slot, std::string file, std::string reason);

}  // namespace orlanvex::test
