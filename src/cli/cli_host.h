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

#include "run/run_host.h"
#include "sheet/sheet_read_ahead.h"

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
  void UnitReached(std::size_t unit, const UnitReport& report) override;
  void SlotDone(std::size_t unit, const SlotReport& slot, const SlotShown& shown) override;
  void ShowProgress(std::size_t blocks_done, std::size_t blocks_total,
                    const std::string& unit) override;
  void PumpEvents() override;  // raises RunCancelled once SIGINT or SIGTERM came

  // The single run's bar at its end, with its error look when it failed.
  void EndProgress(bool error);
  // Ends the bar's line on standard error, if one was drawn.
  void FinishProgressBar();

  // The sprite files each slot writes go to read_ahead from now on.
  void ReadSpritesAhead(SheetReadAhead* read_ahead) { read_ahead_ = read_ahead; }

 private:
  static constexpr std::chrono::milliseconds kBarInterval{200};

  void SetProgress(int position);
  // Draws the bar as it now stands, when it is due or is its last state.
  void DrawBar(bool last);
  bool BarDue(bool last);
  void EraseBar();

  SheetReadAhead* read_ahead_ = nullptr;  // when --sheet is drawn after the run
  std::string export_dir_;                // the unit now converting writes here

  CliSettings settings_;
  bool escapes_ = false;  // the bar's terminal takes escape sequences
  int position_ = 0;
  bool progress_error_ = false;
  bool bar_drawn_ = false;
  std::string pack_bar_;         // the pack's bar as last drawn
  std::size_t drawn_width_ = 0;  // characters of the bar on screen
  bool bar_ever_drawn_ = false;
  std::chrono::steady_clock::time_point last_drawn_;
  std::chrono::steady_clock::time_point pack_start_ = std::chrono::steady_clock::now();
};

}  // namespace orlanvex::cli
