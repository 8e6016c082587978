// SPDX-License-Identifier: GPL-3.0-or-later
// Misfortunes of a season: quiet losses reported in the summary (sluchai),
// and the street's fights and thefts for a player without a guard (pizdelka).
#pragma once

#include <optional>
#include <string_view>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/outcome.h"
#include "core/platform.h"
#include "core/staff.h"

namespace torgov::season {

// A business the season takes, or a staff member it kills, with the line
// the summary reports if it really happens.
struct BusinessLoss {
  Asset business;
  std::string_view text;
};
struct StaffLoss {
  Staff who;
  std::string_view text;
};

// What sluchai drew. The bank's robbery is done already; the season then
// takes the lost business and the lost staff member with all their
// bookings (loseAsset, loseStaff) and reports each.
struct Misfortunes {
  std::optional<BusinessLoss> loss;
  std::optional<StaffLoss> death;
};

// The season's three misfortune draws, in order: the bank, a business, the
// staff. The season's earlier reports are forgotten first.
Misfortunes sluchai(GameState& s, Platform& platform);
// The summary's report of a business really sold, or a person really gone.
void reportLoss(GameState& s, const BusinessLoss& loss);
void reportDeath(GameState& s, const StaffLoss& death);

// The street (pizdelka): a fight costs health, a theft cash. A fight at the
// lowest health ends the game.
Outcome pizdelka(GameState& s, Platform& platform);

}  // namespace torgov::season
