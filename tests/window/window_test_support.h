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
#include <QWidget>

#include <stdlib.h>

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
// reaches the window as events, its end among them.
template <typename Form>
void WaitForRun(Form& form) {
  while (form.Running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Presses the button and waits for the run it starts.
template <typename Form>
void ClickAndWait(Form& form, QAbstractButton* button) {
  button->click();
  WaitForRun(form);
}

}  // namespace orlanvex::test
