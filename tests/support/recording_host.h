// RecordingHost: a RunHost for tests. It records every call in order, serves
// slot files, the export name and the options from plain fields, and lets a
// test act inside the event pump (switch an option, pick a file, raise).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "run/run_host.h"
#include "run/slot_table.h"

namespace orlanvex::test {

class RecordingHost : public RunHost {
 public:
  RecordingHost() = default;  // no slot filled; export "Export"; near-black on

  // What the host serves.
  std::array<std::optional<std::string>, kSlotCount> slot_files;  // index slot - 1
  std::string export_name = "Export";
  bool gif_copy = false;
  bool near_black = true;
  std::function<void()> on_pump;  // called inside every PumpEvents

  // What the host was told.
  std::vector<std::string> calls;  // one line per call, e.g. "SetProgress 5", "AppendLog ..."
  std::vector<std::string> log;    // AppendLog texts in order
  std::vector<int> progress;       // every position set
  std::array<SlotMark, kSlotCount> marks{};
  bool commands_enabled = true;
  bool progress_error = false;
  int pumps = 0;
  std::vector<Surface32> shown;  // every sprite shown, in order
  Surface32 preview;             // what the preview holds now
  int blanks = 0;
  // Each SlotSpritesWritten: the folder, then the names.
  std::vector<std::vector<std::string>> sprites_written;

  std::optional<std::string> SlotFile(int slot) override;
  void SetSlotMark(int slot, SlotMark mark) override;
  std::string ExportName() override;
  void ShowExportFolder(const std::string& folder) override;
  void SetCommandsEnabled(bool enabled) override;
  void AppendLog(const std::string& text) override;
  int ProgressMax() override { return kProgressMax; }
  void SetProgress(int position) override;
  void SetProgressError() override;
  bool GifCopyOption() override;
  bool NearBlackOption() override;
  void ShowSprite(const Surface32& sprite) override;
  void BlankPreview() override;
  void PumpEvents() override;
  void SlotSpritesWritten(const std::string& export_dir,
                          const std::vector<std::string>& names) override;
};

}  // namespace orlanvex::test
