// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace torgov::testing {

// The history's finance page on the screen: a table of accounts by year
// whose every column adds up to the year's change of money, the newest year
// first, readable at the smallest screen.
class FinanceTest : public QObject {
  Q_OBJECT

 private slots:
  void everyYearAddsUpToItsChangeOfMoney();
};

}  // namespace torgov::testing
