// SPDX-License-Identifier: GPL-3.0-or-later
// How a game begins once the player has given a name, an age and a
// difficulty: the figures of the first season, and the two secret names.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace torgov {

// Every game begins in the spring of this year.
inline constexpr std::int16_t kFirstYear = 1999;

// The first spring of 1999 with 100000 in cash and nothing else. The
// player's age goes back to the starting age, health to zero and the life
// span to 61; a restarted game starts here too.
void startingFigures(GameState& s);

// kodi: two names the game answers with a fortune in cash.
void kodi(GameState& s);

}  // namespace torgov
