// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace torgov::testing {

// The windows fit a small screen, keep their buttons in place, and the
// casino's wheel reads.
class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void mainWindowFitsA1024x768Screen();
  void casinoFitsA1024PixelScreen();
  void messageBoxTitlesAreNotCut();
  void hiddenButtonsKeepTheOthersInPlace();
  void wheelShowsNumbersChipsAndTheDraw();
};

}  // namespace torgov::testing
