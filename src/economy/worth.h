// SPDX-License-Identifier: GPL-3.0-or-later
// The player's worth: what the status panel sums up after every move, and
// its history, one entry per year end.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace torgov {

// The worth (all): cash, property and deposit, pinned to the money range.
std::int32_t worthOf(const GameState& s);

// The first half of proverka: the deposit's yearly interest (5%) and the
// worth (cash, property and deposit), both pinned to the money range.
void recountWorth(GameState& s);

// What the shares held would fetch if all were sold now, one percent at a
// time at this season's sale price.
std::int64_t akciiWorth(const GameState& s);
// The worth with the shares and without the loan.
std::int64_t chistaiaWorth(const GameState& s);
constexpr std::int64_t chistaiaWorth(std::int64_t all, std::int64_t akcii, std::int64_t kredit) {
  return all + akcii - kredit;
}

// proverkagrafik: the worth at this year end joins the history; a full
// history drops its oldest year.
void proverkagrafik(GameState& s);

}  // namespace torgov
