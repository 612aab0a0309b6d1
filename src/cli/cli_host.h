// CliHost: the RunHost of the command line. Log lines go to standard output
// as the window's log would show them, the progress bar to standard error
// when that is a terminal; slots, export name and options come from the
// command line and stay fixed; an interrupt surfaces at the next event pump.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "run/run_host.h"
#include "run/slot_table.h"

namespace orlanvex::cli {

struct CliSettings {
  std::array<std::optional<std::string>, kSlotCount> slot_files;  // index slot - 1
  std::string export_name;
  bool gif_copy = false;
  bool near_black = true;
  bool progress_bar = false;  // draw the bar on standard error
};

class CliHost : public RunHost {
 public:
  explicit CliHost(CliSettings settings) : settings_(std::move(settings)) {}

  std::optional<std::string> SlotFile(int slot) override {
    return settings_.slot_files.at(slot - 1);
  }
  void SetSlotMark(int, SlotMark) override {}
  std::string ExportName() override { return settings_.export_name; }
  void ShowExportFolder(const std::string&) override {}  // the closing summary names it
  void SetCommandsEnabled(bool) override {}
  void AppendLog(const std::string& text) override;
  int ProgressMax() override { return kProgressMax; }
  void SetProgress(int position) override;
  void SetProgressError() override;
  bool GifCopyOption() override { return settings_.gif_copy; }
  bool NearBlackOption() override { return settings_.near_black; }
  void ShowSprite(const Surface32&) override {}
  void BlankPreview() override {}
  void PumpEvents() override;  // raises RunCancelled once SIGINT or SIGTERM came

  // Ends the bar's line on standard error, if one was drawn.
  void FinishProgressBar();

 private:
  void DrawBar();
  void EraseBar();

  CliSettings settings_;
  int position_ = 0;
  bool progress_error_ = false;
  bool bar_drawn_ = false;
};

}  // namespace orlanvex::cli
