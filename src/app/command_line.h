// SPDX-License-Identifier: GPL-3.0-or-later
// What the player asked for on the command line: a saved game to start with,
// the autosave to go on with, or only the help or the version.
#pragma once

#include <QStringList>
#include <string>

namespace torgov {
class Program;
}

namespace torgov::app {

struct Invocation {
  // Play starts the game; Exit ends the program at once with `status`.
  enum class What { Play, Exit };
  What what = What::Play;
  int status = 0;
  // Printed before the program ends (Exit only).
  std::string out;
  std::string err;
  // The saved game to start with; empty for a new game.
  std::string file;
  // Go on with the autosave.
  bool continueGame = false;
};

// The game's name and version, as --version prints it.
std::string versionLine();

// `arguments` as QCoreApplication gives them: the program first, the toolkit's
// own options already taken out.
Invocation parseCommandLine(const QStringList& arguments);

// Starts the program as asked: with the file, with the autosave, or with a
// new game and its questions.
void begin(Program& program, const Invocation& invocation);

}  // namespace torgov::app
