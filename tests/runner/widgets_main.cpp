// SPDX-License-Identifier: GPL-3.0-or-later
// torgov-scenarios-widgets: plays the same scenario files through the game's
// real Qt widgets, offscreen, and reports as torgov-scenarios does.
#include <cstdlib>

#include "suite.h"
#include "widget_stage.h"

int main(int argc, char** argv) {
  // No screen needed: the windows are drawn offscreen unless told otherwise.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  torgov::scripted::SuiteOptions options;
  options.stage = torgov::scripted::widgetStage;
  return torgov::scripted::suiteMain(argc, argv, "torgov-scenarios-widgets", std::move(options));
}
