// The user's interrupt (Ctrl+C) and a request to terminate, noted by a
// handler that may run at any moment (a POSIX signal handler, or Windows's
// console control thread): it must do nothing but leave its note.
#pragma once

namespace orlanvex {

// note gets SIGINT for an interrupt, SIGTERM for a request to terminate.
using InterruptNote = void (*)(int signal_number);

void NoteInterruptsWith(InterruptNote note);

}  // namespace orlanvex
