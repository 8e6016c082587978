// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the command line is read first (help and version end it at
// once); then the first main window asks its questions, or shows the saved
// game named on the command line, and the player plays until the game ends
// the program or the main window is closed.
#include <QApplication>
#include <cstdio>
#include <string_view>

#include "app/command_line.h"
#include "ui/icon.h"
#include "ui/look.h"
#include "ui/qt_platform.h"
#include "windows/program.h"

namespace {

// Help, the version and a mistyped option only print and end: they must
// answer in a terminal without a display too, where the toolkit would
// otherwise refuse to start at all.
void printWithoutDisplay(int argc, char* argv[]) {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
      qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
    return;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg.starts_with('-') && arg != "--continue") {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      return;
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  printWithoutDisplay(argc, argv);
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
  // Before anything of the game is read or written there.
  platform.claimDataFolder();
  torgov::Program program(platform);
  torgov::app::begin(program, asked);
  return QApplication::exec();
}
