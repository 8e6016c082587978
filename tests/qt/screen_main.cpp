// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on one screen; run once per screen size, the screen given by
// the offscreen platform's configuration.
#include <QApplication>
#include <QTest>

#include "screen_test.h"
#include "ui/look.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  torgov::ui::speakRussian();
  torgov::testing::ScreenTest screen;
  return QTest::qExec(&screen, argc, argv);
}
