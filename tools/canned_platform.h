// SPDX-License-Identifier: GPL-3.0-or-later
// A platform that plays a new game by itself, for drawing the real windows
// without a player. The answers come from the shared test playbook: fixed
// answers to input boxes, yes to every yes/no question, no to saving a game
// before it is left, silent message boxes, a fixed round of random values
// (or the values a shot asks for, by procedure), the made-up folder of saved
// games; and every modal window is closed right after it is drawn.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/playbook.h"
#include "ui/qt_platform.h"

namespace torgov::tools {

class CannedPlatform : public ui::QtPlatform {
 public:
  CannedPlatform();

  // What the program is told and what it drew; a shot queues the draws it
  // needs in `script.rngFor`.
  support::Playbook script;
  // Runs with every modal window once it is on the screen, before it closes.
  std::function<void(Window& window, QWidget& shell)> onModal;
  // The button that closes a modal window, by window; a window not listed
  // is closed by its own close control.
  std::map<std::string, std::string, std::less<>> leaveBy;

  // The draw that makes draw(`range`) come out as `value`.
  static float drawing(int value, int range);

  void messageBox(std::string_view title, std::string_view text, Icon icon) override {
    script.box(title, text, icon);
  }
  bool questionBox(std::string_view title, std::string_view text) override {
    return script.answer(title, text);
  }
  // The shots play through games no one keeps: asked to save one before
  // leaving it, the tool says no.
  Answer yesNoCancelBox(std::string_view title, std::string_view text) override {
    script.box(title, text, Icon::Question);
    return Answer::No;
  }
  std::string inputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override {
    return script.input(prompt, title, defaultText);
  }
  void showModal(Window& window) override;
  float rnd(const char* procedure) override { return script.draw(procedure); }
  void randomize() override { script.reseed(); }

  std::vector<std::string> drives() override;
  std::string currentDirectory() override;
  std::optional<std::vector<DirEntry>> listDirectory(const std::string& path) override;
  bool fileExists(const std::string& path) override;
  // The shots and the monkey keep nothing of the player's: no autosave, no
  // remembered window places, the same pictures on every machine.
  std::string dataFolder() override { return {}; }
};

}  // namespace torgov::tools
