// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history: one row for every season played to its end, and the
// row a finished game leaves in the hall of fame. Plain data, kept beside the
// game and never in its saved file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/companies.h"
#include "core/game_state.h"
#include "core/outcome.h"

namespace torgov {

// One season as the history keeps it: the season the turn closed (the turn
// played from "Весна 1999" files itself under Весна 1999) and the figures
// the turn left behind.
struct SeasonRecord {
  std::int16_t god = 0;    // the closed season's year
  std::int16_t sezon = 0;  // the closed season, 1..4
  std::int32_t nalichnie = 0;
  std::int32_t bank = 0;
  std::int32_t kredit = 0;
  std::int32_t nedvizimost = 0;
  std::int32_t all = 0;
  std::int32_t dohod = 0;
  std::int32_t rashod = 0;
  std::int16_t zdorovie = 0;
  std::int16_t polozenie = 0;
  std::array<std::int32_t, kCompanyCount> stoimost{};  // each company's value
  std::array<std::int32_t, kCompanyCount> pr{};        // percent the player holds
  std::vector<std::string> lines;                      // the summary, in its order
  // Where the money went in the season, by account; none for a season
  // recorded before the game kept its books.
  std::optional<Amounts> scet;

  bool operator==(const SeasonRecord&) const = default;
};

using History = std::vector<SeasonRecord>;

// The figures of a season that closed `closedGod`/`closedSezon` as the state
// holds them, with no lines and no books: what a file saved after it matches.
SeasonRecord seasonFigures(const GameState& s, std::int16_t closedGod, std::int16_t closedSezon);

// The row of a season that closed `closedGod`/`closedSezon`, with the state
// as the turn left it and the summary lines it showed. The season's books
// close with it: its amounts go to the row.
SeasonRecord recordSeason(GameState& s, std::int16_t closedGod, std::int16_t closedSezon,
                          std::vector<std::string> lines);

// The seasons the game's calendar shows since the game began (a loaded game
// counts the seasons played before it was saved), never below 0.
std::int32_t seasonsPlayed(const GameState& s);

// "Весна 1999": how the charts and the log name a season.
std::string seasonLabel(std::int16_t god, std::int16_t sezon);
// The log's items for one season, in the summary's order; a quiet season
// gives "Весна 1999: без происшествий".
std::vector<std::string> logItems(const SeasonRecord& r);

// One finished game in the hall of fame.
struct GameRecord {
  std::int64_t id = 0;  // the database's row id; 0 when not stored
  std::string imia;
  std::int16_t sloznost = 0;
  std::int16_t nachvozrast = 0;
  std::int16_t vozrast = 0;
  std::int32_t seasons = 0;  // seasons played
  std::int32_t all = 0;      // final worth
  std::int32_t maxAll = 0;   // highest worth seen
  std::int16_t polozenie = 0;
  Ending ending = Ending::vyhod;
  std::string date;  // "2026-12-13", the day it ended

  bool operator==(const GameRecord&) const = default;
};

}  // namespace torgov
