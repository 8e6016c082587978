// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/istoria.h"

#include <string>
#include <vector>

#include "economy/worth.h"
#include "exchange/market.h"
#include "season/history.h"
#include "windows/program.h"

namespace torgov {

namespace {

// There is one instance per int32 field of SeasonRecord, and each gives a plain function pointer
// of the type HistoryFigure::of expects.
template <std::int32_t SeasonRecord::*field>
std::int64_t figure(const SeasonRecord& r) {
  // The value is widened to int64, so every figure shares one signature with chistaia.
  return r.*field;
}

// The panel's "Чистая стоимость" as the season left it: the shares at the
// exchange's buy-back price of that season.
std::int64_t chistaia(const SeasonRecord& r) {
  std::int64_t akcii = 0;
  for (std::size_t c = 0; c < kCompanyCount; ++c)
    akcii += std::int64_t{r.pr[c]} * saleOf(r.stoimost[c]);
  return chistaiaWorth(r.all, akcii, r.kredit);
}

}  // namespace

const std::array<HistoryFigure, 5> kHistoryFigures{{
    {.name = "Состояние", .of = figure<&SeasonRecord::all>},
    {.name = "Наличные", .of = figure<&SeasonRecord::nalichnie>},
    {.name = "В банке", .of = figure<&SeasonRecord::bank>},
    {.name = "Кредит", .of = figure<&SeasonRecord::kredit>},
    {.name = "Чистая стоимость", .of = chistaia},
}};

istoria::istoria(Program& program) : Window(program, std::string(kName), "История") {
  lstzurnal.setTitle("Журнал");
  cmdexit.onClick = [this] { cmdexit_Click(); };
}

void istoria::refresh() {
  const History& history = program().chronicle().history();
  std::vector<std::string> items;
  // The reverse walk lists the newest season's entries first, and logItems' own order is kept
  // within a season.
  for (auto season = history.rbegin(); season != history.rend(); ++season)
    for (std::string& item : logItems(*season)) items.push_back(std::move(item));
  lstzurnal.setItems(std::move(items));
  // The finance page is rebuilt from the same history, so its columns and the scenario variables
  // match the log.
  finansy.rebuild(history);
  // revision_ grows before onRefresh runs, so the callback already sees the new revision.
  ++revision_;
  if (onRefresh) onRefresh();
}

void istoria::cmdexit_Click() {
  program().unload(*this);
}

}  // namespace torgov
