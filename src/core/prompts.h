// SPDX-License-Identifier: GPL-3.0-or-later
// The two questions of the first start, with the checks that keep a typed
// name and age within what the game can carry and save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/platform.h"

namespace torgov {

// The longest name the game takes, in characters: what the toolkit's input
// box holds, and what keeps a saved game small enough to read at once.
inline constexpr std::size_t kLongestName = 32767;

// Asks "Введите имя" until the answer is a name a saved game can carry back;
// returns it (empty when the player gave none).
std::string askName(Platform& platform);

// Asks "Сколько вам лет?" until the answer is a whole number in the 16-bit
// range or empty (which means 18). The typed text is left in strvozrast.
std::int64_t askAge(Platform& platform, std::string& strvozrast);

// Why a name cannot be saved, or the empty text for a good one.
std::string nameProblem(const std::string& name);

}  // namespace torgov
