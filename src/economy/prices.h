// SPDX-License-Identifier: GPL-3.0-or-later
// The season's price list (cennik): nineteen prices drawn together.
#pragma once

#include <cstddef>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/platform.h"
#include "core/staff.h"

namespace torgov {

// Reseeds, then draws the worker's price, the three staff members' and the
// fifteen assets', in that order; every draw is the procedure "cennik".
void cennik(GameState& s, Platform& platform);
// The prices one list draws: the worker's, the staff's and the assets'.
inline constexpr std::size_t kPriceDraws = 1 + kStaffCount + kAssetCount;

}  // namespace torgov
