// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace torgov::testing {

// The history window on the screen: its charts hold the recorded seasons,
// follow a new one, switch lines by the legend, name a point under the mouse
// and keep their season labels readable.
class IstoriaTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void pagesHoldTheRecordedSeasons();
  void aNewSeasonJoinsEveryChart();
  void legendMarkerSwitchesItsLine();
  void hoverNamesTheSeasonAndTheFigure();
  void seasonLabelsStayReadable();
  void emptyHistorySaysSo();
};

}  // namespace torgov::testing
