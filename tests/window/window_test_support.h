// What the window tests share: the one QApplication, finding a control of
// the window by its name, reading a pixel of a control as it paints, and
// waiting for a run to end.
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace orlanvex::test {

// Made on first use and never destroyed: a QApplication torn down among the
// static destructors at exit outlives parts of Qt it needs (xcb crashes).
// The window remembers the file dialog's folder in the user's settings; the
// tests keep theirs in a folder of their own.
inline QApplication& TestApplication() {
  static const bool settings_moved = [] {
    static char folder[] = "/tmp/orlanvex-window-tests-XXXXXX";
    return mkdtemp(folder) != nullptr && setenv("XDG_CONFIG_HOME", folder, 1) == 0;
  }();
  (void)settings_moved;
  static int argc = 1;
  static char name[] = "orlanvex_window_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

template <typename T>
T* Control(const QWidget& form, const std::string& name) {
  T* control = form.findChild<T*>(QString::fromStdString(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// The colour the control shows at (x, y) when it is painted now.
inline QColor PaintedColour(QWidget& control, int x, int y) {
  return control.grab().toImage().pixelColor(x, y);
}

// Handles the window's events until its run has ended: the run's news
// reaches the window as events, its end among them. With a deadline, a run
// that outlives it fails the test and ends its process, since a run whose
// Stop is broken would hold the test, and the window's close after it,
// until ctest's timeout.
template <typename Form>
void WaitForRun(Form& form, std::optional<std::chrono::seconds> deadline = std::nullopt) {
  const auto end = std::chrono::steady_clock::now() + deadline.value_or(std::chrono::hours(24));
  QTimer tick;  // wakes the wait below when the run has nothing to say
  if (deadline) tick.start(100);
  while (form.Running()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (std::chrono::steady_clock::now() > end) {
      ADD_FAILURE() << "the run outlived its " << deadline->count() << " s";
      std::fflush(stdout);
      std::abort();
    }
  }
}

// Presses the button and waits for the run it starts.
template <typename Form>
void ClickAndWait(Form& form, QAbstractButton* button,
                  std::optional<std::chrono::seconds> deadline = std::nullopt) {
  button->click();
  WaitForRun(form, deadline);
}

}  // namespace orlanvex::test
