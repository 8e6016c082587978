// SPDX-License-Identifier: GPL-3.0-or-later
#include "istoria_test.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>
#include <QXYSeries>
#include <cstddef>
#include <vector>

#include "support.h"
#include "ui/istoria_view.h"
#include "windows/istoria.h"

namespace torgov::testing {

namespace {

using ui::IstoriaView;

// Index of NTT in the per-company arrays of a season record, such as `stoimost` and `pr`.
constexpr auto kNtt = static_cast<std::size_t>(Company::ntt);

// processEvents alone does not deliver DeferredDelete events, so the second call is what actually
// destroys objects scheduled for deletion before a test checks that a window is gone.
void settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Converts with Qt's UTF-8 reading of std::string, so the Cyrillic season labels from the program
// compare equal to the literals.
QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

// The season `n` seasons after Весна 1999, with figures that differ in every
// field and every season, NTT held in the seasons whose number is odd.
SeasonRecord season(int n, std::vector<std::string> lines = {}) {
  // n runs 0, 1, 2… as Весна 1999, Лето 1999, Осень 1999…; for n = 5 the year is 1999 + 5 / 4 =
  // 2000 and the season 1 + 5 % 4 = 2, which the test reads as Лето 2000.
  SeasonRecord r;
  r.god = static_cast<std::int16_t>(1999 + n / 4);
  r.sezon = static_cast<std::int16_t>(1 + n % 4);
  // Each field moves by a different step, so a line drawn from the wrong field cannot match: n = 1
  // gives cash 1235567, and n = 3 gives loan 19991 and worth 2300000.
  r.nalichnie = 1234567 + 1000 * n;
  r.bank = 50000 + 7 * n;
  r.kredit = 20000 - 3 * n;
  r.all = 2000000 + 100000 * n;
  for (std::size_t c = 0; c < kCompanyCount; ++c)
    r.stoimost[c] = static_cast<std::int32_t>(100 * (c + 1) + n);
  // Only odd seasons hold a share, so six seasons give marks at indices 1, 3 and 5, and four
  // seasons give marks at 1 and 3.
  r.pr[kNtt] = n % 2 == 1 ? 12 : 0;
  r.lines = std::move(lines);
  return r;
}

// Copies the points into a vector so they can be indexed by std::size_t and compared whole with
// QCOMPARE.
std::vector<QPointF> pointsOf(const QXYSeries& series) {
  const QList<QPointF> points = series.points();
  return {points.begin(), points.end()};
}

// A company's line and its held marks share one name, as do other lines and their marks, so
// `marks` picks the scatter series or the non-scatter one. qFatal ends the run, so no return
// follows it.
QXYSeries& named(const QChart& chart, const QString& name, bool marks = false) {
  for (QAbstractSeries* series : chart.series())
    if (series->name() == name && (qobject_cast<QScatterSeries*>(series) != nullptr) == marks)
      return *qobject_cast<QXYSeries*>(series);
  qFatal("no series %s", qPrintable(name));
}

// Names in the chart's series order, scatter series included, which is why "Конец года" appears in
// the list.
QStringList namesOf(const QChart& chart) {
  QStringList names;
  for (const QAbstractSeries* series : chart.series()) names << series->name();
  return names;
}

// Seasons are plotted at x = 0, 1, 2…, so the first horizontal axis carries their labels as
// categories.
QCategoryAxis& seasonAxis(const QChart& chart) {
  return *qobject_cast<QCategoryAxis*>(chart.axes(Qt::Horizontal).front());
}

// A started game whose history holds `count` seasons, and its history window
// on the screen.
struct Shown {
  // Declared before `game` and `window` because `window`'s initializer, opened(), reads it;
  // members are built in declaration order, so reordering them would feed an uninitialized count.
  int count_;
  // The body runs after `window` is opened. It shows the window, finds its Qt view, and waits
  // until the view is exposed; `exposed` stays false if no view was found, and each test checks it
  // before using `view`.
  explicit Shown(int count) : count_(count) {
    game.platform.showModeless(window);
    view = qobject_cast<IstoriaView*>(game.platform.view(window));
    exposed = view != nullptr && QTest::qWaitForWindowExposed(view->window());
    settle();
  }

  // Two lines in even seasons, none in odd ones.
  static std::vector<std::string> lines(int n) {
    // Odd seasons get no lines, so the log shows them as "без происшествий".
    if (n % 2 == 1) return {};
    return {"Доход " + std::to_string(n), "Расход " + std::to_string(n)};
  }

  // Opened once the seasons are played, as the player does.
  istoria& opened() {
    // Feeds every season straight to the chronicle before opening, so the window builds its charts
    // from a full history; aNewSeasonJoinsEveryChart then adds one through the program after
    // opening.
    for (int n = 0; n < count_; ++n) game.program.chronicle().seasonEnded(season(n, lines(n)));
    return game.program.open<istoria>();
  }

  QChart& chart(IstoriaView::Page page) const { return *view->chart(page); }

  Game game{choose("Option1")};
  // Initialized after `game`, which opened() needs to have been built.
  istoria& window = opened();
  IstoriaView* view = nullptr;
  bool exposed = false;
};

}  // namespace

// Hides any tip a hover test left up, so the next test starts with no tooltip text.
void IstoriaTest::cleanup() {
  QToolTip::hideText();
  settle();
}

void IstoriaTest::pagesHoldTheRecordedSeasons() {
  // Six seasons: Весна 1999 through Лето 2000.
  Shown shown(6);
  QVERIFY(shown.exposed);
  IstoriaView& view = *shown.view;
  const History& history = shown.game.program.chronicle().history();
  QCOMPARE(view.tabs().count(), 4);
  QCOMPARE(view.tabs().tabText(IstoriaView::kWorth), QStringLiteral("Состояние"));
  QCOMPARE(view.tabs().tabText(IstoriaView::kExchange), QStringLiteral("Биржа"));
  QCOMPARE(view.tabs().tabText(IstoriaView::kLog), QStringLiteral("Журнал"));
  QVERIFY(view.minimumSizeHint().width() <= 1024 && view.minimumSizeHint().height() <= 730);
  QCOMPARE(view.openingSize(), QSize(900, 600));

  // The fortune: one line per figure, a point per season holding its figure.
  const QChart& worth = shown.chart(IstoriaView::kWorth);
  QCOMPARE(namesOf(worth), QStringList({"Состояние", "Наличные", "В банке", "Кредит",
                                        "Чистая стоимость", "Конец года"}));
  // Pairs a series name with the record field it plots; point i must be (i, that field of
  // history[i]).
  struct Line {
    const char* name;
    std::int32_t SeasonRecord::*field;
  };
  for (const Line& line :
       {Line{"Состояние", &SeasonRecord::all}, Line{"Наличные", &SeasonRecord::nalichnie},
        Line{"В банке", &SeasonRecord::bank}, Line{"Кредит", &SeasonRecord::kredit}}) {
    const std::vector<QPointF> points = pointsOf(named(worth, QString::fromUtf8(line.name)));
    QCOMPARE(points.size(), history.size());
    for (std::size_t i = 0; i < points.size(); ++i)
      QCOMPARE(points[i], QPointF(static_cast<double>(i), history[i].*(line.field)));
  }
  // Season 1: 1234567 + 1000 · 1.
  QCOMPARE(named(worth, QStringLiteral("Наличные")).at(1).y(), 1235567.0);
  // The net worth of Лето 1999: the worth, 12 % of NTT at its buy-back price
  // of 1, less the loan.
  QCOMPARE(named(worth, QStringLiteral("Чистая стоимость")).at(1).y(), 2080015.0);
  // The last season's label stands whole beside the plot, at the window's
  // opening size and at its smallest.
  for (const QSize size : {QSize(900, 600), shown.view->window()->minimumSizeHint()}) {
    // Each resize is followed by settle() so the chart lays out again before its plot area is
    // measured.
    shown.view->window()->resize(size);
    settle();
    QCategoryAxis& axis = seasonAxis(worth);
    const QString last = axis.categoriesLabels().constLast();
    QCOMPARE(last, QStringLiteral("Лето 2000"));
    // The last category label is centred on the plot's right edge, so half its width must still
    // fit inside the chart.
    const qreal half = QFontMetrics(axis.labelsFont()).horizontalAdvance(last) / 2.0;
    QVERIFY2(worth.plotArea().right() + half <= worth.size().width(),
             qPrintable(QStringLiteral("%1 + %2 > %3")
                            .arg(worth.plotArea().right())
                            .arg(half)
                            .arg(worth.size().width())));
  }
  // Зима 1999 closed the year.
  QCOMPARE(pointsOf(named(worth, QStringLiteral("Конец года"), true)),
           std::vector<QPointF>{QPointF(3, 2300000)});

  // The exchange: a line per company, and marks where the player held it.
  const QChart& exchange = shown.chart(IstoriaView::kExchange);
  for (std::size_t c = 0; c < kCompanyCount; ++c) {
    const QString name = QString::fromUtf8(kCompanies[c].caption.data());
    const std::vector<QPointF> line = pointsOf(named(exchange, name));
    QCOMPARE(line.size(), history.size());
    for (std::size_t i = 0; i < line.size(); ++i)
      QCOMPARE(line[i].y(), static_cast<double>(history[i].stoimost[c]));
    const std::vector<QPointF> held = pointsOf(named(exchange, name, true));
    // NTT's price in season n is 700 + n, and the marks sit only on the odd seasons it was held.
    if (c == kNtt)
      QCOMPARE(held, (std::vector<QPointF>{QPointF(1, 701), QPointF(3, 703), QPointF(5, 705)}));
    else
      QVERIFY(held.empty());
    // A mark series must take its line's colour so the two read as one company.
    QCOMPARE(named(exchange, name, true).color(),
             qobject_cast<QXYSeries*>(&named(exchange, name))->color());
  }
  // Season 2 of NTT: 700 + 2.
  QCOMPARE(named(exchange, QStringLiteral("NTT")).at(2).y(), 702.0);
  // Only the lines are in the legend; their marks go with them.
  int shownMarkers = 0;
  // Every series adds a legend marker; only one visible marker per company shows that the mark
  // series' markers are hidden.
  for (const QLegendMarker* marker : exchange.legend()->markers())
    shownMarkers += marker->isVisible() ? 1 : 0;
  QCOMPARE(shownMarkers, static_cast<int>(kCompanyCount));

  // The log: newest season first, a quiet season said so.
  auto& log = *qobject_cast<QListWidget*>(view.widget(shown.window.lstzurnal));
  QCOMPARE(log.objectName(), QStringLiteral("lstzurnal"));
  QVERIFY(view.tabs().widget(IstoriaView::kLog)->isAncestorOf(&log));
  QStringList items;
  for (int i = 0; i < log.count(); ++i) items << log.item(i)->text();
  // Newest season first. An even season lists its two lines in order, and an odd one is a single
  // quiet line.
  QCOMPARE(
      items,
      QStringList({"Лето 2000: без происшествий", "Весна 2000: Доход 4", "Весна 2000: Расход 4",
                   "Зима 1999: без происшествий", "Осень 1999: Доход 2", "Осень 1999: Расход 2",
                   "Лето 1999: без происшествий", "Весна 1999: Доход 0", "Весна 1999: Расход 0"}));
  // The close button closes.
  view.widget(shown.window.cmdexit)->setFocus();
  qobject_cast<QPushButton*>(view.widget(shown.window.cmdexit))->click();
  // The close may only schedule deletion, so settle() lets it finish before the lookup returns
  // null.
  settle();
  QCOMPARE(shown.game.program.window(istoria::kName), nullptr);
}

void IstoriaTest::aNewSeasonJoinsEveryChart() {
  Shown shown(3);
  QVERIFY(shown.exposed);
  // Season 3 is Зима 1999, the fourth point on every line and the first year end.
  shown.game.program.seasonEnded(season(3));
  settle();
  const QChart& worth = shown.chart(IstoriaView::kWorth);
  const QChart& exchange = shown.chart(IstoriaView::kExchange);
  for (const QChart* chart : {&worth, &exchange})
    for (QAbstractSeries* series : chart->series())
      if (qobject_cast<QScatterSeries*>(series) == nullptr)
        QCOMPARE(qobject_cast<QXYSeries*>(series)->count(), 4);
  // 20000 − 3 · 3.
  QCOMPARE(named(worth, QStringLiteral("Кредит")).at(3).y(), 19991.0);
  QCOMPARE(pointsOf(named(worth, QStringLiteral("Конец года"), true)),
           std::vector<QPointF>{QPointF(3, 2300000)});
  // Seasons 1 and 3 are odd, so NTT has two marks.
  QCOMPARE(named(exchange, QStringLiteral("NTT"), true).count(), 2);
  QCOMPARE(seasonAxis(worth).max(), 3.0);
  QCOMPARE(seasonAxis(worth).categoriesLabels().back(), QStringLiteral("Зима 1999"));
  const auto& log = *qobject_cast<QListWidget*>(shown.view->widget(shown.window.lstzurnal));
  QCOMPARE(log.item(0)->text(), QStringLiteral("Зима 1999: без происшествий"));
  // Seasons 0–3 give 2 + 1 + 2 + 1 log lines.
  QCOMPARE(log.count(), 6);
}

void IstoriaTest::legendMarkerSwitchesItsLine() {
  Shown shown(4);
  QVERIFY(shown.exposed);
  const QChart& exchange = shown.chart(IstoriaView::kExchange);
  QXYSeries& ntt = named(exchange, QStringLiteral("NTT"));
  QXYSeries& held = named(exchange, QStringLiteral("NTT"), true);
  QXYSeries& ibm = named(exchange, QStringLiteral("IBM"));
  QLegendMarker* marker = exchange.legend()->markers(&ntt).front();
  const QColor bright = marker->labelBrush().color();
  // Emitting the signal stands in for a mouse click on the marker.
  emit marker->clicked();
  QVERIFY(!ntt.isVisible());
  QVERIFY(!held.isVisible());
  QVERIFY(ibm.isVisible());
  QVERIFY(marker->isVisible());
  // The marker stays in the legend, but its label is drawn fainter while its line is hidden.
  QVERIFY(marker->labelBrush().color().alphaF() < bright.alphaF());
  emit marker->clicked();
  QVERIFY(ntt.isVisible());
  QVERIFY(held.isVisible());
  QCOMPARE(marker->labelBrush().color().alphaF(), bright.alphaF());
}

void IstoriaTest::hoverNamesTheSeasonAndTheFigure() {
  Shown shown(6);
  QVERIFY(shown.exposed);
  const QChart& worth = shown.chart(IstoriaView::kWorth);
  const QChart& exchange = shown.chart(IstoriaView::kExchange);
  // U+00A0, a no-break space, is the separator expected between digit groups.
  const QChar thin(0x00A0);
  struct Case {
    QXYSeries* series;
    QPointF at;  // a point on the line between seasons is read at the nearest
    QString text;
  };
  // 1.3 is nearest season 1 and 4.6 is nearest season 5, so their texts name Лето 1999 and Лето
  // 2000. The year-end mark reports the "Состояние" figure, and NTT's held mark reports the share
  // held, 12 %.
  const std::vector<Case> cases{
      {&named(worth, QStringLiteral("Наличные")), QPointF(1.3, 0),
       QStringLiteral("Лето 1999: Наличные 1") + thin + "235" + thin + "567"},
      {&named(worth, QStringLiteral("В банке")), QPointF(4.6, 0),
       QStringLiteral("Лето 2000: В банке 50") + thin + "035"},
      {&named(worth, QStringLiteral("Конец года"), true), QPointF(3, 2300000),
       QStringLiteral("Зима 1999: Состояние 2") + thin + "300" + thin + "000"},
      {&named(exchange, QStringLiteral("NTT")), QPointF(2, 702),
       QStringLiteral("Осень 1999: NTT 702")},
      {&named(exchange, QStringLiteral("NTT"), true), QPointF(3, 703),
       QStringLiteral("Зима 1999: NTT 12 %")},
  };
  for (const Case& c : cases) {
    emit c.series->hovered(c.at, true);
    QCOMPARE(QToolTip::text(), c.text);
    // Ends each hover before the next case.
    emit c.series->hovered(c.at, false);
  }
}

void IstoriaTest::seasonLabelsStayReadable() {
  // A long game: a label for every so many years' spring.
  Shown shown(428);
  QVERIFY(shown.exposed);
  QChart& worth = shown.chart(IstoriaView::kWorth);
  QCategoryAxis& axis = seasonAxis(worth);
  QCOMPARE(axis.min(), 0.0);
  QCOMPARE(axis.max(), 427.0);
  QStringList labels = axis.categoriesLabels();
  QVERIFY(labels.size() >= 6 && labels.size() <= 12);
  QCOMPARE(labels.front(), QStringLiteral("Весна 1999"));
  for (const QString& label : labels)
    QVERIFY2(label.startsWith(QStringLiteral("Весна ")), qPrintable(label));

  // Zoomed in to a few seasons, each of them has its label.
  const QRectF area = worth.plotArea();
  // A band 2 % wide at the plot's middle spans about 8.5 of the 427 seasons, few enough for every
  // season to get a label.
  worth.zoomIn(
      QRectF(area.left() + area.width() * 0.5, area.top(), area.width() * 0.02, area.height()));
  settle();
  // Zoomed bounds fall between seasons, so only whole indices inside them carry labels.
  const auto from = static_cast<int>(std::ceil(axis.min()));
  const auto to = static_cast<int>(std::floor(axis.max()));
  QVERIFY(to - from < 12 && to > from);
  labels = axis.categoriesLabels();
  QCOMPARE(labels.size(), to - from + 1);
  // season(from) yields the year and season of index `from`, matching the first label's text.
  QCOMPARE(labels.front(), qs(seasonLabel(season(from).god, season(from).sezon)));

  // And back to the whole game.
  shown.view->resetZoom();
  QCOMPARE(axis.max(), 427.0);
  QCOMPARE(axis.categoriesLabels().front(), QStringLiteral("Весна 1999"));
}

void IstoriaTest::emptyHistorySaysSo() {
  Shown shown(0);
  QVERIFY(shown.exposed);
  // The chart of nothing is not shown; a sentence stands in its place.
  const auto saying = [&shown](IstoriaView::Page page) {
    shown.view->tabs().setCurrentIndex(page);
    settle();
    const QChartView* drawn = shown.view->tabs().widget(page)->findChild<QChartView*>();
    for (const QLabel* label : shown.view->tabs().widget(page)->findChildren<QLabel*>())
      if (label->isVisible() &&
          label->text() == QStringLiteral("Сезонов этой игры ещё нет в истории"))
        return drawn == nullptr || !drawn->isVisible();
    return false;
  };
  for (IstoriaView::Page page : {IstoriaView::kWorth, IstoriaView::kExchange}) {
    const QChart& chart = shown.chart(page);
    for (const QAbstractSeries* series : chart.series())
      QCOMPARE(qobject_cast<const QXYSeries*>(series)->count(), 0);
    QVERIFY(saying(page));
  }
  QCOMPARE(qobject_cast<QListWidget*>(shown.view->widget(shown.window.lstzurnal))->count(), 0);
  // The first season shows.
  shown.game.program.seasonEnded(season(0));
  settle();
  QCOMPARE(named(shown.chart(IstoriaView::kWorth), QStringLiteral("Состояние")).count(), 1);
  QCOMPARE(seasonAxis(shown.chart(IstoriaView::kWorth)).categoriesLabels(),
           QStringList{"Весна 1999"});
  QVERIFY(!saying(IstoriaView::kWorth));
}

}  // namespace torgov::testing
