// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace torgov::testing {

// The windows on a screen of the size the test is run with: each opens
// centred over the main window and wholly on the screen, says what it is to
// a screen reader, and the game-over window keeps its texts whole; a place
// the player left a window in is kept only while it lies on the screen, and
// written only when the player changed it.
class ScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void promptsOpenOnTheMainWindowsScreen();
  void everyWindowOpensOverTheMainWindowAndIsNamed();
  void gameoverKeepsItsTextsWholeAtItsSmallestSize();
  void aRememberedPlaceIsKeptOnlyOnTheScreen();
};

}  // namespace torgov::testing
