#include "cli/cli_host.h"

#include <csignal>
#include <cstdint>

#include "cli/interrupt.h"
#include "convert/convert_host.h"
#include "run/slot_table.h"

namespace orlanvex::cli {

namespace {

constexpr int kBarWidth = 40;

}  // namespace

void CliHost::AppendLog(const std::string& text) {
  EraseBar();
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  if (bar_drawn_) DrawBar();
}

void CliHost::SetProgress(int position) {
  position_ = position;
  DrawBar();
}

void CliHost::SlotDone(std::size_t, const SlotReport&, const SlotShown& shown) {
  if (!settings_.pack_bar && shown.progress) SetProgress(*shown.progress);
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
  std::fputc('\n', stderr);
  bar_drawn_ = false;
}

// The bar shares the terminal with the log: it is taken away before a log
// line is written and drawn again after it, so the two never mix.
void CliHost::EraseBar() {
  if (settings_.progress_bar && bar_drawn_) std::fputs("\r\033[K", stderr);
}

void CliHost::ShowProgress(std::size_t blocks_done, std::size_t blocks_total,
                           const std::string& unit) {
  if (!settings_.progress_bar || !settings_.pack_bar) return;
  const std::size_t total = blocks_total == 0 ? 1 : blocks_total;
  const std::size_t done = blocks_done > total ? total : blocks_done;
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
  DrawBarText(bar);
}

void CliHost::DrawBarText(const std::string& text) {
  EraseBar();
  std::fputs(("\r" + text).c_str(), stderr);
  std::fflush(stderr);
  bar_drawn_ = true;
}

void CliHost::DrawBar() {
  if (!settings_.progress_bar) return;
  if (!pack_bar_.empty()) {
    DrawBarText(pack_bar_);
    return;
  }
  const int shown = position_ < 0 ? 0 : (position_ > kProgressMax ? kProgressMax : position_);
  const int filled = shown * kBarWidth / kProgressMax;
  std::string bar = "\r[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] " +
                    std::to_string(position_) + "/" + std::to_string(kProgressMax);
  if (progress_error_) bar += " !!!";
  std::fputs(bar.c_str(), stderr);
  std::fflush(stderr);
  bar_drawn_ = true;
}

}  // namespace orlanvex::cli
