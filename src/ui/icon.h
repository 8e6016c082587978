// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon: the program's and every window's.
#pragma once

namespace torgov::ui {

// Makes the game's icon the application's window icon.
void useGameIcon();

}  // namespace torgov::ui
