// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game, whatever ended it: start again or leave the program.
#pragma once

#include <optional>

#include "core/window.h"
#include "season/help_text.h"
#include "season/history.h"

namespace torgov {

// The rights notice shared by the game-over and about windows.
extern const char* const kDisclaimer;
extern const char* const kVersion;

class gameover : public Window {
 public:
  static constexpr std::string_view kName = "gameover";
  explicit gameover(Program& program);

  void Form_Load() override;
  // How the game ended and its final figures, from its row in the hall of
  // fame; nothing when the game left no row.
  void showEnding(const std::optional<GameRecord>& row);
  void cmdnew_Click();
  void cmdexit_Click();
  void cmdrekordy_Click();
  // The history of the game just ended, its seasons, journal and charts,
  // kept until a new game begins.
  void cmdistoria_Click();
  // Closing it by its own control leaves the program, as "Выход из игры"
  // does: the main window is gone, and no game is left to return to.
  void closeRequested() override { cmdexit_Click(); }

  Control& lblVersion = make("lblVersion", ControlKind::Label, kVersion);
  Control& lblDisclaimer = make("lblDisclaimer", ControlKind::Label, kDisclaimer);
  Control& lblitog = make("lblitog", ControlKind::Label);
  Control& cmdnew = make("cmdnew", ControlKind::CommandButton, "Начать сначала");
  Control& cmdexit = make("cmdexit", ControlKind::CommandButton, "Выход из игры");
  Control& cmdrekordy = make("cmdrekordy", ControlKind::CommandButton, "Рекорды");
  Control& cmdistoria = make("cmdistoria", ControlKind::CommandButton, "История");
};

// "Игра окончена: победа. Сезонов: 12, возраст: 21, стоимость: 1 234 567,
// положение: Барыга.", the worth grouped as the panel shows it.
std::string endingSummary(const GameRecord& row);

class about : public Window {
 public:
  static constexpr std::string_view kName = "about";
  explicit about(Program& program);

  void cmdexit_Click();

  Control& lblVersion = make("lblVersion", ControlKind::Label, kVersion);
  Control& lblDisclaimer = make("lblDisclaimer", ControlKind::Label, kDisclaimer);
  Control& cmdexit = make("cmdexit", ControlKind::CommandButton, "Выход");
};

class help2 : public Window {
 public:
  static constexpr std::string_view kName = "help2";
  explicit help2(Program& program);

  void cmdexit_Click();

  Control& Text1 = make("Text1", ControlKind::TextBox);
  Control& cmdexit = make("cmdexit", ControlKind::CommandButton, "Выход");
};

}  // namespace torgov
