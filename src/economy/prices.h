// The season's price list (cennik): nineteen prices drawn together.
#pragma once

#include "core/game_state.h"
#include "core/platform.h"

namespace torgov {

// Reseeds, then draws the worker's price, the three staff members' and the
// fifteen assets', in that order; every draw is the procedure "cennik".
void cennik(GameState& s, Platform& platform);

}  // namespace torgov
