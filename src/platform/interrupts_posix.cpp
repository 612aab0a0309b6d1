#include <signal.h>

#include "platform/interrupts.h"

namespace orlanvex {

void NoteInterruptsWith(InterruptNote note) {
  struct sigaction action = {};
  action.sa_handler = note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // calls go on; whoever reads the note does so soon
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace orlanvex
