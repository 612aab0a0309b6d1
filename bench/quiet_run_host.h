// QuietRunHost: a RunHost that serves the slots from a list and shows
// nothing, for the benchmarks that time the run itself, not a front end.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "run/run_host.h"
#include "run/slot_table.h"

namespace orlanvex::test {

class QuietRunHost : public RunHost {
 public:
  // files[i] is slot i + 1's file; a slot past the list's end is not filled.
  explicit QuietRunHost(std::vector<std::string> files) : files_(std::move(files)) {}

  std::optional<std::string> SlotFile(int slot) override {
    const auto at = static_cast<std::size_t>(slot - 1);
    if (at >= files_.size()) return std::nullopt;
    return files_[at];
  }
  void SetSlotMark(int, SlotMark) override {}
  std::string ExportName() override { return "Export"; }
  void ShowExportFolder(const std::string&) override {}
  void SetCommandsEnabled(bool) override {}
  void AppendLog(const std::string&) override {}
  int ProgressMax() override { return kProgressMax; }
  void SetProgress(int) override {}
  void SetProgressError() override {}
  bool GifCopyOption() override { return false; }
  bool NearBlackOption() override { return true; }
  void ShowSprite(const Surface32&) override {}
  void BlankPreview() override {}
  void PumpEvents() override {}

 private:
  std::vector<std::string> files_;
};

}  // namespace orlanvex::test
