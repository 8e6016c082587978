// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Russian, the game played from the keyboard, and the
// figures of the read-only boxes grouped on the screen.
#include "keys_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "support.h"
#include "ui/look.h"
#include "ui/widget_factory.h"
#include "windows/et.h"
#include "windows/gameover.h"
#include "windows/save_dialog.h"
#include "windows/sloznostigri.h"
#include "windows/zdorov.h"

namespace torgov::testing {

namespace {

void settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A button's text without the mark of its mnemonic.
QString plain(const QAbstractButton* button) {
  return button == nullptr ? QString() : button->text().remove(QLatin1Char('&'));
}

// The widget the keys go to inside `window`, or the window itself.
QWidget& keyTarget(QWidget& window) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && window.isAncestorOf(focus) ? *focus : window;
}

void press(QWidget& window, int key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(&keyTarget(window), static_cast<Qt::Key>(key), modifiers);
}

QString focusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus == nullptr ? QString() : focus->objectName();
}

// The names Tab visits from the widget that has the keyboard, once round.
QStringList tabRound(QWidget& window, Qt::KeyboardModifiers modifiers = {}) {
  QStringList names{focusName()};
  for (int i = 0; i < 500; ++i) {
    press(window, Qt::Key_Tab, modifiers);
    if (focusName() == names.front()) break;
    names << focusName();
  }
  return names;
}

// The main window as the player comes back to it: the windows closed before
// are gone.
QWidget& activeMain(Game& game) {
  settle();
  QWidget& shell = *game.platform.shell(game.main());
  shell.activateWindow();
  if (!QTest::qWaitForWindowActive(&shell)) qWarning("the main window did not become active");
  return shell;
}

QString name(const Control* control) {
  return QString::fromStdString(control->name());
}

}  // namespace

void KeysTest::cleanup() {
  settle();
}

void KeysTest::standardButtonsReadRussian() {
  QVERIFY(ui::speakRussian());
  QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("Да?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QCOMPARE(plain(box.button(QMessageBox::Yes)), QStringLiteral("Да"));
  QCOMPARE(plain(box.button(QMessageBox::No)), QStringLiteral("Нет"));
  QCOMPARE(plain(box.button(QMessageBox::Cancel)), QStringLiteral("Отмена"));
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QCOMPARE(plain(buttons.button(QDialogButtonBox::Cancel)), QStringLiteral("Отмена"));

  // The game's own input box: its buttons read Russian too.
  ui::QtPlatform platform;
  QStringList read;
  onNextModal([&](QWidget& modal) {
    for (const QAbstractButton* button : modal.findChildren<QPushButton*>()) read << plain(button);
    press(modal, Qt::Key_Escape);
  });
  QCOMPARE(platform.inputBox("Как вас зовут?", "Имя", "Иван"), std::string());
  QVERIFY2(read.contains(QStringLiteral("Отмена")), qPrintable(read.join(u',')));
  QVERIFY2(!read.contains(QStringLiteral("Cancel")), qPrintable(read.join(u',')));
}

void KeysTest::tabFollowsTheMainWindowAsRead() {
  Game game(choose("Option1"));
  Torgov& t = game.main();
  QWidget& shell = activeMain(game);
  QCOMPARE(focusName(), QStringLiteral("cmdendturn"));
  QStringList round = tabRound(shell);

  // Every button and box the player can press is there once; no read-only
  // box is.
  for (const Control* control : t.controls()) {
    const QWidget* shown = game.view().widget(*control);
    const bool presses =
        control->kind() == ControlKind::CommandButton || control->kind() == ControlKind::CheckBox;
    const bool expected = presses && shown->isVisible();
    QVERIFY2(round.count(name(control)) == (expected ? 1 : 0), control->name().c_str());
  }

  // Read frame by frame, as the frames stand: the exchange row by row, then
  // the bank below the status panel, the trade frame down the businesses'
  // column and then down the personal items and staff, the two rows of
  // buttons.
  const auto& microsoft = t.companyControls[0];
  // Read from the top: the round as it starts at the first button.
  QStringList fromTop = round.mid(round.indexOf(name(microsoft.cmdm)));
  fromTop += round.mid(0, round.indexOf(name(microsoft.cmdm)));
  const auto at = [&](const Control* control) { return fromTop.indexOf(name(control)); };
  const auto& ibm = t.companyControls[1];
  const auto& bar = t.assetControls[static_cast<std::size_t>(Asset::bar)];
  const auto& moto = t.assetControls[static_cast<std::size_t>(Asset::motocikl)];
  const auto& zabeg = t.assetControls[static_cast<std::size_t>(Asset::zabegalovka)];
  const auto& zavod = t.assetControls[static_cast<std::size_t>(Asset::zavod)];
  const auto& ohrana = t.staffControls[static_cast<std::size_t>(Staff::ohrana)];
  const std::vector<const Control*> order{
      microsoft.cmdm,  microsoft.cmdp, ibm.cmdm,   &t.cmdnormakredita, bar.cmd,
      bar.chk,         zabeg.cmd,      zavod.cmd,  zavod.chk,          moto.cmd,
      moto.chk,        &t.cmdraboci,   ohrana.cmd, ohrana.chk,         &t.cmdendturn,
      &t.cmdobshestvo, &t.cmdkazino,   &t.cmdsave, &t.cmdload,         &t.cmdexit};
  for (std::size_t i = 1; i < order.size(); ++i)
    QVERIFY2(at(order[i - 1]) < at(order[i]), order[i]->name().c_str());
  // From the last button Tab comes round to the top.
  QCOMPARE(round.at(0), QStringLiteral("cmdendturn"));
  QCOMPARE(round.at(round.indexOf(name(&t.cmdexit)) + 1), name(microsoft.cmdm));

  // Shift+Tab goes the same way back.
  QStringList back = tabRound(shell, Qt::ShiftModifier);
  std::reverse(back.begin() + 1, back.end());
  QCOMPARE(back, round);
}

void KeysTest::difficultyByArrowsAndEnter() {
  QStringList round;
  bool playIsDefault = false;
  std::vector<int> chosen;
  bool shownChosen = false;
  bool active = false;
  Game game([&](QWidget& difficulty) {
    active = QTest::qWaitForWindowActive(&difficulty);
    playIsDefault = difficulty.findChild<QPushButton*>("cmdgo")->isDefault();
    round = tabRound(difficulty);
    const sloznostigri& window = *game.program.find<sloznostigri>();
    const auto selected = [&] {
      for (int i = 0; i < 3; ++i)
        if ((std::array{&window.Option1, &window.Option2, &window.Option3})[i]->value() != 0)
          return i + 1;
      return 0;
    };
    // To the first option, then the arrows choose.
    press(difficulty, Qt::Key_Tab);
    chosen.push_back(selected());
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
      press(difficulty, key);
      chosen.push_back(selected());
    }
    shownChosen =
        difficulty.findChild<QRadioButton*>("Option2")->isChecked() && focusName() == "Option2";
    // Enter, from an option, plays.
    press(difficulty, Qt::Key_Return);
  });
  QVERIFY(active);
  QVERIFY(playIsDefault);
  QCOMPARE(round, (QStringList{"cmdgo", "Option1", "Option2", "Option3"}));
  QCOMPARE(chosen, (std::vector<int>{1, 2, 3, 2}));
  QVERIFY(shownChosen);
  QCOMPARE(game.program.state().sloznost, std::int16_t{2});
  QCOMPARE(game.program.window(sloznostigri::kName), nullptr);
}

void KeysTest::defaultButtonsTakeEnter() {
  Game game(choose("Option1"));
  Torgov& t = game.main();
  game.platform.draw = 0.5F;
  activeMain(game);
  struct Case {
    Control* opener;
    std::string_view window;
    const char* byEnter;
  };
  const Case cases[] = {
      {&t.cmdzdorovie, zdorov::kName, "cmdok"},
      {&t.cmdabout, about::kName, "cmdexit"},
      {&t.cmdendturn, et::kName, "cmdok"},
  };
  for (const Case& c : cases) {
    const QByteArray window = QByteArray::fromStdString(std::string(c.window));
    QString defaults;
    bool seen = false;
    onNextModal([&](QWidget& modal) {
      seen = game.program.window(c.window) != nullptr;
      for (const QPushButton* button : modal.findChildren<QPushButton*>())
        if (button->isDefault()) defaults += button->objectName();
      press(modal, Qt::Key_Return);
    });
    c.opener->click();
    QVERIFY2(seen, window.constData());
    QCOMPARE(defaults, QString::fromLatin1(c.byEnter));
    QVERIFY2(game.program.window(c.window) == nullptr, window.constData());
  }
  // The rules, beside the game, have one too.
  t.vmdhelp2.click();
  QWidget& rules = *game.platform.shell(*game.program.window(help2::kName));
  QVERIFY(QTest::qWaitForWindowExposed(&rules));
  QVERIFY(rules.findChild<QPushButton*>("cmdexit")->isDefault());
  rules.findChild<QPushButton*>("cmdexit")->click();
  QCOMPARE(game.program.window(help2::kName), nullptr);
}

void KeysTest::shortcutsPressTheirButtons() {
  Game game(choose("Option1"));
  game.platform.draw = 0.5F;
  Torgov& t = game.main();
  struct Case {
    Control* button;
    int keys;
    Qt::KeyboardModifiers modifiers;
    QString tip;
  };
  const Case cases[] = {
      {&t.cmdendturn, Qt::Key_F5, {}, QStringLiteral("Конец сезона (F5)")},
      {&t.vmdhelp2, Qt::Key_F1, {}, QStringLiteral("Правила игры (F1)")},
      {&t.cmdsave, Qt::Key_S, Qt::ControlModifier, QStringLiteral("Сохранить игру (Ctrl+S)")},
      {&t.cmdload, Qt::Key_O, Qt::ControlModifier, QStringLiteral("Загрузить игру (Ctrl+O)")},
      {&t.cmdnew, Qt::Key_N, Qt::ControlModifier, QStringLiteral("Новая игра (Ctrl+N)")},
      {&t.cmdexit, Qt::Key_Q, Qt::ControlModifier, QStringLiteral("Выход (Ctrl+Q)")},
  };
  for (const Case& c : cases) QCOMPARE(game.widget<QPushButton>(*c.button).toolTip(), c.tip);

  // F5: a season, its summary closed by Enter.
  QWidget* shell = &activeMain(game);
  const std::int16_t season = t.s.sezon;
  onNextModal([](QWidget& summary) { press(summary, Qt::Key_Return); });
  press(*shell, Qt::Key_F5);
  QCOMPARE(t.s.sezon, static_cast<std::int16_t>(season + 1));

  // Ctrl+S and Ctrl+O: the dialog in its mode, left by Escape. As if the
  // season had been saved, so that loading asks nothing first.
  t.s.nesohraneno = kFalse;
  for (const bool saving : {true, false}) {
    shell = &activeMain(game);
    std::int16_t mode = kFalse;
    onNextModal([&](QWidget& dialog) {
      mode = saving ? game.program.state().rezimsave : game.program.state().rezimload;
      press(dialog, Qt::Key_Escape);
    });
    press(*shell, saving ? Qt::Key_S : Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(mode, kTrue);
    QCOMPARE(game.program.window(savegame::kName), nullptr);
    QCOMPARE(game.program.state().rezimsave, kFalse);
  }

  // F1: the rules beside the game.
  shell = &activeMain(game);
  press(*shell, Qt::Key_F1);
  Window* rules = game.program.window(help2::kName);
  QVERIFY(rules != nullptr && game.platform.isShown(*rules));
  rules->control("cmdexit")->click();

  // Ctrl+N: a new game.
  Torgov* const old = &t;
  shell = &activeMain(game);
  press(*shell, Qt::Key_N, Qt::ControlModifier);
  QVERIFY(game.program.torgov() != nullptr && game.program.torgov() != old);

  // Ctrl+Q: "Выход", as its click: the game-over window, left by a new game.
  shell = &activeMain(game);
  bool over = false;
  onNextModal([&](QWidget& modal) {
    over = game.program.window(gameover::kName) != nullptr && modal.isVisible();
    game.program.window(gameover::kName)->control("cmdnew")->click();
  });
  press(*shell, Qt::Key_Q, Qt::ControlModifier);
  QVERIFY(over);
}

void KeysTest::shortcutsWaitForHiddenButtonsAndModalWindows() {
  Game game(choose("Option1"));
  Torgov& t = game.main();
  QWidget& shell = activeMain(game);
  // A hidden button is not pressed by its keys.
  t.cmdsave.setVisible(false);
  press(shell, Qt::Key_S, Qt::ControlModifier);
  settle();
  QCOMPARE(game.program.window(savegame::kName), nullptr);
  QCOMPARE(game.program.state().rezimsave, kFalse);

  // Nor is a button of a window under a modal one.
  Torgov* const before = &t;
  bool aboutUp = false;
  onNextModal([&](QWidget& info) {
    aboutUp = game.program.window(about::kName) != nullptr;
    QTest::keyClick(&shell, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&shell, Qt::Key_F5);
    press(info, Qt::Key_Escape);
  });
  t.cmdabout.click();
  QVERIFY(aboutUp);
  QCOMPARE(game.program.torgov(), before);
  QCOMPARE(game.program.window(about::kName), nullptr);
  QCOMPARE(game.program.window(et::kName), nullptr);
}

void KeysTest::escapeClosesAllButTheMainWindow() {
  Game game(choose("Option1"));
  Torgov& t = game.main();
  QWidget& shell = activeMain(game);
  // The main window stays: it is left only by its own buttons.
  press(shell, Qt::Key_Escape);
  settle();
  QVERIFY(game.platform.isShown(t));
  QCOMPARE(game.platform.lastWindowClosings, 0);
  QCOMPARE(game.program.window(gameover::kName), nullptr);

  // The doctor, a modal window, and the rules, beside the game.
  onNextModal([](QWidget& doctor) { press(doctor, Qt::Key_Escape); });
  t.cmdzdorovie.click();
  QCOMPARE(game.program.window(zdorov::kName), nullptr);
  t.vmdhelp2.click();
  Window* rules = game.program.window(help2::kName);
  QVERIFY(rules != nullptr);
  QWidget& rulesShell = *game.platform.shell(*rules);
  rulesShell.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&rulesShell));
  press(rulesShell, Qt::Key_Escape);
  QCOMPARE(game.program.window(help2::kName), nullptr);
  QVERIFY(game.platform.isShown(t));
}

void KeysTest::aChosenFileLoadsOrNamesTheSave() {
  Game game(choose("Option1"));
  Torgov& t = game.main();
  QTemporaryDir home;
  QVERIFY(home.isValid());
  const std::filesystem::path root = home.path().toStdString();
  game.platform.folder = root.string();
  // A saved game to find: the player's cash then.
  t.s.failsave = (root / "весна").string();
  QVERIFY(t.bizsavegame());
  const std::int32_t saved = t.s.nalichnie;
  t.cmdraboci.click();
  QVERIFY(t.s.nalichnie != saved);

  // Saving: a double click on the game takes its name; the dialog stays.
  QString named;
  bool stays = false;
  onNextModal([&](QWidget& dialog) {
    auto& files = *dialog.findChild<QListWidget*>("filesave");
    // A double click: the first click, then the second one.
    const QPoint game = files.visualItemRect(files.item(0)).center();
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, game);
    QTest::mouseDClick(files.viewport(), Qt::LeftButton, {}, game);
    named = dialog.findChild<QLineEdit*>("txtsavegame")->text();
    stays = QApplication::activeModalWidget() == &dialog;
    press(dialog, Qt::Key_Escape);
  });
  t.cmdsave.click();
  QCOMPARE(named, QStringLiteral("весна.trg"));
  QVERIFY(stays);

  // Loading: the arrows move to the game, Enter loads it.
  bool loadIsDefault = false;
  onNextModal([&](QWidget& dialog) {
    loadIsDefault = dialog.findChild<QPushButton*>("cmdload")->isDefault();
    auto& files = *dialog.findChild<QListWidget*>("filesave");
    // The keys go to the list itself: whether the dialog has the focus yet
    // depends on how busy the machine is.
    files.setFocus();
    press(files, Qt::Key_Down);
    press(files, Qt::Key_Return);
    // A dialog still open here is a failure, not a wait for ever.
    if (QApplication::activeModalWidget() == &dialog) press(dialog, Qt::Key_Escape);
  });
  t.cmdload.click();
  QVERIFY(loadIsDefault);
  QCOMPARE(game.program.window(savegame::kName), nullptr);
  QCOMPARE(game.main().s.nalichnie, saved);
}

void KeysTest::figuresAreGroupedOnTheScreenOnly() {
  Game game(choose("Option1"));
  Probe probe(game.program);
  game.platform.showModeless(probe);
  ui::WindowView& view = *game.platform.view(probe);
  QVERIFY(QTest::qWaitForWindowExposed(view.window()));
  auto& locked = *qobject_cast<ui::TextLine*>(view.widget(probe.locked));
  auto& typed = *qobject_cast<ui::TextLine*>(view.widget(probe.txt));
  const QColor ink = locked.palette().color(QPalette::Text);
  struct Case {
    const char* text;
    QString shown;
    bool red;
  };
  const Case cases[] = {
      {"-2147483000", QStringLiteral("-2\u00A0147\u00A0483\u00A0000"), true},
      {"100000", QStringLiteral("100\u00A0000"), false},
      {"999", QStringLiteral("999"), false},
      {"-5", QStringLiteral("-5"), true},
      {"Весна    1999", QStringLiteral("Весна    1999"), false},
      {"12 34", QStringLiteral("12 34"), false},
  };
  for (const Case& c : cases) {
    probe.locked.setText(c.text);
    QCOMPARE(probe.locked.text(), std::string(c.text));
    QCOMPARE(locked.text(), QString::fromUtf8(c.text));
    QCOMPARE(locked.shownText(), c.shown);
    const QColor colour = locked.shownColor();
    QVERIFY2((colour != ink) == c.red, c.text);
    if (c.red) QVERIFY(colour.red() > 150 && colour.green() < 60 && colour.blue() < 60);
  }
  // The red is on the screen.
  probe.locked.setText("-2147483000");
  const QImage drawn = locked.grab().toImage();
  bool redSeen = false;
  for (int y = 0; y < drawn.height() && !redSeen; ++y)
    for (int x = 0; x < drawn.width() && !redSeen; ++x) {
      const QColor pixel = drawn.pixelColor(x, y);
      redSeen = pixel.red() > 150 && pixel.green() < 90 && pixel.blue() < 90;
    }
  QVERIFY(redSeen);

  // A box the player types into keeps the digits as typed.
  typed.setFocus();
  typed.selectAll();
  QTest::keyClicks(&typed, QStringLiteral("-12345"));
  QCOMPARE(probe.txt.text(), std::string("-12345"));
  QCOMPARE(typed.shownText(), QStringLiteral("-12345"));
  QCOMPARE(typed.shownColor(), typed.palette().color(QPalette::Text));
  game.platform.unload(probe);
}

}  // namespace torgov::testing
