// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "windows/program.h"

namespace torgov::app {

namespace {

// The name the messages give the program, whatever its file is called.
constexpr const char* kProgram = "torgov";

// An option as the player typed it: "--foo" or "-f".
QString typed(const QString& name) {
  // One-letter names take a single dash, longer ones two: "h" gives "-h", "help" gives "--help".
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Every refusal ends the program with status 2 and prints only to stderr; for example, what = "x"
// gives "torgov: x" and then a line pointing to "torgov --help".
Invocation refuse(const std::string& what) {
  Invocation refused;
  refused.what = Invocation::What::Exit;
  refused.status = 2;
  refused.err = std::string(kProgram) + ": " + what + "\nСправка: " + kProgram + " --help\n";
  return refused;
}

}  // namespace

// TORGOV_VERSION must expand to a string literal, since it is joined to the name by literal
// concatenation.
std::string versionLine() {
  return "Торгованец " TORGOV_VERSION;
}

Invocation parseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Торгованец: торговля, биржа и жизнь дельца.\n"
                     "Автосохранение, история сезонов, рекорды и настройки лежат в папке\n"
                     "~/.local/share/torgov или в папке из переменной TORGOV_DATA_DIR.\n"
                     "Подробнее: man 6 torgov."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Показать эту справку и выйти."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Показать версию игры и выйти."));
  const QCommandLineOption resume(
      QStringLiteral("continue"),
      QStringLiteral("Продолжить игру с автосохранения (оно пишется после каждого сезона)."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(resume);
  parser.addPositionalArgument(QStringLiteral("файл"),
                               QStringLiteral("Сохранённая игра, с которой начать."),
                               QStringLiteral("[файл.trg]"));

  // Only the first unknown option is named; other parse errors pass on the parser's own text.
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
      return refuse("неизвестный параметр " + typed(unknown.first()).toStdString());
    return refuse(parser.errorText().toStdString());
  }
  Invocation asked;
  // Help is checked before version, so "-h -v" prints only the help; both exit with status 0 and
  // nothing on stderr.
  if (parser.isSet(help)) {
    asked.what = Invocation::What::Exit;
    asked.out = parser.helpText().toStdString();
    return asked;
  }
  if (parser.isSet(version)) {
    asked.what = Invocation::What::Exit;
    asked.out = versionLine() + "\n";
    return asked;
  }
  const QStringList files = parser.positionalArguments();
  // A second positional argument is refused and named, whatever follows it.
  if (files.size() > 1)
    return refuse("лишний файл " + files.at(1).toStdString() + ": игра начинается только с одного");
  asked.continueGame = parser.isSet(resume);
  if (!files.isEmpty()) {
    // A file and --continue together are refused, so a Play invocation holds at most one of them.
    if (asked.continueGame)
      return refuse("--continue и файл вместе не задаются: игра начинается с одного из них");
    asked.file = files.first().toStdString();
  }
  return asked;
}

// A file wins over the autosave, and the autosave over a new game, so the order of these checks
// decides which start is taken.
void begin(Program& program, const Invocation& invocation) {
  if (!invocation.file.empty()) {
    program.start(invocation.file);
    return;
  }
  if (invocation.continueGame) {
    program.resume();
    return;
  }
  program.start();
}

}  // namespace torgov::app
