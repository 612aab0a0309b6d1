// CliHost: the RunHost of the command line. Log lines go to standard output
// as the window's log would show them, the progress bar to standard error
// when that is a terminal; an interrupt surfaces at the next event pump.
// A single run's bar reads like the window's, 0 to 65 for all its work; a
// pack's counts its direction blocks and shows the unit and the time left.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "cli/bar_pace.h"
#include "cli/unit_sheets.h"
#include "run/run_host.h"
#include "sheet/sheet_input.h"

namespace orlanvex::cli {

// How the program names itself at the head of a line on standard error.
inline constexpr const char* kProgramName = "orlanvex-cli";

struct CliSettings {
  bool progress_bar = false;  // draw the bar on standard error
  bool pack_bar = false;      // the pack's bar rather than the single run's
};

class CliHost : public RunHost {
 public:
  explicit CliHost(CliSettings settings);

  void AppendLog(const std::string& text) override;
  void Notice(const std::string& text) override;  // a line on standard error
  void UnitDone(std::size_t unit, const UnitReport& report) override;
  void ShowProgress(std::size_t blocks_done, std::size_t blocks_total,
                    const std::string& unit) override;
  void PumpEvents() override;  // raises RunCancelled once SIGINT or SIGTERM came

  // The single run's bar at its end, with its error look when it failed.
  void EndProgress(bool error);
  // Ends the bar's line on standard error, if one was drawn.
  void FinishProgressBar();

  // Each unit done from now on writes its sheet through sheets: a pack's.
  void WriteSheetsThrough(PackSheets* sheets) { pack_sheets_ = sheets; }
  // The sprites each unit done from now on kept, for the sheet a single run
  // draws after its closing lines.
  void KeepSheetSprites() { keep_sheet_sprites_ = true; }
  SheetSprites TakeSheetSprites() { return std::move(sheet_sprites_); }

 private:
  void SetProgress(int position);
  // Draws the bar as it now stands, when it is due or is its last state.
  void DrawBar(bool last);
  void EraseBar();

  PackSheets* pack_sheets_ = nullptr;
  bool keep_sheet_sprites_ = false;
  SheetSprites sheet_sprites_;  // the last unit done's, when kept

  CliSettings settings_;
  bool escapes_ = false;  // the bar's terminal takes escape sequences
  int position_ = 0;
  bool progress_error_ = false;
  bool bar_drawn_ = false;
  std::string pack_bar_;         // the pack's bar as last drawn
  std::size_t drawn_width_ = 0;  // characters of the bar on screen
  BarPace bar_pace_;
  std::chrono::steady_clock::time_point pack_start_ = std::chrono::steady_clock::now();
};

}  // namespace orlanvex::cli
