// SPDX-License-Identifier: GPL-3.0-or-later
// Runs scenario files: each scenario in a process of its own, with a time
// limit, in a fresh empty working directory, so that a crash or a hang fails
// that scenario only and no scenario sees what another left behind.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "interpreter.h"
#include "script.h"

namespace torgov::scripted {

struct SuiteOptions {
  int timeoutSeconds = 20;
  // Makes the stage a scenario plays on, inside the scenario's own process;
  // unset, the player's hands are on the controls.
  std::function<std::unique_ptr<Stage>()> stage;
};

// The .scn files to run: a file as given, a folder searched recursively;
// sorted within each folder argument.
std::vector<std::string> collectScenarioFiles(const std::vector<std::string>& inputs,
                                              std::string& error);

// Plays one scenario in a child process and reports how it went.
Outcome runIsolated(const Scenario& scenario, const SuiteOptions& options);

// Prints a line per scenario and the totals; returns the number of failures.
int runSuite(const std::vector<std::string>& files, const SuiteOptions& options, std::ostream& out);

// A runner's whole command line: [--timeout SECONDS] FILE-OR-FOLDER...;
// returns the exit status (0 only when every scenario passed).
int suiteMain(int argc, char** argv, const char* program, SuiteOptions options);

}  // namespace torgov::scripted
