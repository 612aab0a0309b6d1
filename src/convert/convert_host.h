// ConvertHost: what converting one animation needs of whoever shows it (the
// window, the command line, a worker of the slot pool, a test's recording
// fake): the log, the progress position, the two options, the preview and the
// event pump. Every call comes on the thread that converts the animation: a
// front end's host is called on its own thread, a pool worker's on that worker.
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

  // Handles waiting window events, then returns. May raise.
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
