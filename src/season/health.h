// SPDX-License-Identifier: GPL-3.0-or-later
// Health: the season's drift, the longevity roll, the deaths that end a life,
// and the emergency hospital.
#pragma once

#include "core/game_state.h"
#include "core/outcome.h"
#include "core/platform.h"

namespace torgov::season {

// The season's drift (zdorovie): one draw in twenty moves health a step.
void zdorovieDrift(GameState& s, Platform& platform);
// The longevity roll (proverkanadolgojitie): good health adds years to the
// life span, bad health takes them away, the worst may end the life at once.
Outcome proverkanadolgojitie(GameState& s, Platform& platform);
// The deaths of old age and of the road (proverkasmerti).
Outcome proverkasmerti(const GameState& s);
// The emergency hospital: 100000 for two points of health, and a lesson for
// one who did not need it. Silently refused without the cash.
inline constexpr std::int64_t kHospital = 100000;
Outcome hospital(GameState& s);

}  // namespace torgov::season
