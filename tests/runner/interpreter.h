// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one scenario against a fresh program on a stage (the scripted
// platform, straight at the controls unless told otherwise). The
// interpreter is re-entrant: a command that opens a modal window returns only
// when the window has been closed, and the commands that follow run inside it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script.h"
#include "scripted_platform.h"
#include "stage.h"
#include "windows/program.h"

namespace torgov::scripted {

struct Outcome {
  bool passed = true;
  std::string where;    // the failing command's location
  std::string message;  // what was expected and what was found
};

class Interpreter {
 public:
  explicit Interpreter(const Scenario& scenario, std::unique_ptr<Stage> stage = controlStage());
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Told the index of the command now running (or -1), so that a crash or
  // a hang can be reported at its line.
  void onProgress(std::function<void(int)> progress) { progress_ = std::move(progress); }

  Outcome run();

 private:
  struct Target {
    Window* window;
    Control* control;
  };

  void runUntil(const std::function<bool()>& done, bool nested);
  void execute(const Command& c);
  void setActive(int index);

  // Queues.
  void rng(const Command& c);
  // The player.
  void start();
  void click(const Command& c);
  void hover(const Command& c);
  void type(const Command& c);
  void select(const Command& c);
  void close(const Command& c);
  // Checks.
  void expect(const Command& c);
  void expectFlag(const Command& c);
  void expectItems(const Command& c);
  void expectTip(const Command& c);
  void window(const Command& c);
  void message(const Command& c);
  void var(const Command& c);
  void set(const Command& c);
  void ended();
  void makeFile(const Command& c);
  void file(const Command& c);

  Window* windowNamed(const std::string& name, bool mustExist);
  Target resolve(const std::string& name);
  // A control the player acts on: its window shown and not blocked by a
  // modal window, the control itself visible.
  Target reachable(const std::string& verb, const std::string& name);
  VarRef variable(const std::string& name);

  const Scenario& scenario_;
  std::unique_ptr<Stage> stage_;
  ScriptedPlatform& platform_;
  Program program_;
  std::size_t pc_ = 0;
  std::vector<int> active_;
  bool started_ = false;
  bool ended_ = false;
  std::function<void(int)> progress_;
};

}  // namespace torgov::scripted
