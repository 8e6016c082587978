// SPDX-License-Identifier: GPL-3.0-or-later
// The binder and the views: every control of every window has its widget and
// back, the player's actions reach the game, the game's changes show.
#include "binder_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/numbers.h"
#include "season/news.h"
#include "support.h"
#include "ui/et_view.h"
#include "ui/grid_view.h"
#include "ui/pictures.h"
#include "ui/rekordy_view.h"
#include "ui/view_registry.h"
#include "windows/et.h"
#include "windows/gameover.h"
#include "windows/hints.h"
#include "windows/istoria.h"
#include "windows/kazino.h"
#include "windows/payvhod.h"
#include "windows/rekordy.h"
#include "windows/save_dialog.h"
#include "windows/sloznostigri.h"
#include "windows/zdorov.h"

namespace torgov::testing {

namespace {

QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

bool hasKindOf(const QWidget& widget, const Control& control) {
  switch (control.kind()) {
    case ControlKind::CommandButton:
      return qobject_cast<const QPushButton*>(&widget);
    case ControlKind::CheckBox:
      return qobject_cast<const QCheckBox*>(&widget);
    case ControlKind::OptionButton:
      return qobject_cast<const QRadioButton*>(&widget);
    case ControlKind::TextBox:
      if (control.multiline()) return qobject_cast<const QPlainTextEdit*>(&widget);
      return qobject_cast<const QLineEdit*>(&widget);
    case ControlKind::Label:
      return qobject_cast<const QLabel*>(&widget);
    case ControlKind::Image:
      return qobject_cast<const ui::PictureLabel*>(&widget);
    case ControlKind::Frame:
      return qobject_cast<const QGroupBox*>(&widget);
    case ControlKind::DriveList:
      return qobject_cast<const QComboBox*>(&widget);
    case ControlKind::DirList:
    case ControlKind::FileList:
    case ControlKind::ListBox:
      return qobject_cast<const QListWidget*>(&widget);
  }
  return false;
}

// What the widget shows as its caption, text or items.
QString shown(const QWidget& widget) {
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(&widget)) return frame->title();
  if (auto* line = qobject_cast<const QLineEdit*>(&widget)) return line->text();
  if (auto* page = qobject_cast<const QPlainTextEdit*>(&widget)) return page->toPlainText();
  QStringList items;
  if (auto* box = qobject_cast<const QComboBox*>(&widget))
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  if (auto* list = qobject_cast<const QListWidget*>(&widget))
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items.join(QLatin1Char('\n'));
}

QString expected(const Control& control) {
  switch (control.kind()) {
    case ControlKind::TextBox:
      return qt(control.text());
    case ControlKind::DriveList:
    case ControlKind::DirList:
    case ControlKind::FileList:
    case ControlKind::ListBox: {
      QStringList items;
      for (const std::string& item : control.items()) items << qt(item);
      return items.join(QLatin1Char('\n'));
    }
    default:
      return qt(control.caption());
  }
}

void collectLaidOut(const QLayout& layout, QSet<const QWidget*>& out) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (item->widget() != nullptr) out.insert(item->widget());
    if (item->layout() != nullptr) collectLaidOut(*item->layout(), out);
  }
}

// Widgets some layout places; any other widget would sit at the view's corner.
QSet<const QWidget*> laidOut(const QWidget& view) {
  QSet<const QWidget*> out;
  QList<const QWidget*> holders{&view};
  for (const QWidget* child : view.findChildren<QWidget*>()) holders << child;
  for (const QWidget* holder : holders)
    if (holder->layout() != nullptr) collectLaidOut(*holder->layout(), out);
  return out;
}

void checkView(ui::WindowView& view, Window& window) {
  QCOMPARE(view.windowTitle(), qt(window.caption()));
  const QSet<const QWidget*> placed = laidOut(view);
  for (const Control* control : window.controls()) {
    const QString name = qt(control->name());
    const QList<QWidget*> found = view.findChildren<QWidget*>(name);
    QVERIFY2(found.size() == 1, qPrintable(name));
    const QWidget& widget = *found.front();
    QVERIFY2(&widget == view.widget(*control), qPrintable(name));
    QVERIFY2(hasKindOf(widget, *control), qPrintable(name + " is a " + kindName(control->kind())));
    QCOMPARE(shown(widget), expected(*control));
    QVERIFY2(widget.isHidden() == !control->visible(), qPrintable(name));
    QVERIFY2(placed.contains(&widget), qPrintable(name + " is in no layout"));
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget);
        button != nullptr && button->isCheckable())
      QCOMPARE(button->isChecked(), control->value() != 0);
    if (auto* line = qobject_cast<const QLineEdit*>(&widget))
      QCOMPARE(line->isReadOnly(), control->locked());
    // A picture is named by the control's text.
    if (auto* picture = qobject_cast<const ui::PictureLabel*>(&widget))
      QCOMPARE(picture->picture(), qt(control->text()));
  }
  for (const QWidget* widget : view.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    // A tab bar names its own scroll buttons.
    if (qobject_cast<const QTabBar*>(widget->parentWidget()) != nullptr) continue;
    QVERIFY2(window.control(name.toStdString()) != nullptr, qPrintable(name + " has no control"));
  }
}

// Every shown widget of `view` lies inside it, and every caption and text
// fits its widget; a word-wrapped label breaks its text instead.
void checkFits(const ui::WindowView& view, const Window& window) {
  for (const Control* control : window.controls()) {
    const QWidget& widget = *view.widget(*control);
    if (!widget.isVisibleTo(&view)) continue;
    const QString name = qt(control->name());
    const QRect area(widget.mapTo(&view, QPoint(0, 0)), widget.size());
    QVERIFY2(view.rect().contains(area), qPrintable(name + " lies outside the window"));
    const QString text = shown(widget);
    // Frames, pages and lists hold more than one line of text.
    if (text.isEmpty() || qobject_cast<const QGroupBox*>(&widget) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(&widget) != nullptr ||
        qobject_cast<const QAbstractItemView*>(&widget) != nullptr ||
        qobject_cast<const QComboBox*>(&widget) != nullptr)
      continue;
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label != nullptr && label->wordWrap()) continue;
    // Buttons and boxes have a frame around their text; the text must fit inside.
    const int frame = label != nullptr ? 0 : 8;
    QVERIFY2(widget.fontMetrics().horizontalAdvance(text) + frame <= widget.width(),
             qPrintable(name + " is cut: " + text));
  }
}

void settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void BinderTest::cleanup() {
  settle();
}

// Every window of the game beside the main one, as the game loads it. They
// stand alone, outside the program's list of windows: the game-over window
// is not loaded, since loading it ends the game under test.
struct SecondaryWindows {
  explicit SecondaryWindows(Program& program)
      : difficulty(program),
        summary(program),
        doctor(program),
        over(program),
        info(program),
        rules(program),
        door(program),
        casino(program),
        dialog(program),
        records(program),
        history(program) {
    for (Window* window : list())
      if (window != &over) window->Form_Load();
  }

  std::vector<Window*> list() {
    return {&difficulty, &summary, &doctor, &over,    &info,   &rules,
            &door,       &casino,  &dialog, &records, &history};
  }

  sloznostigri difficulty;
  et summary;
  zdorov doctor;
  gameover over;
  about info;
  help2 rules;
  payvhod door;
  kazino casino;
  savegame dialog;
  rekordy records;
  istoria history;
};

void BinderTest::everyControlHasItsWidgetAndBack() {
  Game game(choose("Option1"));
  SecondaryWindows secondary(game.program);
  Probe probe(game.program);
  std::vector<Window*> withOwnView = secondary.list();
  withOwnView.push_back(&game.main());
  struct Case {
    Window* window;
    bool ownView;
  };
  std::vector<Case> cases;
  for (Window* window : withOwnView) cases.push_back({window, true});
  cases.push_back({&probe, false});
  for (const Case& c : cases) {
    const QByteArray name = QByteArray::fromStdString(c.window->name());
    QVERIFY2(ui::hasOwnView(c.window->name()) == c.ownView, name.constData());
    const std::unique_ptr<ui::WindowView> view(ui::createView(*c.window));
    QVERIFY2((qobject_cast<ui::GridView*>(view.get()) == nullptr) == c.ownView, name.constData());
    checkView(*view, *c.window);
    if (QTest::currentTestFailed()) return;
  }
}

void BinderTest::mainWindowFitsAt1280x800() {
  Game game(choose("Option1"));
  Torgov& t = game.main();
  // Every button shown, so the longest rows are measured too.
  for (Control* c : {&t.cmdup, &t.cmdzdorovie, &t.cmdhospital}) c->setVisible(true);
  QWidget& shell = *game.platform.shell(t);
  shell.resize(1280, 800);
  QVERIFY(QTest::qWaitForWindowExposed(&shell));
  settle();
  ui::WindowView& view = game.view();
  QCOMPARE(view.size(), QSize(1280, 800));
  checkFits(view, t);
}

void BinderTest::everyWindowFitsItsOpeningSize() {
  Game game(choose("Option1"));
  SecondaryWindows secondary(game.program);
  // The summary at its fullest: every line holds one of the longest news.
  std::vector<std::string_view> news;
  for (const NewsItem& item : kNews) news.push_back(item.text);
  std::sort(news.begin(), news.end(),
            [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  for (std::size_t i = 0; i < secondary.summary.t.size(); ++i)
    secondary.summary.t[i]->setText(std::string(news[i % news.size()]));
  // The casino with a face on every reel and a mark on the wheel.
  for (auto& reel : secondary.casino.faces) reel[0]->setVisible(true);
  secondary.casino.cmds[5]->setVisible(false);
  // The dialog with both of its labels and all of its buttons.
  for (Control* c : {&secondary.dialog.Label1, &secondary.dialog.Label2, &secondary.dialog.cmdsave,
                     &secondary.dialog.cmdload})
    c->setVisible(true);
  // The records full of the widest rows, the last one chosen and described.
  GameState widest = game.program.state();
  widest.imia = "Константин Константинопольский";
  widest.all = kI32Min;
  widest.polozenie = 4;
  // Each a game of its own: a game keeps one row.
  for (std::size_t i = 0; i < rekordy::kShown; ++i) {
    game.program.chronicle().gameStarted();
    game.program.chronicle().gameEnded(widest, Ending::bankrotstvo);
  }
  secondary.records.refresh();
  secondary.records.lstrekordy.setListIndex(0);
  secondary.records.lstrekordy_Click();
  QVERIFY(!secondary.records.lblopisanie.caption().empty());
  for (Window* window : secondary.list()) {
    const std::unique_ptr<ui::WindowView> view(ui::createView(*window));
    view->resize(view->openingSize());
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    settle();
    checkFits(*view, *window);
    if (QTest::currentTestFailed()) return;
    if (window != &secondary.records) continue;
    // Every game of the table is read whole, without scrolling, and the
    // figures stand to the right of their column.
    auto* records = qobject_cast<ui::RekordyView*>(view.get());
    QVERIFY(records != nullptr);
    QTableWidget* table = &records->table();
    QCOMPARE(table->rowCount(), static_cast<int>(rekordy::kShown));
    for (int row = 0; row < table->rowCount(); ++row) {
      const QRect last = table->visualItemRect(table->item(row, table->columnCount() - 1));
      QVERIFY2(last.bottom() < table->viewport()->height(), qPrintable(QString::number(row)));
      for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* cell = table->item(row, column);
        QVERIFY2(table->fontMetrics().horizontalAdvance(cell->text()) <= table->columnWidth(column),
                 qPrintable(cell->text()));
      }
    }
    QVERIFY((table->item(0, 4)->textAlignment() & Qt::AlignRight) != 0);
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("-2\u00A0147\u00A0483\u00A0648"));
  }
}

void BinderTest::recordsTableSortsByItsHeaders() {
  Game game(choose("Option1"));
  GameState s = game.program.state();
  struct Past {
    const char* imia;
    std::int32_t all;
  };
  for (const Past& past : {Past{"Борис", 700}, Past{"Анна", 9000000}, Past{"Вера", 12000}}) {
    s.imia = past.imia;
    s.all = past.all;
    // Each a game of its own: a game keeps one row.
    game.program.chronicle().gameStarted();
    game.program.chronicle().gameEnded(s, Ending::vyhod);
  }
  rekordy& records = game.program.open<rekordy>();
  game.platform.showModeless(records);
  auto* view = qobject_cast<ui::RekordyView*>(game.platform.view(records));
  QVERIFY(view != nullptr);
  QTableWidget& table = view->table();
  settle();
  const auto column = [&table](int c) {
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row) cells << table.item(row, c)->text();
    return cells;
  };
  // Best first, the game just ended marked, and the mark explained.
  QCOMPARE(column(1), QStringList({"Анна", "Вера", "Борис"}));
  QCOMPARE(column(0), QStringList({"1.", "*2.", "3."}));
  QVERIFY(game.platform.view(records)->widget(records.lblznak)->isVisible());
  // A click on a header orders by that column, a second click the other way.
  const auto clickHeader = [&table](int c) {
    QHeaderView& header = *table.horizontalHeader();
    const QPoint at(header.sectionViewportPosition(c) + header.sectionSize(c) / 2,
                    header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
  };
  clickHeader(1);
  QCOMPARE(column(1), QStringList({"Анна", "Борис", "Вера"}));
  clickHeader(4);
  QCOMPARE(column(4), QStringList({"700", "12\u00A0000", "9\u00A0000\u00A0000"}));
  clickHeader(4);
  QCOMPARE(column(1), QStringList({"Анна", "Вера", "Борис"}));
  // Choosing a row describes its game, as the game's own list does.
  table.selectRow(2);
  QVERIFY(records.lblopisanie.caption().starts_with("Борис"));
  // Of one difficulty with none ended: no mark, no legend.
  clickMark(*view->widget(records.opttrudno));
  settle();
  QCOMPARE(table.rowCount(), 1);
  QCOMPARE(table.item(0, 0)->text(), qt(std::string(kNoRecords)));
  QVERIFY(!game.platform.view(records)->widget(records.lblznak)->isVisible());
}

void BinderTest::clicksReachTheGame() {
  // The difficulty was chosen by clicks on the real option and button.
  Game game(choose("Option3"));
  Torgov& t = game.main();
  QCOMPARE(game.program.state().sloznost, std::int16_t{3});
  QCOMPARE(game.widget<QLineEdit>(t.txtsloznost).text(), QStringLiteral("Трудно"));
  QCOMPARE(game.program.window(sloznostigri::kName), nullptr);

  const Torgov::AssetControls& moto = t.assetControls[static_cast<std::size_t>(Asset::motocikl)];
  auto& tick = game.widget<QCheckBox>(*moto.chk);
  auto& cash = game.widget<QLineEdit>(t.txtnalichnie);
  // Nothing owned: the game takes the player's tick back.
  QTest::mouseClick(&tick, Qt::LeftButton);
  QCOMPARE(moto.chk->value(), 0);
  QVERIFY(!tick.isChecked());
  // Bought: the box is ticked and the cash box shows what is left.
  const std::int32_t before = t.s.nalichnie;
  QTest::mouseClick(&game.widget<QPushButton>(*moto.cmd), Qt::LeftButton);
  QCOMPARE(t.s.nalichnie, before - t.s.asset(Asset::motocikl).cena);
  QVERIFY(tick.isChecked());
  QCOMPARE(cash.text(), qt(num(t.s.nalichnie)));
  // A click on the ticked box sells.
  QTest::mouseClick(&tick, Qt::LeftButton);
  QCOMPARE(t.s.asset(Asset::motocikl).est, kFalse);
  QVERIFY(!tick.isChecked());
  QCOMPARE(cash.text(), qt(num(t.s.nalichnie)));

  // "NEW" replaces the main window; the old view goes with the old game.
  const QPointer<QWidget> oldShell = game.platform.shell(t);
  Torgov* const old = &t;
  QTest::mouseClick(&game.widget<QPushButton>(t.cmdnew), Qt::LeftButton);
  QVERIFY(game.program.torgov() != old);
  QVERIFY(oldShell.isNull() || !oldShell->isVisible());
  settle();
  QVERIFY(oldShell.isNull());
  QVERIFY(game.platform.isShown(game.main()));
  QCOMPARE(game.widget<QLineEdit>(game.main().txtnalichnie).text(), QStringLiteral("100000"));
}

void BinderTest::hoverWritesTheHint() {
  Game game(choose("Option1"));
  Torgov& t = game.main();
  QVERIFY(QTest::qWaitForWindowExposed(game.platform.shell(t)));
  const auto hintOf = [](const std::string& control) {
    for (const Hint& hint : hints())
      if (hint.control == control) return qt(hint.text);
    return QString();
  };
  auto& line = game.widget<QLineEdit>(t.txthelp);
  QTest::mouseMove(&game.widget<QPushButton>(t.cmdendturn));
  QCOMPARE(qt(t.txthelp.text()), hintOf("cmdendturn"));
  QCOMPARE(line.text(), hintOf("cmdendturn"));
  // A box without a hint, and the frame around it, leave the line as it is.
  QWidget& exchangeBox = game.widget<QLineEdit>(*t.companyControls[0].txtstoimost);
  QTest::mouseMove(&exchangeBox);
  QTest::mouseMove(&exchangeBox, QPoint(-3, exchangeBox.height() / 2));
  QCOMPARE(line.text(), hintOf("cmdendturn"));
  QTest::mouseMove(&game.widget<QLineEdit>(t.txtnalichnie));
  QCOMPARE(line.text(), hintOf("txtnalichnie"));

  // Only the control right under the mouse hears of it, not the frame
  // around it (a button passes the mouse on to its frame, and coming from
  // outside the mouse enters both); the frame hears of it on its own ground.
  int frameMoves = 0;
  t.frmbank.onMouseMove = [&] { ++frameMoves; };
  QTest::mouseMove(&line);
  QTest::mouseMove(&game.widget<QPushButton>(t.cmdnormakredita));
  QCOMPARE(frameMoves, 0);
  QCOMPARE(line.text(), hintOf("cmdnormakredita"));
  QWidget& frame = game.widget<QGroupBox>(t.frmbank);
  QTest::mouseMove(&frame, QPoint(frame.width() / 2, frame.height() - 4));
  QVERIFY(frameMoves > 0);
}

void BinderTest::gameChangesShow() {
  Game game(choose("Option1"));
  Probe probe(game.program);
  game.platform.showModeless(probe);
  const auto& view = *game.platform.view(probe);
  const auto widget = [&](const Control& c) { return view.widget(c); };

  probe.txt.setText("новый текст");
  QCOMPARE(qobject_cast<QLineEdit*>(widget(probe.txt))->text(), QStringLiteral("новый текст"));
  probe.cmd.setCaption("Другая");
  QCOMPARE(qobject_cast<QPushButton*>(widget(probe.cmd))->text(), QStringLiteral("Другая"));
  probe.frm.setCaption("Другая рамка");
  QCOMPARE(qobject_cast<QGroupBox*>(widget(probe.frm))->title(), QStringLiteral("Другая рамка"));
  probe.hidden.setVisible(true);
  QVERIFY(widget(probe.hidden)->isVisible());
  probe.cmd.setVisible(false);
  QVERIFY(!widget(probe.cmd)->isVisible());
  probe.locked.setLocked(false);
  QVERIFY(!qobject_cast<QLineEdit*>(widget(probe.locked))->isReadOnly());
  probe.chk.setValue(1);
  QVERIFY(qobject_cast<QCheckBox*>(widget(probe.chk))->isChecked());
  // Option buttons form one group in the game: selecting one clears the other.
  probe.opt1.setValue(1);
  probe.opt2.setValue(1);
  QVERIFY(!qobject_cast<QRadioButton*>(widget(probe.opt1))->isChecked());
  QVERIFY(qobject_cast<QRadioButton*>(widget(probe.opt2))->isChecked());
  probe.files.setItems({"a.trg", "b.trg", "c.trg"});
  probe.files.setListIndex(2);
  auto* files = qobject_cast<QListWidget*>(widget(probe.files));
  QCOMPARE(files->count(), 3);
  QCOMPARE(files->currentRow(), 2);
  probe.drives.setListIndex(1);
  QCOMPARE(qobject_cast<QComboBox*>(widget(probe.drives))->currentIndex(), 1);
  probe.setCaption("Новое имя окна");
  QCOMPARE(game.platform.shell(probe)->windowTitle(), QStringLiteral("Новое имя окна"));
  game.platform.unload(probe);
}

void BinderTest::typingAndChoosingReachTheGame() {
  Game game(choose("Option1"));
  Probe probe(game.program);
  game.platform.showModeless(probe);
  const auto& view = *game.platform.view(probe);

  int changes = 0;
  // The game may rewrite what was typed; the box shows the game's text.
  probe.txt.onChange = [&] {
    ++changes;
    if (probe.txt.text() == "abc") probe.txt.setText("ABC");
  };
  auto* line = qobject_cast<QLineEdit*>(view.widget(probe.txt));
  line->clear();
  probe.txt.setText("");
  changes = 0;
  QTest::keyClicks(line, "abc");
  QVERIFY(changes >= 3);
  QCOMPARE(probe.txt.text(), std::string("ABC"));
  QCOMPARE(line->text(), QStringLiteral("ABC"));

  auto* locked = qobject_cast<QLineEdit*>(view.widget(probe.locked));
  QTest::keyClicks(locked, "x");
  QCOMPARE(probe.locked.text(), std::string());

  auto* page = qobject_cast<QPlainTextEdit*>(view.widget(probe.page));
  QTest::keyClicks(page, "two");
  QTest::keyClick(page, Qt::Key_Return);
  QTest::keyClicks(page, "lines");
  QCOMPARE(probe.page.text(), std::string("two\nlines"));

  // Lists: a file is picked by a click, a directory opened by Enter, a drive
  // chosen from the drop-down.
  int picks = 0;
  probe.files.onClick = [&] { ++picks; };
  auto* files = qobject_cast<QListWidget*>(view.widget(probe.files));
  const QRect second = files->visualItemRect(files->item(1));
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, second.center());
  QCOMPARE(probe.files.listIndex(), 1);
  QCOMPARE(picks, 1);
  int opened = 0;
  probe.dirs.setText("/home");
  probe.dirs.onChange = [&] { ++opened; };
  auto* dirs = qobject_cast<QListWidget*>(view.widget(probe.dirs));
  dirs->setCurrentRow(1);
  QTest::keyClick(dirs, Qt::Key_Return);
  QCOMPARE(probe.dirs.text(), std::string("/home/saves"));
  QCOMPARE(opened, 1);
  QCOMPARE(dirs->toolTip(), QStringLiteral("/home/saves"));
  int drives = 0;
  probe.drives.onChange = [&] { ++drives; };
  auto* driveBox = qobject_cast<QComboBox*>(view.widget(probe.drives));
  driveBox->setCurrentIndex(0);
  QTest::keyClick(driveBox, Qt::Key_Down);
  QCOMPARE(probe.drives.text(), std::string("d:"));
  QCOMPARE(drives, 1);

  // A player's click on an option selects it in the game, clearing the other.
  probe.opt1.setValue(1);
  clickMark(*qobject_cast<QRadioButton*>(view.widget(probe.opt2)));
  QCOMPARE(probe.opt2.value(), 1);
  QCOMPARE(probe.opt1.value(), 0);
  QVERIFY(!qobject_cast<QRadioButton*>(view.widget(probe.opt1))->isChecked());
  // Clicking the selected option again keeps it selected, as the game has it.
  clickMark(*qobject_cast<QRadioButton*>(view.widget(probe.opt2)));
  QCOMPARE(probe.opt2.value(), 1);
  QVERIFY(qobject_cast<QRadioButton*>(view.widget(probe.opt2))->isChecked());
  game.platform.unload(probe);
}

void BinderTest::messageBoxFromAHandler() {
  Game game(choose("Option1"));
  Torgov& t = game.main();
  // A bar needs a worker, and a new game has none: the game says so.
  const AssetRow& bar = kAssets[static_cast<std::size_t>(Asset::bar)];
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  onNextModal([&](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    QVERIFY(box != nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  QTest::mouseClick(&game.widget<QPushButton>(*t.assetControls[0].cmd), Qt::LeftButton);
  QCOMPARE(title, QStringLiteral("Нет рабочих"));
  QCOMPARE(text, QString::fromUtf8(bar.workersText.data(), bar.workersText.size()));
  QCOMPARE(icon, QMessageBox::Information);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QCOMPARE(t.s.asset(Asset::bar).est, kFalse);
}

void BinderTest::closeControlsAskTheGame() {
  // Escape on the difficulty window plays with the selected option.
  Game game([](QWidget& difficulty) { QTest::keyClick(&difficulty, Qt::Key_Escape); });
  QCOMPARE(game.program.state().sloznost, std::int16_t{1});
  QCOMPARE(game.program.window(sloznostigri::kName), nullptr);

  // A window the game keeps open stays open when the player closes it.
  Probe probe(game.program);
  probe.staysOpen = true;
  game.platform.showModeless(probe);
  game.platform.shell(probe)->close();
  QVERIFY(game.platform.isShown(probe));
  probe.staysOpen = false;
  game.platform.shell(probe)->close();
  QVERIFY(!game.platform.isShown(probe));
}

void BinderTest::closingTheMainWindowEndsTheProgram() {
  // The program ends there and then, so a process of its own plays it.
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kCloseMainWindow)});
  QVERIFY(child.waitForFinished(60000));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
}

int closeMainWindow() {
  Game game(choose("Option1"));
  game.platform.shell(game.main())->close();
  // Still here: the close did not end the program.
  return 3;
}

void BinderTest::aReleasedWindowLeavesTheScreen() {
  Game game(choose("Option1"));
  Torgov* const old = &game.main();
  const QPointer<QWidget> oldShell = game.platform.shell(*old);
  const QPointer<QPushButton> oldButton = &game.widget<QPushButton>(old->cmdendturn);
  // A new game straight from the program, without the old window being
  // unloaded first: its view must neither stay nor reach the released window.
  game.program.state().perezapusk = kTrue;
  game.program.newMainWindow();
  QVERIFY(!oldShell.isNull() && !oldShell->isVisible());
  QTest::mouseMove(oldButton.data());
  QTest::mouseClick(oldButton.data(), Qt::LeftButton);
  settle();
  QVERIFY(oldShell.isNull());
  QVERIFY(game.platform.isShown(game.main()));
}

namespace {

template <class W = QPushButton>
W& child(const QWidget& holder, const char* name) {
  W* found = holder.findChild<W*>(QString::fromLatin1(name));
  if (found == nullptr) qFatal("no widget %s", name);
  return *found;
}

// The next modal window is a message box: it is read and closed.
void answerNextBox(QString* title = nullptr) {
  onNextModal([title](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    if (box == nullptr) {
      qWarning("expected a message box");
      return;
    }
    if (title != nullptr) *title = box->windowTitle();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
}

}  // namespace

void BinderTest::seasonSummaryShowsTheTurnAndGoesOn() {
  Game game(choose("Option1"));
  // Every draw in the middle: no incident, no fight, and every news draw
  // brings the same item.
  game.platform.draw = 0.5F;
  Torgov& t = game.main();
  const std::int16_t season = t.s.sezon;
  // What the summary's boxes show and what its lines hold, read while the
  // summary is up; OK is pressed whatever they say.
  QStringList shownLines;
  QStringList gameLines;
  onNextModal([&](QWidget& modal) {
    const auto* view = modal.findChild<ui::EtView*>();
    const et* summary = game.program.find<et>();
    if (view != nullptr && summary != nullptr) {
      for (const Control* line : summary->t) {
        shownLines << qobject_cast<QLineEdit*>(view->widget(*line))->text();
        gameLines << qt(line->text());
      }
    }
    QTest::mouseClick(&child(modal, "cmdok"), Qt::LeftButton);
  });
  QTest::mouseClick(&game.widget<QPushButton>(t.cmdendturn), Qt::LeftButton);
  QCOMPARE(shownLines.size(), static_cast<qsizetype>(et::kLines));
  QCOMPARE(shownLines, gameLines);
  const QString news = QStringLiteral("CocaCola - Цены на акции снижаются");
  QCOMPARE(shownLines.mid(0, 4), (QStringList{news, news, news, QString()}));
  // OK closed the summary and the turn went on to its end.
  QCOMPARE(game.program.find<et>(), nullptr);
  QCOMPARE(t.s.sezon, static_cast<std::int16_t>(season + 1));
  QVERIFY(game.platform.isShown(t));
}

namespace {

// Buys chips, marks a field, pulls the handle and spins the wheel, each by a
// click on its widget, with every draw at 0.5: each reel stops on its
// neutral face and the wheel on field 6.
void playTheCasino(Game& game, QWidget& casinoShell) {
  kazino& k = *game.program.find<kazino>();
  const auto click = [&](const char* name) {
    QTest::mouseClick(&child(casinoShell, name), Qt::LeftButton);
  };
  const auto boxText = [&](const char* name) { return child<QLineEdit>(casinoShell, name).text(); };
  click("Command1");
  click("Command2");
  QCOMPARE(k.visit.kolOf(Lot::lot5), 1);
  QCOMPARE(boxText("txt5call"), QStringLiteral("1"));
  QCOMPARE(boxText("txt10cs"), QStringLiteral("10"));
  QCOMPARE(boxText("txtcall"), QStringLiteral("15"));
  QCOMPARE(boxText("txtnal"), qt(num(k.visit.nal)));
  QCOMPARE(game.widget<QLineEdit>(game.main().txtnalichnie).text(), qt(num(k.visit.nal)));

  // A marked field leaves the wheel.
  click("cmds1");
  QCOMPARE(k.visit.stavki[1], std::int16_t{-1});
  QVERIFY(child(casinoShell, "cmds1").isHidden());

  // The pull shows one face per reel, the neutral one: a win.
  QString title;
  answerNextBox(&title);
  click("cmdgoloh");
  QCOMPARE(title, QStringLiteral("Выигрыш"));
  for (const char* face : {"picnorm1", "picnorm2", "picnorm3"})
    QVERIFY2(child<ui::PictureLabel>(casinoShell, face).isVisible(), face);
  for (const char* face : {"picul1", "picul2", "picul3", "picbad1", "picbad2", "picbad3"})
    QVERIFY2(child<ui::PictureLabel>(casinoShell, face).isHidden(), face);

  // The spin misses field 1 and brings the field back.
  answerNextBox(&title);
  click("cmdgo");
  QCOMPARE(title, QStringLiteral("Проигрыш"));
  QVERIFY(child(casinoShell, "cmds1").isVisible());
}

}  // namespace

void BinderTest::casinoVisitThroughItsWindows() {
  Game game(choose("Option1"));
  game.platform.draw = 0.5F;
  Torgov& t = game.main();
  std::int64_t leaving = -1;
  QString doorPicture;
  onNextModal([&](QWidget& door) {
    doorPicture = child<ui::PictureLabel>(door, "Image1").picture();
    onNextModal([&](QWidget& casinoShell) {
      playTheCasino(game, casinoShell);
      // The way out is taken whatever the play found.
      const kazino& k = *game.program.find<kazino>();
      leaving = std::int64_t{k.visit.vsegofishek} * 2500 + k.visit.nal;
      QTest::mouseClick(&child(casinoShell, "cmdexit"), Qt::LeftButton);
    });
    QTest::mouseClick(&child(door, "cmdpay"), Qt::LeftButton);
  });
  QTest::mouseClick(&game.widget<QPushButton>(t.cmdkazino), Qt::LeftButton);
  QCOMPARE(doorPicture, QStringLiteral("door"));
  QVERIFY(leaving >= 0);
  QCOMPARE(game.program.window(payvhod::kName), nullptr);
  QCOMPARE(game.program.window(kazino::kName), nullptr);
  QCOMPARE(std::int64_t{t.s.nalichnie}, leaving);
  QCOMPARE(game.widget<QLineEdit>(t.txtnalichnie).text(), qt(num(t.s.nalichnie)));
}

namespace {

// In load mode: opens the folder of games, names a game by a click on it,
// and goes back up by "..", each by the player's keys and clicks.
void browseForAGame(Game& game, QWidget& modal, const std::filesystem::path& root) {
  const std::filesystem::path games = root / "игры";
  savegame& dialog = *game.program.find<savegame>();
  auto& folders = child<QListWidget>(modal, "Dirsave");
  auto& files = child<QListWidget>(modal, "filesave");
  auto& name = child<QLineEdit>(modal, "txtsavegame");
  const auto items = [](const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
    return out;
  };
  QCOMPARE(items(folders), (QStringList{"..", "игры"}));
  QCOMPARE(files.count(), 0);
  QVERIFY(name.isReadOnly());
  QVERIFY(child<QLabel>(modal, "Label2").isVisible());
  QVERIFY(child<QLabel>(modal, "Label1").isHidden());

  // Enter opens the folder by its whole path and presses no button, though
  // the load button is the dialog's default.
  for (const QPushButton* button : modal.findChildren<QPushButton*>())
    QVERIFY2(button->isDefault() == (button->objectName() == QStringLiteral("cmdload")),
             qPrintable(button->objectName()));
  folders.setCurrentRow(1);
  QTest::keyClick(&folders, Qt::Key_Return);
  QCOMPARE(dialog.Dirsave.text(), games.string());
  QCOMPARE(items(files), QStringList{"первая.trg"});
  // The folder is written out above the lists.
  const auto folderShown = [&](const std::filesystem::path& folder) {
    for (const QLabel* line : modal.findChildren<QLabel*>())
      if (line->objectName().isEmpty() &&
          line->toolTip() == QString::fromStdString(folder.string()))
        return line->isVisible();
    return false;
  };
  QVERIFY(folderShown(games));
  QCOMPARE(QApplication::activeModalWidget(), &modal);

  // A click on a saved game names it.
  QTest::mouseClick(files.viewport(), Qt::LeftButton, {},
                    files.visualItemRect(files.item(0)).center());
  QCOMPARE(name.text(), QStringLiteral("первая.trg"));

  // ".." leads back up.
  QCOMPARE(folders.item(0)->text(), QStringLiteral(".."));
  folders.setCurrentRow(0);
  QTest::keyClick(&folders, Qt::Key_Return);
  QCOMPARE(dialog.Dirsave.text(), root.string());
  QCOMPARE(items(folders), (QStringList{"..", "игры"}));
  QVERIFY(folderShown(root));
}

}  // namespace

void BinderTest::saveDialogBrowsesAndCloses() {
  Game game(choose("Option1"));
  QTemporaryDir home;
  QVERIFY(home.isValid());
  const std::filesystem::path root = home.path().toStdString();
  QVERIFY(std::filesystem::create_directory(root / "игры"));
  QVERIFY(game.platform.writeFile((root / "игры" / "первая.trg").string(), "x"));
  QVERIFY(game.platform.writeFile((root / "игры" / "заметки.txt").string(), "x"));
  game.platform.folder = root.string();

  bool shown = false;
  onNextModal([&](QWidget& modal) {
    shown = game.program.find<savegame>() != nullptr;
    if (shown) browseForAGame(game, modal, root);
    // The way out is taken whatever the browsing found.
    QTest::mouseClick(&child(modal, "cmdexit"), Qt::LeftButton);
  });
  QTest::mouseClick(&game.widget<QPushButton>(game.main().cmdload), Qt::LeftButton);
  QVERIFY(shown);
  QCOMPARE(game.program.window(savegame::kName), nullptr);
  QCOMPARE(game.program.state().rezimload, kFalse);
}

void BinderTest::informationWindowsClose() {
  Game game(choose("Option1"));
  Torgov& t = game.main();
  struct Case {
    Control* opener;
    std::string_view window;
    const char* close;
    bool modal;
  };
  const Case cases[] = {
      {&t.cmdzdorovie, zdorov::kName, "cmdok", true},
      {&t.cmdabout, about::kName, "cmdexit", true},
      {&t.vmdhelp2, help2::kName, "cmdexit", false},
  };
  for (const Case& c : cases) {
    const QByteArray name = QByteArray::fromStdString(std::string(c.window));
    bool seen = false;
    const auto close = [&](QWidget& shell) {
      seen = game.program.window(c.window) != nullptr;
      QTest::mouseClick(&child(shell, c.close), Qt::LeftButton);
    };
    if (c.modal) onNextModal(close);
    c.opener->click();
    if (!c.modal) {
      // The rules stay open beside the game until the player closes them.
      Window* rules = game.program.window(c.window);
      QVERIFY2(rules != nullptr && game.platform.isShown(*rules), name.constData());
      QVERIFY(game.platform.isShown(t));
      close(*game.platform.shell(*rules));
    }
    QVERIFY2(seen, name.constData());
    QVERIFY2(game.program.window(c.window) == nullptr, name.constData());
  }
}

void BinderTest::gameOverStartsANewGame() {
  Game game(choose("Option1"));
  Torgov* const old = &game.main();
  bool over = false;
  onNextModal([&](QWidget& modal) {
    over = game.program.window(gameover::kName) != nullptr;
    QTest::mouseClick(&child(modal, "cmdnew"), Qt::LeftButton);
  });
  QTest::mouseClick(&game.widget<QPushButton>(old->cmdexit), Qt::LeftButton);
  QVERIFY(over);
  QCOMPARE(game.program.window(gameover::kName), nullptr);
  QVERIFY(game.program.torgov() != nullptr && game.program.torgov() != old);
  QVERIFY(game.platform.isShown(game.main()));
}

}  // namespace torgov::testing
