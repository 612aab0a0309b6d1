// CliHost: the RunHost of the command line. Log lines go to standard output
// as the window's log would show them, the progress bar to standard error
// when that is a terminal; slots, export name and options come from the
// command line and stay fixed; an interrupt surfaces at the next event pump.
// For a unit pack it serves the pack run as well, whose bar counts the
// pack's direction blocks and shows the unit and the time left.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

#include "run/pack_run.h"
#include "run/run_host.h"
#include "run/slot_table.h"
#include "sheet/sheet_read_ahead.h"

namespace orlanvex::cli {

struct CliSettings {
  std::array<std::optional<std::string>, kSlotCount> slot_files;  // index slot - 1
  std::string export_name;
  bool gif_copy = false;
  bool near_black = true;
  bool progress_bar = false;  // draw the bar on standard error
};

class CliHost : public RunHost, public PackHost {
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
  void ShowPackProgress(std::size_t blocks_done, std::size_t blocks_total,
                        const std::string& unit) override;

  // Ends the bar's line on standard error, if one was drawn.
  void FinishProgressBar();

  // The sprite files each slot writes go to read_ahead from now on.
  void ReadSpritesAhead(SheetReadAhead* read_ahead) { read_ahead_ = read_ahead; }
  void SlotSpritesWritten(const std::string& export_dir,
                          const std::vector<std::string>& names) override {
    if (read_ahead_ != nullptr) read_ahead_->Read(export_dir, names);
  }

 private:
  void DrawBar();
  void DrawBarText(const std::string& text);
  void EraseBar();

  SheetReadAhead* read_ahead_ = nullptr;  // when --sheet is drawn after the run

  CliSettings settings_;
  int position_ = 0;
  bool progress_error_ = false;
  bool bar_drawn_ = false;
  std::string pack_bar_;  // the pack's bar as last drawn; empty for a single unit
  std::chrono::steady_clock::time_point pack_start_ = std::chrono::steady_clock::now();
};

}  // namespace orlanvex::cli
