// The program: the command line is read first (help and version end it at
// once); then the first main window asks its questions, or shows the saved
// game named on the command line, and the player plays until the game ends
// the program or the main window is closed.
#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "ui/icon.h"
#include "ui/look.h"
#include "ui/qt_platform.h"
#include "windows/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The player's data folder and settings live under this name
  // (~/.local/share/torgov).
  QCoreApplication::setApplicationName(QStringLiteral("torgov"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TORGOV_VERSION));
  // Without Qt's Russian the standard buttons read in English; the game plays.
  torgov::ui::speakRussian();
  const torgov::app::Invocation asked =
      torgov::app::parseCommandLine(QCoreApplication::arguments());
  if (asked.what == torgov::app::Invocation::What::Exit) {
    std::fputs(asked.out.c_str(), stdout);
    std::fputs(asked.err.c_str(), stderr);
    return asked.status;
  }
  torgov::ui::useGameIcon();
  torgov::ui::QtPlatform platform;
  torgov::Program program(platform);
  torgov::app::begin(program, asked);
  return QApplication::exec();
}
