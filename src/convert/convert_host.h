// ConvertHost: what converting one animation needs of whoever takes its news
// (a worker of the slot pool, which hands it on to the run's host in slot
// order; a test's recording fake): the log, the progress position, the two
// options, the preview and the pump. Every call comes on the thread that
// converts the animation.
#pragma once

#include <string>

#include "image/surface32.h"
#include "platform/error.h"

namespace orlanvex {

class ConvertHost {
 public:
  virtual ~ConvertHost() = default;

  // Adds text after the last log line and brings it into view; text may hold
  // line breaks of its own.
  virtual void AppendLog(const std::string& text) = 0;

  virtual void SetProgress(int position) = 0;

  // Read at the moment they are needed, so a change during a run counts.
  virtual bool GifCopyOption() = 0;
  virtual bool NearBlackOption() = 0;

  // The preview becomes an exact copy of sprite.
  virtual void ShowSprite(const Surface32& sprite) = 0;
  // Every preview pixel becomes opaque black; the size stays.
  virtual void BlankPreview() = 0;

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
