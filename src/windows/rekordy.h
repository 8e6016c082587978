// The hall of fame: the best finished games by final worth, of every
// difficulty or of one, the game just ended marked, and the chosen game
// described in full below the table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/window.h"
#include "season/history.h"

namespace torgov {

class rekordy : public Window {
 public:
  static constexpr std::string_view kName = "rekordy";
  // The table holds no more games than this.
  static constexpr std::size_t kShown = 20;
  explicit rekordy(Program& program);

  void Form_Load() override;
  // The table again, of the difficulty its filter names (0: every one).
  void refresh();
  void lstrekordy_Click();
  void cmdexit_Click();
  void closeRequested() override { cmdexit_Click(); }

  // The difficulty the filter shows (0: all of them).
  std::int16_t filter() const;

  Control& lblzagolovok = make("lblzagolovok", ControlKind::Label);
  Control& lstrekordy = make("lstrekordy", ControlKind::ListBox);
  Control& lblopisanie = make("lblopisanie", ControlKind::Label);
  Control& optvse = make("optvse", ControlKind::OptionButton, "Все");
  // The difficulties by the names the status panel gives them.
  Control& optlegko = make("optlegko", ControlKind::OptionButton, std::string(difficultyName(1)));
  Control& optnormalno =
      make("optnormalno", ControlKind::OptionButton, std::string(difficultyName(2)));
  Control& opttrudno = make("opttrudno", ControlKind::OptionButton, std::string(difficultyName(3)));
  Control& cmdexit = make("cmdexit", ControlKind::CommandButton, "Закрыть");

  // The filter's buttons by the difficulty each shows (0: all).
  const std::array<Control*, 4> filters{&optvse, &optlegko, &optnormalno, &opttrudno};

 private:
  // The games in the table, in its order (empty: the table says there are none).
  std::vector<GameRecord> shown_;
};

// What the table says when it has no game to show.
inline constexpr std::string_view kNoRecords = "Пока нет ни одной законченной игры";

// The table's header and one of its lines, in columns of fixed width:
// place, name, difficulty, how it ended, final worth, seasons, rank. The
// game just ended is marked in the first column.
std::string recordsHeader();
std::string recordLine(std::size_t place, const GameRecord& row, bool justEnded);
// The chosen game in full: "Пётр, 45 лет — 71 год, Нормально, победа,
// 107 сезонов, итог 1234000, наибольшая стоимость 1234567, 2026-12-13".
std::string recordDescription(const GameRecord& row);

}  // namespace torgov
