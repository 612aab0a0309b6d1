// RunHost: everything the conversion run and the conversion below it need of
// the window. The window serves it with its controls, the command-line front
// end with standard output, and tests with a recording fake. Every call comes
// on the one user-interface thread.
#pragma once

#include <string>

#include "platform/error.h"
#include "platform/surface32.h"

namespace orlanvex {

// The background a slot's path box shows during a run.
enum class SlotMark { Plain, Converting, Passed };

class RunHost {
 public:
  virtual ~RunHost() = default;

  // Slots are numbered 1 to 13 in table order.
  virtual std::string SlotPathText(int slot) = 0;
  virtual void SetSlotMark(int slot, SlotMark mark) = 0;

  virtual std::string ExportName() = 0;

  // Convert and Reset together.
  virtual void SetCommandsEnabled(bool enabled) = 0;

  // Adds text after the last log line and brings it into view; text may hold
  // line breaks of its own.
  virtual void AppendLog(const std::string& text) = 0;

  virtual int ProgressMax() = 0;
  virtual void SetProgress(int position) = 0;
  // From now on the bar shows its error look; nothing switches it back.
  virtual void SetProgressError() = 0;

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

}  // namespace orlanvex

namespace orlanvex {

// Raised from PumpEvents when the user ends the program during a run (the
// window closes, the command line is interrupted). It travels like any other
// error: the converter is stopped and reaped, the run gives the commands back.
class RunCancelled : public Error {
 public:
  using Error::Error;
};

}  // namespace orlanvex
