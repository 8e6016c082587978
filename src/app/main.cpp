// The program: the first main window asks its questions, then the player plays
// until the game ends the program or the main window is closed.
#include <QApplication>

#include "ui/icon.h"
#include "ui/look.h"
#include "ui/qt_platform.h"
#include "windows/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Without Qt's Russian the standard buttons read in English; the game plays.
  torgov::ui::speakRussian();
  torgov::ui::useGameIcon();
  torgov::ui::QtPlatform platform;
  torgov::Program program(platform);
  program.start();
  return QApplication::exec();
}
