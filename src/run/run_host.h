// RunHost: everything the conversion run needs of the window beyond what one
// animation's conversion needs: the slots and their marks, the export name
// and the folder made of it, the commands and the progress bar's error look.
// The window serves it with its controls, the command-line front end with
// standard output, and tests with a recording fake.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "convert/convert_host.h"

namespace orlanvex {

// The background a slot's path box shows during a run.
enum class SlotMark { kPlain, kConverting, kPassed };

class RunHost : public ConvertHost {
 public:
  // Slots are numbered 1 to 13 in table order. The slot's FLIC file, or
  // nothing when the slot is not filled; asked when the run reaches the slot.
  virtual std::optional<std::string> SlotFile(int slot) = 0;
  virtual void SetSlotMark(int slot, SlotMark mark) = 0;

  virtual std::string ExportName() = 0;
  // The folder this run writes, as the run worked it out from the export
  // name: told once, after the converter is found and before the folder is made.
  virtual void ShowExportFolder(const std::string& folder) = 0;

  // Convert and Reset together.
  virtual void SetCommandsEnabled(bool enabled) = 0;

  // kProgressMax, the bar's end: the run fills the bar to it when it ends.
  virtual int ProgressMax() = 0;
  // From now on the bar shows its error look.
  virtual void SetProgressError() = 0;

  // A slot's conversion is over and these sprite files of export_dir are
  // written: told in table order, while later slots may still convert.
  virtual void SlotSpritesWritten(const std::string& /*export_dir*/,
                                  const std::vector<std::string>& /*names*/) {}
};

}  // namespace orlanvex
