// SPDX-License-Identifier: GPL-3.0-or-later
// The scenarios played through the game's real Qt widgets, offscreen: every
// window the program shows gets the view the game gives it, inside the same
// frame; the player's clicks, typing, choices and mouse moves go to the
// widgets by their names, and the binder carries them to the game. What the
// checks read comes from the widgets and must agree with the controls.
// Message, question and input boxes stay the script's, as on the scripted
// platform.
#pragma once

#include <memory>

#include "stage.h"

namespace torgov::scripted {

// Needs no QApplication: the stage makes its own and keeps it to its end.
std::unique_ptr<Stage> widgetStage();

}  // namespace torgov::scripted
