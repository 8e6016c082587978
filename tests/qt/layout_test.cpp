// SPDX-License-Identifier: GPL-3.0-or-later
// The layouts: the main window and the casino fit a 1024x768 screen, a
// message box is as wide as its title, a button that comes and goes leaves
// the others where they are, and the wheel shows what the player needs.
#include "layout_test.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <vector>

#include "support.h"
#include "ui/kazino_view.h"
#include "ui/torgov_view.h"
#include "ui/view_registry.h"
#include "windows/kazino.h"
#include "windows/save_dialog.h"

namespace torgov::testing {

namespace {

// A 1024x768 screen less the window's title bar and borders.
const QSize kSmallScreen(1024, 730);

void settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Where each widget of `view` stands, by name.
std::map<QString, QRect> places(const ui::WindowView& view, const std::vector<Control*>& controls) {
  std::map<QString, QRect> out;
  for (const Control* control : controls) {
    const QWidget& widget = *view.widget(*control);
    out[widget.objectName()] = QRect(widget.mapTo(&view, QPoint(0, 0)), widget.size());
  }
  return out;
}

// Closes the next message box once `check` has looked at it.
void closeNextBox(std::function<void(QWidget& box)> check) {
  onNextModal([check = std::move(check)](QWidget& modal) {
    check(modal);
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) box->done(QMessageBox::Ok);
  });
}

}  // namespace

void LayoutTest::cleanup() {
  settle();
}

void LayoutTest::mainWindowFitsA1024x768Screen() {
  Game game(choose("Option1"));
  Torgov& t = game.main();
  // Every button shown: the widest rows count too.
  for (Control* c : {&t.cmdup, &t.cmdzdorovie, &t.cmdhospital}) c->setVisible(true);
  settle();
  QWidget& shell = *game.platform.shell(t);
  const QSize smallest = shell.minimumSizeHint().expandedTo(shell.minimumSize());
  QVERIFY2(smallest.width() <= kSmallScreen.width() && smallest.height() <= kSmallScreen.height(),
           qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
  // It opens no larger than the screen leaves room for.
  const QSize opening = game.view().openingSize();
  QVERIFY(opening.width() <= 1280 && opening.height() <= 800);
  const QSize room = QGuiApplication::primaryScreen()->availableSize();
  QVERIFY(opening.width() <= std::max(room.width(), smallest.width()));
  QVERIFY(opening.height() <= std::max(room.height(), smallest.height()));

  // At the smallest size every button keeps its whole caption.
  shell.resize(kSmallScreen);
  QVERIFY(QTest::qWaitForWindowExposed(&shell));
  settle();
  for (QPushButton* button : game.view().findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(&game.view())) continue;
    QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
             qPrintable(button->objectName()));
  }
  // A larger window draws the exchange larger.
  auto& view = static_cast<ui::TorgovView&>(game.view());
  const qreal small = view.exchangePointSize();
  shell.resize(1920, 1040);
  settle();
  settle();
  QVERIFY(view.exchangePointSize() > small);
}

void LayoutTest::casinoFitsA1024PixelScreen() {
  Game game(choose("Option1"));
  kazino casino(game.program);
  casino.Form_Load();
  const std::unique_ptr<ui::WindowView> view(ui::createView(casino));
  QVERIFY(view->minimumSizeHint().width() <= kSmallScreen.width());
  QVERIFY(view->sizeHint().width() <= kSmallScreen.width());
  QVERIFY(view->sizeHint().height() <= kSmallScreen.height());
}

void LayoutTest::messageBoxTitlesAreNotCut() {
  Game game(choose("Option1"));
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // Short texts under long titles are where a title was cut.
  struct Case {
    const char* title;
    const char* text;
    bool question;
  };
  const Case cases[] = {
      {"Норма кредита", "0", false},
      {"Набор закончен", "Ставки больше не принимаются", false},
      {"Экстренная госпитализация", "Да?", true},
  };
  for (const Case& c : cases) {
    const QString title = QString::fromUtf8(c.title);
    int width = 0;
    closeNextBox([&width](QWidget& box) { width = box.width(); });
    if (c.question) {
      game.platform.questionBox(c.title, c.text);
    } else {
      game.platform.messageBox(c.title, c.text, Icon::Information);
    }
    // The title, the title bar's icon and its buttons.
    QVERIFY2(width >= metrics.horizontalAdvance(title) + 100, c.title);
  }
}

void LayoutTest::hiddenButtonsKeepTheOthersInPlace() {
  Game game(choose("Option1"));
  Torgov& t = game.main();
  QWidget& shell = *game.platform.shell(t);
  shell.resize(kSmallScreen);
  QVERIFY(QTest::qWaitForWindowExposed(&shell));
  settle();
  const std::vector<Control*> stay{&t.cmdendturn, &t.cmdobshestvo, &t.cmdkazino, &t.cmdsave,
                                   &t.cmdload,    &t.vmdhelp2,     &t.cmdabout,  &t.cmdnew,
                                   &t.cmdexit,    &t.txthelp};
  const auto before = places(game.view(), stay);
  for (Control* c : {&t.cmdup, &t.cmdzdorovie, &t.cmdhospital}) {
    c->setVisible(!c->visible());
    settle();
    QVERIFY2(places(game.view(), stay) == before, c->name().c_str());
  }

  // The save dialog: its two modes show different labels and buttons.
  savegame dialog(game.program);
  dialog.Form_Load();
  const std::unique_ptr<ui::WindowView> view(ui::createView(dialog));
  view->resize(view->openingSize());
  view->show();
  QVERIFY(QTest::qWaitForWindowExposed(view.get()));
  settle();
  const std::vector<Control*> fixed{&dialog.txtsavegame, &dialog.cmdexit, &dialog.filesave};
  const auto dialogBefore = places(*view, fixed);
  for (Control* c : {&dialog.Label1, &dialog.Label2, &dialog.cmdsave, &dialog.cmdload}) {
    c->setVisible(!c->visible());
    settle();
    QVERIFY2(places(*view, fixed) == dialogBefore, c->name().c_str());
  }
}

void LayoutTest::wheelShowsNumbersChipsAndTheDraw() {
  Game game(choose("Option1"));
  // Every draw at 0.5: the wheel stops on field 6.
  game.platform.draw = 0.5F;
  kazino casino(game.program);
  casino.Form_Load();
  casino.visit.kolOf(Lot::lot10) = 6;
  const std::unique_ptr<ui::WindowView> shown(ui::createView(casino));
  auto& view = static_cast<ui::KazinoView&>(*shown);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  settle();
  for (std::size_t field = 1; field <= kFields; ++field) {
    QCOMPARE(view.number(field)->text(), QString::number(field));
    QVERIFY(view.number(field)->isVisible());
    QVERIFY(view.chip(field)->isHidden());
  }
  QCOMPARE(view.drawnField(), 0);

  // A marked field shows a chip where its button stood.
  for (std::size_t field : {3U, 6U}) {
    auto& button = *qobject_cast<QPushButton*>(view.widget(*casino.cmds[field]));
    const QRect place = button.geometry();
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isHidden());
    QVERIFY(view.chip(field)->isVisible());
    QCOMPARE(view.chip(field)->geometry(), place);
  }

  // The number drawn shows while the spin's message is still up, and stays.
  int drawnWhileTold = -1;
  closeNextBox([&](QWidget&) { drawnWhileTold = view.drawnField(); });
  QTest::mouseClick(view.widget(casino.cmdgo), Qt::LeftButton);
  settle();
  QCOMPARE(drawnWhileTold, 6);
  QCOMPARE(view.drawnField(), 6);
  for (std::size_t field : {3U, 6U}) QVERIFY(view.chip(field)->isHidden());
  // A pull of the bandit draws too, but the wheel's number stays.
  closeNextBox([](QWidget&) {});
  QTest::mouseClick(view.widget(casino.cmdgoloh), Qt::LeftButton);
  settle();
  QCOMPARE(view.drawnField(), 6);
}

}  // namespace torgov::testing
