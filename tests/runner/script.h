// SPDX-License-Identifier: GPL-3.0-or-later
// Scenario files as the runner reads them: lines lexed into commands, includes
// expanded in place, every command checked for its arguments before anything
// runs, so a typing error in a script is reported at its line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/playbook.h"

namespace torgov::scripted {

// Where a command stands: the file, the line, and the chain of includes
// that brought it into the scenario.
struct Location {
  std::string file;
  int line = 0;
  std::string via;  // "included from a.scn:3", empty in the scenario's own file

  std::string str() const;
};

struct Arg {
  std::string text;
  bool quoted = false;

  // A bare `*` matches anything; a quoted "*" is a star.
  bool wildcard() const { return !quoted && text == "*"; }
};

struct Command {
  Location where;
  std::string verb;
  std::vector<Arg> args;
  std::vector<std::string> content;  // the lines of a make-file
};

struct Scenario {
  std::string file;
  Location where;
  std::string name;
  std::vector<Command> commands;
  // A scenario that could not be read fails at errorWhere without running.
  std::string error;
  Location errorWhere;
};

struct ScenarioFile {
  std::string path;
  std::vector<Scenario> scenarios;
  // A problem outside every scenario (unreadable file, a command before the
  // first `scenario` line, no scenario at all).
  std::string error;
  Location errorWhere;
};

// Splits one line into arguments; returns the reason when it cannot.
std::optional<std::string> lexArgs(std::string_view line, std::vector<Arg>& out);

// Reads a scenario file and the files it includes.
ScenarioFile readScenarioFile(const std::string& path);

// A random value as the scenario writes it, read as the nearest
// single-precision float; nullopt unless it is a decimal fraction in [0, 1).
std::optional<float> parseRandom(const std::string& text);

// Writes a text the way a script would quote it, for messages.
using support::quote;

}  // namespace torgov::scripted
