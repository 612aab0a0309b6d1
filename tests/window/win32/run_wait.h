// Waiting for the window's run in the Win32 tests: the run's news reaches
// the window as posted messages, its end among them.
#pragma once

#include <windows.h>

#include "window/win32/form_window.h"

namespace orlanvex::test {

// Handles the window's messages until its run has ended.
inline void WaitForRun(Win32Form& form) {
  while (form.Running()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    form.View().HandleWaitingEvents();
  }
}

// Presses Convert as a user would and waits for the run it starts.
inline void ConvertAndWait(Win32Form& form) {
  SendMessageW(form.Control(FormControl::kConvert), BM_CLICK, 0, 0);
  WaitForRun(form);
}

}  // namespace orlanvex::test
