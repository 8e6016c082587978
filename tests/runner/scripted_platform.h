// SPDX-License-Identifier: GPL-3.0-or-later
// The platform a scenario plays on: the shared test platform with every
// random number, typed answer and question's answer from the script, every
// message box recorded and closed at once, files on the machine's own disk.
// Modal windows block as on the toolkit: showModal hands control to a driver
// (the scenario interpreter) until the window is closed.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "support/test_platform.h"

namespace torgov::scripted {

using support::ProgramEnded;
using support::ScriptFailure;

class ScriptedPlatform : public support::TestPlatform {
 public:
  using Message = support::Box;

  // A saved game goes to the scenario's working directory.
  // The game's writes after a season wait for the end of the command that
  // played it, as they wait on the toolkit for the screen to be repainted.
  ScriptedPlatform() {
    realFiles = true;
    deferIdle = true;
  }

  // The command now running, recorded with every message box.
  void setOrigin(int command) { origin = command; }

  void queueRandom(float r) { rng.push_back(r); }
  void setRandomFill(float r) { rngFill = r; }
  void queueInput(std::string text) { inputs.push_back(std::move(text)); }
  void queueConfirm(Answer a) { answers.push_back(a); }

  // Message boxes shown and not yet checked, oldest first.
  std::deque<Message>& messages() { return boxes; }
};

const char* iconName(Icon icon);

}  // namespace torgov::scripted
