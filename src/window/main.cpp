// Program start: the application, its title, the one main window and the
// event loop until that window closes. The command line may choose the
// converter and name FLIC files, which fill their slots by name, or ask for
// the help or the version, which are printed instead.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/parent_console.h"
#include "window/core/window_arguments.h"
#include "window/core/window_help.h"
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
  // Answered before Qt starts: a console without a display has the answer too.
  const orlanvex::WindowArgumentsParse early =
      orlanvex::ParseWindowArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (early.arguments && early.arguments->answer != orlanvex::WindowAnswer::kNone) {
    const bool help = early.arguments->answer == orlanvex::WindowAnswer::kHelp;
    return orlanvex::WriteToStartingConsole(
               (help ? orlanvex::WindowHelpText() : orlanvex::WindowVersionText()) + "\n")
               ? 0
               : 1;
  }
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
