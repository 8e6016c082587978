// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace torgov::testing {

// The data folder on the real Qt platform: one running game holds it (a
// second is told and keeps nothing there, a dead game's lock is taken over),
// the temporaries of killed saves go, and a settings file that cannot be
// the game's is set aside or said to be unreadable.
class DataFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void aSecondGameIsToldAndWritesNothingOfTheFirsts();
  void aDeadGamesLockIsTakenOver();
  void killedSavesTemporariesGoAtStart();
  void aSettingsFileTooLargeIsSetAside();
  void anUnreadableSettingsFileIsSaidToBeUnreadable();
};

}  // namespace torgov::testing
