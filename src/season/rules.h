// The rules of the game as the help window tells them.
#pragma once

#include <string>

namespace torgov {

std::string rulesText();

}  // namespace torgov
