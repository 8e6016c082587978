// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame: the best finished games by final worth, of every
// difficulty or of one, the game just ended marked, and the chosen game
// described in full below the table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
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
  // The games in the table, in its order, and which of them just ended (-1:
  // none of them).
  const std::vector<GameRecord>& shown() const { return shown_; }
  int justEnded() const { return justEnded_; }
  // Runs after every refresh, so a table drawn from shown() follows it.
  std::function<void()> onRefresh;

  Control& lblzagolovok = make("lblzagolovok", ControlKind::Label);
  Control& lstrekordy = make("lstrekordy", ControlKind::ListBox);
  Control& lblopisanie = make("lblopisanie", ControlKind::Label);
  Control& optvse = make("optvse", ControlKind::OptionButton, "Все");
  // The difficulties by the names the status panel gives them.
  Control& optlegko = make("optlegko", ControlKind::OptionButton, std::string(difficultyName(1)));
  Control& optnormalno =
      make("optnormalno", ControlKind::OptionButton, std::string(difficultyName(2)));
  Control& opttrudno = make("opttrudno", ControlKind::OptionButton, std::string(difficultyName(3)));
  // What the mark in the first column means; shown while a game wears it.
  Control& lblznak =
      make("lblznak", ControlKind::Label, "* — игра, которая только что закончилась");
  Control& cmdexit = make("cmdexit", ControlKind::CommandButton, "Закрыть");

  // The filter's buttons by the difficulty each shows (0: all).
  const std::array<Control*, 4> filters{&optvse, &optlegko, &optnormalno, &opttrudno};

 private:
  // The games in the table, in its order (empty: the table says there are none).
  std::vector<GameRecord> shown_;
  int justEnded_ = -1;
};

// The table's columns for a view that draws a table of its own: the title
// over each, and whether it holds a figure (right-aligned, ordered by value).
struct RecordColumn {
  std::string_view title;
  bool figure;
};
inline constexpr std::array<RecordColumn, 7> kRecordColumns{{
    {.title = "№", .figure = true},
    {.title = "Имя", .figure = false},
    {.title = "Сложность", .figure = false},
    {.title = "Конец", .figure = false},
    {.title = "Стоимость", .figure = true},
    {.title = "Сезонов", .figure = true},
    {.title = "Положение", .figure = false},
}};
// One game's cells, in the columns' order: its text and, for a figure, its
// value to order by.
struct RecordCell {
  std::string text;
  std::int64_t value = 0;
};
std::array<RecordCell, kRecordColumns.size()> recordCells(std::size_t place, const GameRecord& row,
                                                          bool justEnded);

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
