// SPDX-License-Identifier: GPL-3.0-or-later
// The season turn's own rules: the calendar, the year's end, the season's
// money, the loan's growth and the winning worth.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "core/outcome.h"

namespace torgov::season {

inline constexpr std::int32_t kWinningWorth = 10000000;

// The calendar moves on one season; true when it passes the year's end.
bool nextSeason(GameState& s);
// A season begins: its name, and the companies' news forgotten.
void startSeason(GameState& s);
// Year ends met in debt (godikredita) that the bank waits through: at the
// last of them a debtor is bankrupt, one before it the bank warns.
inline constexpr std::int32_t kBankPatience = 10;
// The year ends left before the bank's deadline, counted while a loan is open.
std::int64_t yearsBeforeBankruptcy(const GameState& s);

// The year's end (novyigod): the calendar, the age, the bank's patience with
// a debt and the elections' clock. Ends the game for a bankrupt.
Outcome novyigod(GameState& s);
// The deposit's yearly interest at the year's end, and the worth it makes.
void yearInterest(GameState& s);

// The share incomes of all companies as they stand.
std::int64_t shareIncome(const GameState& s);
// The season income without (minusdohod) and with (plusdohod) the shares.
void minusdohod(GameState& s);
void plusdohod(GameState& s);
// The season's money: business income less every expense, plus the share
// incomes as they stood before this season's prices move.
void seasonMoney(GameState& s);
// The loan grows by 5% every season, compounding.
void loanGrows(GameState& s);

// The game is won (endgame): the top rank reached once and the worth.
Outcome endgame(const GameState& s);

}  // namespace torgov::season
