// Program start: the application, its title, the one main window and the
// event loop until that window closes. The command line may choose the
// converter and name FLIC files, which fill their slots by name.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "window/core/window_arguments.h"
#include "window/form1.h"

namespace {

constexpr int kExitUsage = 2;

// Qt has taken its own options out by now.
std::vector<std::string> Arguments() {
  std::vector<std::string> arguments;
  const QStringList all = QApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toStdString());
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The application's name is the general error report's title; no display
  // name is set, so the title bar shows the window's caption alone.
  QApplication::setApplicationName(QString::fromLatin1(orlanvex::kApplicationTitle));
  const orlanvex::WindowArgumentsParse parsed = orlanvex::ParseWindowArguments(Arguments());
  if (!parsed.arguments) {
    std::fprintf(stderr, "orlanvex: %s\n", parsed.error.c_str());
    QMessageBox::critical(nullptr, QString::fromLatin1(orlanvex::kApplicationTitle),
                          QString::fromStdString(parsed.error));
    return kExitUsage;
  }
  orlanvex::TForm1 Form1(  // NOLINT(readability-identifier-naming): the form's own name
      orlanvex::StartEnvironment(parsed.arguments->converter));
  Form1.show();
  Form1.FilesGiven(parsed.arguments->files);
  return QApplication::exec();
}
