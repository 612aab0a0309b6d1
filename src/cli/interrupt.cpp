#include "cli/interrupt.h"

#include <atomic>

#include "platform/interrupts.h"

namespace orlanvex::cli {

namespace {

// A signal handler (or Windows's console control thread) can only leave a
// note; this is the one place for it. Lock-free, so both may write it.
std::atomic<int> pending_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void NoteSignal(int signal_number) {
  pending_signal.store(signal_number);
}

}  // namespace

// The pump looks at the note within one poll.
void InstallInterruptHandlers() {
  NoteInterruptsWith(NoteSignal);
}

int PendingInterrupt() {
  return pending_signal.load();
}

}  // namespace orlanvex::cli
