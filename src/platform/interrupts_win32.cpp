#include <windows.h>

#include <atomic>
#include <csignal>

#include "platform/interrupts.h"

namespace orlanvex {

namespace {

// A console control handler takes no context, so the note is kept here; it
// is set once, before the handler is installed.
std::atomic<InterruptNote> installed_note{nullptr};

// Ctrl+C and Ctrl+Break are taken over; closing the console, logging off and
// shutting down keep their default, which ends the program.
BOOL WINAPI OnConsoleControl(DWORD event) {
  const InterruptNote note = installed_note.load();
  if (note == nullptr) return FALSE;
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    note(SIGINT);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

void NoteInterruptsWith(InterruptNote note) {
  installed_note.store(note);
  SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

}  // namespace orlanvex
