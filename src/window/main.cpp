// Program start: the application, its title, the one main window and the
// event loop until that window closes.
#include <QApplication>

#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The application's name is the general error report's title; no display
  // name is set, so the title bar shows the window's caption alone.
  QApplication::setApplicationName(QString::fromLatin1(orlanvex::kApplicationTitle));
  orlanvex::TForm1 Form1;  // NOLINT(readability-identifier-naming): the form's own name
  Form1.show();
  return QApplication::exec();
}
