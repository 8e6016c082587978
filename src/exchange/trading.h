// SPDX-License-Identifier: GPL-3.0-or-later
// Trading one-percent stakes in the ten companies.
#pragma once

#include "core/companies.h"
#include "core/game_state.h"
#include "core/outcome.h"

namespace torgov {

// cmd<button>p: buys one percent at the company's price. Refused, in this
// order, for a bankrupt company, at 100%, when the cash is short, and when a
// total would leave the 32-bit range. The prices are derived anew.
Outcome buyShare(GameState& s, Company which);

// cmd<button>m: sells one percent back at the buy-back price. Refused at 0%
// and when a total would leave the 32-bit range. The prices are derived anew.
Outcome sellShare(GameState& s, Company which);

}  // namespace torgov
