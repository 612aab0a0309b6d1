#include "cli/cli_host.h"

#include <csignal>

#include "cli/interrupt.h"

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

void CliHost::SetProgressError() {
  progress_error_ = true;
  DrawBar();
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

void CliHost::DrawBar() {
  if (!settings_.progress_bar) return;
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
