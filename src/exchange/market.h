// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange's season: company values move (cennikbirza), and the share
// prices and incomes follow from the values (poroverkabirza).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/companies.h"
#include "core/game_state.h"
#include "core/platform.h"

namespace torgov {

// What one company's value moves by when it jumps.
inline constexpr std::int32_t kJump = 10000000;

// Reseeds, then one draw picks the company that jumps (if any), then two
// draws per company in table order, every draw the procedure "cennikbirza".
// A value may fall below zero: the company is then bankrupt.
void cennikbirza(GameState& s, Platform& platform);
// The draws one season's movement takes.
inline constexpr std::size_t kExchangeDraws = 1 + 2 * kCompanyCount;

// The season income of `pr` percent of a company worth `stoimost`.
std::int32_t incomeOf(std::int32_t stoimost, std::int64_t pr);

// What the exchange pays back for one percent of a company worth `stoimost`.
std::int32_t saleOf(std::int32_t stoimost);

// Every company's price of one percent, its buy-back price and the player's
// income from it, from its value and the percent held.
void poroverkabirza(GameState& s);

}  // namespace torgov
