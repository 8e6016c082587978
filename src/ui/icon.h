// The game's icon: the program's and every window's.
#pragma once

namespace torgov::ui {

// Makes the game's icon the application's window icon.
void useGameIcon();

}  // namespace torgov::ui
