// SPDX-License-Identifier: GPL-3.0-or-later
// The game's dice: draw(K) = round(r * K) for the next uniform r in [0, 1),
// a whole number 0..K with both ends half as likely as the values between.
#pragma once

#include <cstdint>

#include "core/numbers.h"
#include "core/platform.h"

namespace torgov {

inline std::int16_t draw(Platform& platform, std::int32_t k, const char* procedure) {
  return clamp16(round(static_cast<double>(platform.rnd(procedure)) * k));
}

}  // namespace torgov
