// The error type the core raises, and the base of the readers' and the run's
// own. Its text names the file and the reason, so the window's error report
// and the command line can show it as it stands.
#pragma once

#include <stdexcept>
#include <string>

namespace orlanvex {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orlanvex
