// The run-wide state: one object for the program, owned by whoever runs the
// window or the command line, written by the run before each Convert call and
// read by Convert at its start. It keeps its values between runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orlanvex {

using IndexLines = std::vector<std::string>;

struct RunState {
  std::uint8_t AnimNumber = 0;      // of the slot being converted: 0, 5, ..., 60
  std::string SourcePath;           // the slot's FLIC file, as its path box holds it
  std::string ExportDir;            // program folder + export name
  IndexLines* IndexList = nullptr;  // the run's index list; Convert only appends
  bool ConvertFailed = false;       // set by Convert on a reported failure
};

}  // namespace orlanvex
