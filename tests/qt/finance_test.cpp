// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance_test.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <map>
#include <string>

#include "core/ledger.h"
#include "support.h"
#include "ui/finance_view.h"
#include "ui/istoria_view.h"
#include "windows/istoria.h"

namespace torgov::testing {

namespace {

void settle() {
  QApplication::processEvents();
}

// The next modal window, a message box or the season's summary, closed by
// its OK.
void closeNextByOk() {
  onNextModal([](QWidget& modal) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
      box->button(QMessageBox::Ok)->click();
      return;
    }
    if (auto* ok = modal.findChild<QPushButton*>(QStringLiteral("cmdok"))) ok->click();
  });
}

// One season played by the main window's button, its summary closed by OK.
void playSeason(Game& game) {
  closeNextByOk();
  game.main().cmdendturn.click();
  settle();
}

std::int64_t moneyOf(const SeasonRecord& r) {
  return std::int64_t{r.nalichnie} + r.bank - r.kredit;
}

}  // namespace

void FinanceTest::everyYearAddsUpToItsChangeOfMoney() {
  Game game(choose("Option1"));
  // Every draw in the middle: no misfortune, and the same news each season.
  game.platform.draw = 0.5F;
  Torgov& t = game.main();
  GameState& s = game.program.state();
  s.nalichnie = 3000000;
  // A rich start: the books count from here.
  openLedger(s);
  const std::int64_t start = money(s);

  // Two years and a season of buying, selling, borrowing and saving.
  for (Control* c : {&t.cmdraboci, &t.cmdraboci, &t.cmdraboci})
    for (int i = 0; i < 3; ++i) c->click();
  t.control("cmdbar")->click();
  t.control("cmdzabegalovka")->click();
  t.control("cmd100000vp")->click();
  t.control("cmd10000p")->click();
  for (int n = 0; n < 9; ++n) {
    if (n == 2) t.control("cmdmicrosoftp")->click();
    if (n == 5) t.control("chkbar")->click();
    if (n == 6) t.control("cmdvrach")->click();
    if (n == 7) {
      closeNextByOk();
      t.control("cmdhospital")->click();
    }
    playSeason(game);
    QVERIFY(game.program.torgov() == &t);
  }
  const History& history = game.program.chronicle().history();
  QCOMPARE(history.size(), std::size_t{9});

  // Each year's change of money, from its last season's end back to the
  // one before it (the start for the first year).
  std::map<std::int16_t, std::int64_t> change;
  std::int64_t before = start;
  for (const SeasonRecord& r : history) {
    change[r.god] += moneyOf(r) - before;
    before = moneyOf(r);
  }

  istoria& window = game.program.open<istoria>();
  game.platform.showModeless(window);
  auto* view = qobject_cast<ui::IstoriaView*>(game.platform.view(window));
  QVERIFY(view != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(view->window()));
  view->window()->resize(view->openingSize());
  QCOMPARE(view->tabs().tabText(ui::IstoriaView::kFinance), QStringLiteral("Финансы"));
  view->tabs().setCurrentIndex(ui::IstoriaView::kFinance);
  settle();
  QTableView* table = view->findChild<ui::FinanceView*>();
  QVERIFY(table != nullptr && table->isVisible());
  QAbstractItemModel& model = *table->model();

  // The newest year first; the running one names its seasons so far.
  QCOMPARE(model.columnCount(), 3);
  const QStringList years{"2001: Весна", "2000", "1999"};
  for (int c = 0; c < 3; ++c)
    QCOMPARE(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), years[c]);
  const int totalRow = model.rowCount() - 1;
  QCOMPARE(model.headerData(totalRow, Qt::Vertical, Qt::DisplayRole).toString(),
           QStringLiteral("Итого"));
  // Every account in its place; the rounding is not shown, for none was booked.
  QCOMPARE(model.rowCount(), static_cast<int>(kAccountCount));
  for (int r = 0; r < totalRow; ++r)
    QCOMPARE(model.headerData(r, Qt::Vertical, Qt::DisplayRole).toString(),
             QString::fromUtf8(
                 kAccounts[static_cast<std::size_t>(r)].caption.data(),
                 static_cast<qsizetype>(kAccounts[static_cast<std::size_t>(r)].caption.size())));

  bool sawLoss = false;
  for (int c = 0; c < model.columnCount(); ++c) {
    qint64 sum = 0;
    for (int r = 0; r < totalRow; ++r) {
      const QModelIndex cell = model.index(r, c);
      const qint64 amount = model.data(cell, Qt::EditRole).toLongLong();
      sum += amount;
      // Grouped digits on the screen, negatives in red.
      const QString shown = model.data(cell, Qt::DisplayRole).toString();
      QCOMPARE(QString(shown).remove(QChar(0x00A0)), QString::number(amount));
      const QVariant colour = model.data(cell, Qt::ForegroundRole);
      QCOMPARE(colour.isValid(), amount < 0);
      if (amount < 0) {
        sawLoss = true;
        QVERIFY(colour.value<QBrush>().color().red() > 150);
      }
      if (amount <= -1000) QVERIFY(shown.size() > QString::number(amount).size());
    }
    const qint64 itogo = model.data(model.index(totalRow, c), Qt::EditRole).toLongLong();
    QCOMPARE(itogo, sum);
    const std::int16_t god = static_cast<std::int16_t>(2001 - c);
    QCOMPARE(itogo, change[god]);
  }
  QVERIFY(sawLoss);

  // Three years at once at the window's opening size, which the smallest
  // screen holds.
  QVERIFY(view->window()->width() <= 1024 && view->window()->height() <= 768);
  QVERIFY2(table->columnViewportPosition(2) + table->columnWidth(2) <= table->viewport()->width(),
           qPrintable(QString::number(table->viewport()->width())));
}

}  // namespace torgov::testing
