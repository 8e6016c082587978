// The program: the first main window asks its questions, then the player plays
// until the game ends the program or the main window is closed.
#include <QApplication>

#include "windows/program.h"
#include "ui/qt_platform.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  torgov::ui::QtPlatform platform;
  torgov::Program program(platform);
  program.start();
  return QApplication::exec();
}
