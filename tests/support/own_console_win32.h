// OwnConsoleProgram: a Windows program started in a console of its own, as
// Explorer starts one for a double click or a drop, read as its user sees
// it: the rows of the console window in view, and a key pressed in it.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace orlanvex::test {

class OwnConsoleProgram {
 public:
  // Starts program with arguments in folder; started() says whether it did.
  OwnConsoleProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& folder);
  ~OwnConsoleProgram();  // a program still running is ended
  OwnConsoleProgram(const OwnConsoleProgram&) = delete;
  OwnConsoleProgram& operator=(const OwnConsoleProgram&) = delete;

  bool Started() const { return process_ != nullptr; }

  // The rows in the console's window, as UTF-8 without their trailing
  // spaces, once one of them holds text; empty when none did in time or the
  // program ended first. Reading the console attaches this process to it,
  // which makes the console no longer the program's own while it lasts, so
  // the console is first read once ready() says the program has passed its
  // start (it has written its files, say).
  std::vector<std::string> RowsInViewOnceShown(const std::string& text,
                                               std::chrono::milliseconds timeout,
                                               const std::function<bool()>& ready);
  // True when the program used no processor time for span: it waits, for a
  // key say, and has long passed its start.
  bool IdleFor(std::chrono::milliseconds span) const;
  // Every row of the console's buffer up to its cursor, as RowsInView.
  std::vector<std::string> AllRows();
  // Presses and releases a key in the console.
  void PressKey();
  // The exit status, or -1 when the program did not end in time.
  int ExitStatus(std::chrono::milliseconds timeout);

 private:
  std::vector<std::string> Rows(bool in_view_only);

  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

}  // namespace orlanvex::test
