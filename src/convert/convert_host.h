// ConvertHost: whoever takes the news of one animation's conversion (a worker
// of the slot pool, which hands it on to the run's host in slot order; a
// test's recording fake): the log, each direction block done, and the pump.
// Every call comes on the thread that converts the animation; what the
// conversion is to do comes in its ConvertSetup.
#pragma once

#include <string>

#include "platform/error.h"

namespace orlanvex {

class ConvertHost {
 public:
  virtual ~ConvertHost() = default;

  // Adds text after the last log line and brings it into view; text may hold
  // line breaks of its own.
  virtual void AppendLog(const std::string& text) = 0;

  // A direction block of the slot's five is written (or has nothing to
  // write): the run's one measure of work done.
  virtual void BlockDone() = 0;

  // Called often while the animation converts: a pool worker looks for a
  // stop request here. May raise.
  virtual void PumpEvents() = 0;
};

// Raised from PumpEvents when the user ends the program during a run (the
// window closes, the command line is interrupted). It travels like any other
// error: the converter is stopped and reaped, the run gives the commands back.
class RunCancelled : public Error {
 public:
  using Error::Error;
};

}  // namespace orlanvex
