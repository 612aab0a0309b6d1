#include "cli/cli_host.h"

#include <csignal>
#include <cstdint>

#include <algorithm>

#include "cli/interrupt.h"
#include "convert/convert_host.h"
#include "platform/console_output.h"
#include "run/slot_table.h"

namespace orlanvex::cli {

namespace {

constexpr int kBarWidth = 40;

// Characters, not bytes: a unit's name may hold Czech letters.
std::size_t CharactersIn(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

CliHost::CliHost(CliSettings settings)
    : settings_(settings), escapes_(settings.progress_bar && TakesEscapeSequences(stderr)) {}

void CliHost::AppendLog(const std::string& text) {
  const bool bar_was_drawn = bar_drawn_;
  EraseBar();
  WriteText(stdout, text + "\n");
  std::fflush(stdout);
  if (bar_was_drawn) DrawBar(false);
}

void CliHost::Notice(const std::string& text) {
  const bool bar_was_drawn = bar_drawn_;
  EraseBar();
  WriteText(stderr, std::string(kProgramName) + ": " + text + "\n");
  if (bar_was_drawn) DrawBar(false);
}

void CliHost::SetProgress(int position) {
  position_ = position;
  DrawBar(position >= kProgressMax);
}

void CliHost::UnitDone(std::size_t unit, const UnitReport& report) {
  if (pack_sheets_ != nullptr) pack_sheets_->UnitDone(unit, report);
  if (keep_sheet_sprites_) sheet_sprites_ = SheetSpritesOf(report);
}

void CliHost::EndProgress(bool error) {
  progress_error_ = error;
  SetProgress(kProgressMax);
}

void CliHost::PumpEvents() {
  if (const int signal_number = PendingInterrupt()) {
    throw RunCancelled(signal_number == SIGTERM ? "terminated | ukončeno"
                                                : "interrupted | přerušeno");
  }
}

void CliHost::FinishProgressBar() {
  if (!settings_.progress_bar || !bar_drawn_) return;
  WriteText(stderr, "\n");
  bar_drawn_ = false;
}

// The bar shares the terminal with the log: it is taken away before a log
// line is written and drawn again after it, so the two never mix. A console
// that takes no escape sequences has the bar written over with spaces.
void CliHost::EraseBar() {
  if (!settings_.progress_bar || !bar_drawn_) return;
  WriteText(stderr,
            escapes_ ? std::string("\r\033[K") : "\r" + std::string(drawn_width_, ' ') + "\r");
  bar_drawn_ = false;
}

// The single run's bar is the window's, 0 to 65; a pack's counts its blocks
// and says the unit and the time left.
void CliHost::ShowProgress(std::size_t blocks_done, std::size_t blocks_total,
                           const std::string& unit) {
  if (!settings_.progress_bar) return;
  const std::size_t total = blocks_total == 0 ? 1 : blocks_total;
  const std::size_t done = blocks_done > total ? total : blocks_done;
  if (!settings_.pack_bar) {
    const int position = static_cast<int>(done * kProgressMax / total);
    if (position != position_) SetProgress(position);
    return;
  }
  const int filled = static_cast<int>(done * kBarWidth / total);
  // Appended in place: GCC 12 at -O2 misreads "[" + std::string(n, c) as an
  // overlapping copy (-Wrestrict).
  std::string bar = "[";
  bar.append(filled, '#').append(kBarWidth - filled, '.');
  bar += "] " + std::to_string(done * 100 / total) + " % " + unit;
  if (done > 0 && done < total) {
    const auto elapsed = std::chrono::steady_clock::now() - pack_start_;
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(
        elapsed * static_cast<std::int64_t>(total - done) / static_cast<std::int64_t>(done));
    bar += ", " + std::to_string(left.count()) + " s left | zbývá " + std::to_string(left.count()) +
           " s";
  }
  pack_bar_ = bar;
  DrawBar(done == total);
}

void CliHost::DrawBar(bool last) {
  if (!settings_.progress_bar || !bar_pace_.Due(BarPace::Clock::now(), last)) return;
  std::string bar = pack_bar_;
  if (bar.empty()) {
    const int shown = position_ < 0 ? 0 : (position_ > kProgressMax ? kProgressMax : position_);
    const int filled = shown * kBarWidth / kProgressMax;
    bar = "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] " +
          std::to_string(position_) + "/" + std::to_string(kProgressMax);
    if (progress_error_) bar += " !!!";
  }
  EraseBar();
  WriteText(stderr, "\r" + bar);
  std::fflush(stderr);
  drawn_width_ = CharactersIn(bar);
  bar_drawn_ = true;
}

}  // namespace orlanvex::cli
