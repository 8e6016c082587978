// SPDX-License-Identifier: GPL-3.0-or-later
// What the hint line says for each control the mouse moves over.
#pragma once

#include <string>
#include <vector>

namespace torgov {

struct Hint {
  std::string control;
  std::string text;
};

// Every control with a hint, once. Controls not listed leave the line as it is.
const std::vector<Hint>& hints();

}  // namespace torgov
