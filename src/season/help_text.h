// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the game as the help window tells them.
#pragma once

#include <string>

namespace torgov {

std::string rulesText();

// Where players send their wishes and questions.
inline constexpr const char* kContact = "torgovanec@example.org";

}  // namespace torgov
