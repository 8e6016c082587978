// SPDX-License-Identifier: GPL-3.0-or-later
// Hiring and dismissing: the workers as a stack of wages, the last hired on
// top, and the three staff members.
#pragma once

#include "core/game_state.h"
#include "core/outcome.h"
#include "core/staff.h"

namespace torgov {

// cmdraboci: hires one worker at this season's price; his wage is a tenth of
// it. Refused beyond kMaxWorkers and when the cash is short.
Outcome hireWorker(GameState& s);

// cmdrabocisell: the last worker hired goes, and his wage with him.
Outcome dismissWorker(GameState& s);

// cmd<stem>: employs a staff member at this season's price, a tenth of it as
// the season's wage. Refused when already employed and when the cash is short.
Outcome hireStaff(GameState& s, Staff who);

// chk<stem> cleared: dismisses an employed staff member. Silent when nobody
// is employed.
Outcome dismissStaff(GameState& s, Staff who);

// A staff member the season kills: dismissed as the player's dismissal
// does, but never refused: the expense pinned to the 32-bit range.
void loseStaff(GameState& s, Staff who);

}  // namespace torgov
