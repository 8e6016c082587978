// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on a screen of the size the test runs with (one run per
// screen size): where it opens, what it says to a screen reader, and that
// the game-over window keeps its texts whole.
#include "screen_test.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "support.h"
#include "ui/placement.h"
#include "windows/gameover.h"
#include "windows/hints.h"
#include "windows/istoria.h"
#include "windows/kazino.h"
#include "windows/payvhod.h"
#include "windows/program.h"
#include "windows/rekordy.h"
#include "windows/save_dialog.h"
#include "windows/zdorov.h"

namespace torgov::testing {

namespace {

void settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString shown(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where one side of a window of `size` belongs: its middle at `middle`,
// unless the screen's edges hold it back.
int expectedStart(int size, int middle, int low, int high) {
  const int centred = middle - size / 2;
  return std::max(low, std::min(centred, high + 1 - size));
}

// Empty when `window` stands wholly on its screen's available area, centred
// over `over` (the screen itself when null) as far as the screen allows,
// within `slack` pixels; otherwise what is wrong.
QString misplaced(const QString& what, const QWidget& window, const QRect* over, int slack = 2) {
  const QRect room = window.screen()->availableGeometry();
  const QRect outer = window.frameGeometry();
  if (!room.contains(outer))
    return what + QStringLiteral(" lies off the screen: ") + shown(outer) + QStringLiteral(" on ") +
           shown(room);
  const QPoint middle = over != nullptr ? over->center() : room.center();
  const int x = expectedStart(outer.width(), middle.x(), room.left(), room.right());
  const int y = expectedStart(outer.height(), middle.y(), room.top(), room.bottom());
  if (std::abs(outer.x() - x) > slack || std::abs(outer.y() - y) > slack)
    return what + QStringLiteral(" stands at ") + shown(outer) +
           QStringLiteral(", not centred at ") + QStringLiteral("%1,%2").arg(x).arg(y);
  return {};
}

// The controls of `window` that a screen reader could not name, and the
// hints it would not read.
QStringList unspoken(const Window& window, const ui::WindowView& view) {
  QStringList wrong;
  for (const Control* control : window.controls()) {
    QWidget* widget = view.widget(*control);
    if (widget == nullptr) continue;
    // An empty label says nothing and needs no name.
    if (control->kind() == ControlKind::Label && control->caption().empty()) continue;
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
    if (spoken == nullptr || spoken->text(QAccessible::Name).trimmed().isEmpty())
      wrong << window.name().c_str() + QStringLiteral(".") + widget->objectName();
  }
  return wrong;
}

// Runs `look` on the next modal window that is not a message box; a box
// that comes first is checked over `main`'s place and closed with OK.
void onNextWindow(QStringList& wrong, const QRect& main, std::function<void(QWidget&)> look) {
  onNextModal([&wrong, main, look = std::move(look)](QWidget& modal) mutable {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
      if (const QString bad = misplaced(box->windowTitle(), *box, &main); !bad.isEmpty())
        wrong << bad;
      onNextWindow(wrong, main, std::move(look));
      box->done(QMessageBox::Ok);
      return;
    }
    look(modal);
  });
}

}  // namespace

void ScreenTest::cleanup() {
  settle();
}

void ScreenTest::promptsOpenOnTheMainWindowsScreen() {
  // Before the main window: the name prompt and the difficulty window stand
  // in the middle of the screen.
  TestPlatform platform;
  QString wrong;
  // Before any window is on the screen, the frame the desktop will draw is
  // only guessed: its title bar may put the window that much off the middle.
  const int guessed = ui::kTitleBarGuess;
  onNextModal([&wrong, guessed](QWidget& prompt) {
    wrong = misplaced(QStringLiteral("the name prompt"), prompt, nullptr, guessed);
    QTest::keyClick(&prompt, Qt::Key_Escape);
  });
  platform.ui::QtPlatform::inputBox("Как вас зовут?", "Имя", "");
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

  Game game([&wrong, guessed](QWidget& difficulty) {
    wrong = misplaced(QStringLiteral("sloznostigri"), difficulty, nullptr, guessed);
    choose("Option1")(difficulty);
  });
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
  // The main window itself stands in the middle of the screen, and wholly on it.
  QWidget& main = *game.platform.shell(game.main());
  QVERIFY(QTest::qWaitForWindowExposed(&main));
  wrong = misplaced(QStringLiteral("Torgov"), main, nullptr, guessed);
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void ScreenTest::everyWindowOpensOverTheMainWindowAndIsNamed() {
  Game game(choose("Option1"));
  // The same draw every time: a season with no incident.
  game.platform.draw = 0.5F;
  Torgov& t = game.main();
  QWidget& mainShell = *game.platform.shell(t);
  QVERIFY(QTest::qWaitForWindowExposed(&mainShell));
  const QRect main = mainShell.frameGeometry();
  QStringList wrong = unspoken(t, *game.platform.view(t));
  // The hint line's text is read as the control's description.
  for (const Hint& hint : hints()) {
    const Control* control = t.control(hint.control);
    if (control == nullptr) continue;
    const QWidget* widget = game.platform.view(t)->widget(*control);
    if (widget->accessibleDescription() != QString::fromStdString(hint.text))
      wrong << QStringLiteral("Torgov.") + widget->objectName() +
                   QStringLiteral(" is not described");
  }
  QStringList seen;

  // A window on the screen checked where it stands and for its names.
  const auto check = [&](Window& window, const QRect* over) {
    QWidget* shell = game.platform.shell(window);
    if (shell == nullptr || !shell->isVisible()) {
      wrong << QString::fromStdString(window.name()) + QStringLiteral(" is not shown");
      return;
    }
    seen << QString::fromStdString(window.name());
    if (const QString bad = misplaced(QString::fromStdString(window.name()), *shell, over);
        !bad.isEmpty())
      wrong << bad;
    wrong << unspoken(window, *game.platform.view(window));
  };
  // A modal window, reached by `open` and left by its button `leave`.
  const auto modal = [&](const std::function<void()>& open, std::string_view name,
                         std::string_view leave) {
    onNextWindow(wrong, main, [&, name, leave](QWidget&) {
      Window* window = game.program.window(name);
      if (window == nullptr) {
        wrong << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                     QStringLiteral(" did not open");
        QApplication::activeModalWidget()->close();
        return;
      }
      check(*window, &main);
      window->control(leave)->click();
    });
    open();
    settle();
  };

  onNextModal([&](QWidget& modal) {
    if (const QString bad = misplaced(QStringLiteral("a message box"), modal, &main);
        !bad.isEmpty())
      wrong << bad;
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) box->done(QMessageBox::Ok);
  });
  game.platform.messageBox("Проверка", "Окно сообщения над главным окном", Icon::Information);
  modal([&] { t.cmdendturn.click(); }, "et", "cmdok");
  t.cmdzdorovie.setVisible(true);
  modal([&] { t.cmdzdorovie.click(); }, zdorov::kName, "cmdok");
  modal([&] { t.cmdsave.click(); }, savegame::kName, "cmdexit");
  modal([&] { t.cmdabout.click(); }, about::kName, "cmdexit");
  modal([&] { t.cmdrekordy.click(); }, rekordy::kName, "cmdexit");
  // The casino behind its door: the door, paid, opens the tables.
  t.s.nalichnie = 2000000;
  t.proverka();
  onNextWindow(wrong, main, [&](QWidget&) {
    Window* door = game.program.window(payvhod::kName);
    check(*door, &main);
    onNextWindow(wrong, main, [&](QWidget&) {
      Window* casino = game.program.window(kazino::kName);
      check(*casino, &main);
      casino->control("cmdexit")->click();
    });
    door->control("cmdpay")->click();
  });
  t.cmdkazino.click();
  settle();
  // The modeless ones beside the main window.
  t.vmdhelp2.click();
  settle();
  if (Window* rules = game.program.window(help2::kName)) {
    check(*rules, &main);
    rules->control("cmdexit")->click();
  }
  t.cmdistoria.click();
  settle();
  if (Window* history = game.program.window(istoria::kName)) {
    check(*history, &main);
    history->control("cmdexit")->click();
  }
  settle();
  // The ending, and the history opened from it, over where the main window stood.
  onNextWindow(wrong, main, [&](QWidget&) {
    Window* over = game.program.window(gameover::kName);
    check(*over, &main);
    onNextWindow(wrong, main, [&](QWidget&) {
      Window* history = game.program.window(istoria::kName);
      check(*history, &main);
      history->control("cmdexit")->click();
    });
    over->control("cmdistoria")->click();
    over->control("cmdnew")->click();
  });
  // Nothing to save first: the ending comes at once.
  t.s.nesohraneno = kFalse;
  t.cmdexit.click();
  settle();

  for (const char* name : {"et", "zdorov", "savegame", "about", "rekordy", "payvhod", "kazino",
                           "help2", "istoria", "gameover"})
    QVERIFY2(seen.contains(QString::fromLatin1(name)), name);
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
}

void ScreenTest::gameoverKeepsItsTextsWholeAtItsSmallestSize() {
  Game game(choose("Option1"));
  game.platform.draw = 0.5F;
  // A season played, so the window sums the game up.
  QStringList cut;
  const QRect main = game.platform.shell(game.main())->frameGeometry();
  onNextWindow(cut, main, [](QWidget& summary) { QTest::keyClick(&summary, Qt::Key_Return); });
  game.main().cmdendturn.click();
  settle();
  game.main().s.nesohraneno = kFalse;
  onNextWindow(cut, main, [&](QWidget& modal) {
    // As small as the player can make it.
    modal.resize(1, 1);
    settle();
    int labels = 0;
    for (const QLabel* label : modal.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      ++labels;
      const bool whole = label->wordWrap()
                             ? label->heightForWidth(label->width()) <= label->height()
                             : label->sizeHint().width() <= label->width();
      if (!whole) cut << label->objectName() + QStringLiteral(": ") + label->text();
    }
    // The version, the notice and the summary of the game.
    if (labels != 3) cut << QStringLiteral("%1 texts shown").arg(labels);
    if (modal.frameGeometry().height() > modal.screen()->availableGeometry().height())
      cut << QStringLiteral("taller than the screen");
    game.program.window(gameover::kName)->control("cmdnew")->click();
  });
  game.main().cmdexit.click();
  settle();
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
}

void ScreenTest::aRememberedPlaceIsKeptOnlyOnTheScreen() {
  QTemporaryDir data;
  QVERIFY(data.isValid());
  const QString ini = QDir(data.path()).filePath(QStringLiteral("torgov.ini"));
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  const auto write = [&ini](const QString& place) {
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[okna]\nabout=" + place.toUtf8() + "\n");
  };
  const auto read = [&ini] {
    QFile file(ini);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  struct Case {
    QString place;
    bool kept;
  };
  const Case cases[] = {
      {QStringLiteral("%1 %2 500 300").arg(room.left() + 10).arg(room.top() + 10), true},
      // Beyond the screen's right edge, and wholly below it.
      {QStringLiteral("%1 40 500 300").arg(room.right() - 100), false},
      {QStringLiteral("40 %1 500 300").arg(room.bottom() + 500), false},
  };
  for (const Case& c : cases) {
    write(c.place);
    Game game(choose("Option1"), data.path().toStdString());
    QRect main = game.platform.shell(game.main())->frameGeometry();
    QRect at;
    QString wrong;
    onNextModal([&](QWidget& about) {
      at = QRect(about.pos(), about.size());
      if (!c.kept) wrong = misplaced(QStringLiteral("about"), about, &main);
      game.program.window(torgov::about::kName)->control("cmdexit")->click();
    });
    game.main().cmdabout.click();
    settle();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const QStringList parts = c.place.split(QLatin1Char(' '));
    QCOMPARE(at.topLeft() == QPoint(parts[0].toInt(), parts[1].toInt()), c.kept);
  }

  // Closed where it stood, the window leaves the settings file as it was;
  // moved, its new place is written.
  write(cases[0].place);
  Game game(choose("Option1"), data.path().toStdString());
  const QByteArray before = read();
  for (const int moveBy : {0, 30}) {
    onNextModal([&](QWidget& about) {
      about.move(about.pos() + QPoint(moveBy, moveBy));
      settle();
      game.program.window(torgov::about::kName)->control("cmdexit")->click();
    });
    game.main().cmdabout.click();
    settle();
    if (moveBy == 0) QCOMPARE(read(), before);
  }
  QVERIFY(read() != before);
  QVERIFY(read().contains(
      QStringLiteral("about=%1 %2 500 300").arg(room.left() + 40).arg(room.top() + 40).toUtf8()));
}

}  // namespace torgov::testing
