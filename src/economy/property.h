// SPDX-License-Identifier: GPL-3.0-or-later
// Buying and selling the fifteen assets; the differences between them live
// in the asset table.
#pragma once

#include "core/assets.h"
#include "core/game_state.h"
#include "core/ledger.h"
#include "core/outcome.h"

namespace torgov {

// cmd<stem>: buys the asset at this season's price. Refused, in this order,
// when it is owned already, when the cash is short, when the workers are
// too few, and when a running total would leave the 32-bit range.
Outcome buyAsset(GameState& s, Asset a);

// What selling the asset now adds to the cash: half of what it cost, the
// half rounded together with the cash (so it depends on the cash at hand).
std::int64_t saleProceeds(const GameState& s, Asset a);

// chk<stem> cleared: sells an owned asset for half of what it cost. Silent
// when nothing is owned; refused when a total would leave the 32-bit range.
// The proceeds are booked under `proceeds`: a sale the player chose is
// trade, a business a misfortune took is the misfortune's.
Outcome sellAsset(GameState& s, Asset a, Account proceeds = Account::pokupki);

// A business the season takes (a misfortune): sold as the player's sale
// sells it, but never refused: a figure that would leave the 32-bit range
// is pinned to its end. Nothing when nothing is owned.
void loseAsset(GameState& s, Asset a);

}  // namespace torgov
