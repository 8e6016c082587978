// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history: its figures over the seasons and the log of every
// season's summary, newest season first. Opened beside the main window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/window.h"
#include "season/history.h"
#include "windows/finansy.h"

namespace torgov {

// A figure of the player's fortune the history charts, under the name the
// status panel gives it.
struct HistoryFigure {
  std::string_view name;
  std::int64_t (*of)(const SeasonRecord& season);
};
extern const std::array<HistoryFigure, 5> kHistoryFigures;
// The marks of the worth at every year end.
inline constexpr std::string_view kYearEnds = "Конец года";
// Said in place of a chart with nothing to draw.
inline constexpr std::string_view kNoSeasons = "Сезонов этой игры ещё нет в истории";

class istoria : public Window {
 public:
  static constexpr std::string_view kName = "istoria";
  explicit istoria(Program& program);

  void Form_Load() override { refresh(); }
  // The history changed (a season closed, a game was loaded or begun).
  void refresh();
  void cmdexit_Click();
  void closeRequested() override { cmdexit_Click(); }

  // Grows with every refresh: what draws the history's figures redraws them
  // when it has drawn an older one.
  std::uint64_t revision() const { return revision_; }
  // Runs after every refresh, so figures on the screen follow the log.
  std::function<void()> onRefresh;

  // The finance page: where the money went, year by year.
  FinanceTable finansy;
  std::optional<VarRef> variable(std::string_view name) override { return finansy.variable(name); }

  Control& lstzurnal = make("lstzurnal", ControlKind::ListBox);
  Control& cmdexit = make("cmdexit", ControlKind::CommandButton, "Закрыть");

 private:
  std::uint64_t revision_ = 0;
};

}  // namespace torgov
