// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace torgov::testing {

// Qt's own texts in Russian, the game played from the keyboard, and the
// figures of the read-only boxes grouped on the screen.
class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void standardButtonsReadRussian();
  void tabFollowsTheMainWindowAsRead();
  void difficultyByArrowsAndEnter();
  void defaultButtonsTakeEnter();
  void shortcutsPressTheirButtons();
  void shortcutsWaitForHiddenButtonsAndModalWindows();
  void escapeClosesAllButTheMainWindow();
  void aChosenFileLoadsOrNamesTheSave();
  void figuresAreGroupedOnTheScreenOnly();
};

}  // namespace torgov::testing
