#include "cli/interrupt.h"

#include <signal.h>

#include <csignal>

namespace orlanvex::cli {

namespace {

// A signal handler can only leave a note; this is the one place for it.
volatile std::sig_atomic_t pending_signal = 0;

void NoteSignal(int signal_number) {
  pending_signal = signal_number;
}

}  // namespace

void InstallInterruptHandlers() {
  struct sigaction action = {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // calls go on; the pump looks at the note within one poll
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int PendingInterrupt() {
  return pending_signal;
}

}  // namespace orlanvex::cli
