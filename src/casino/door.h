// SPDX-License-Identifier: GPL-3.0-or-later
// The casino's door: a fee of 500 out of the cash, or the guard set on the
// doorman.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "core/outcome.h"

namespace torgov::casino {

inline constexpr std::int32_t kFee = 500;

// Pays the fee (cmdpay_Click) out of the cash; refused with less than it.
Outcome payFee(GameState& s);
// The guard clears the way for nothing (cmdohrana_Click); refused without one.
Outcome setGuard(const GameState& s);

}  // namespace torgov::casino
