// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/history.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "season/new_game.h"

namespace torgov {

// Copies the figures only. The caller supplies the closed year and season, which playSeason's
// report captures before it calls nextSeason.
SeasonRecord seasonFigures(const GameState& s, std::int16_t closedGod, std::int16_t closedSezon) {
  SeasonRecord r;
  r.god = closedGod;
  r.sezon = closedSezon;
  r.nalichnie = s.nalichnie;
  r.bank = s.bank;
  r.kredit = s.kredit;
  r.nedvizimost = s.nedvizimost;
  r.all = s.all;
  r.dohod = s.dohod;
  r.rashod = s.rashod;
  r.zdorovie = s.zdorovie;
  r.polozenie = s.polozenie;
  for (const CompanyRow& row : kCompanies) {
    r.stoimost[index(row.id)] = s.company(row.id).stoimost;
    r.pr[index(row.id)] = s.company(row.id).pr;
  }
  return r;
}

SeasonRecord recordSeason(GameState& s, std::int16_t closedGod, std::int16_t closedSezon,
                          std::vector<std::string> lines) {
  SeasonRecord r = seasonFigures(s, closedGod, closedSezon);
  r.lines = std::move(lines);
  // The figures are copied before closeLedger runs, because closeLedger takes the state to change.
  // The amounts it returns become the row's books.
  r.scet = closeLedger(s);
  return r;
}

std::int32_t seasonsPlayed(const GameState& s) {
  // The count runs four seasons a year from the first spring. Summer 2000 (sezon 2) gives
  // (2000-1999)*4 + 2 - 1 = 5, and spring 1999 gives 0. A calendar before the first spring would
  // come out negative, so the result is clamped to 0.
  const std::int64_t seasons = (std::int64_t{s.god} - kFirstYear) * 4 + std::int64_t{s.sezon} - 1;
  return static_cast<std::int32_t>(std::max<std::int64_t>(seasons, 0));
}

std::string seasonLabel(std::int16_t god, std::int16_t sezon) {
  return std::string(seasonName(sezon)) + " " + num(god);
}

std::vector<std::string> logItems(const SeasonRecord& r) {
  const std::string label = seasonLabel(r.god, r.sezon) + ": ";
  std::vector<std::string> items;
  for (const std::string& line : r.lines) items.push_back(label + line);
  if (items.empty()) items.push_back(label + "без происшествий");
  return items;
}

}  // namespace torgov
