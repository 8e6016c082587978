// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace torgov::testing {

// Run with this argument, the test program plays one game and closes its
// main window; it exits 0 only if that ended the program.
inline constexpr char kCloseMainWindow[] = "--close-main-window";
int closeMainWindow();

class BinderTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void everyControlHasItsWidgetAndBack();
  void mainWindowFitsAt1280x800();
  void everyWindowFitsItsOpeningSize();
  void seasonSummaryShowsTheTurnAndGoesOn();
  void casinoVisitThroughItsWindows();
  void saveDialogBrowsesAndCloses();
  void informationWindowsClose();
  void gameOverStartsANewGame();
  void recordsTableSortsByItsHeaders();
  void clicksReachTheGame();
  void hoverWritesTheHint();
  void gameChangesShow();
  void typingAndChoosingReachTheGame();
  void messageBoxFromAHandler();
  void closeControlsAskTheGame();
  void closingTheMainWindowEndsTheProgram();
  void aReleasedWindowLeavesTheScreen();
};

class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsAreWholeStepsBelowOne();
  void filesAreWrittenWholeOrNotAtAll();
  void windowsComeBackWhereTheyWereLeft();
  void settingsLastFromOneRunToTheNext();
};

}  // namespace torgov::testing
