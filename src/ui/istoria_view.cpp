// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/istoria_view.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <string>

#include "season/history.h"
#include "ui/finance_view.h"
#include "ui/widget_factory.h"
#include "windows/istoria.h"
#include "windows/program.h"

namespace torgov::ui {

namespace {

// More season labels than this under a chart run into each other.
constexpr int kMostLabels = 12;

// The colour of each of the player's figures, in the legend's order.
constexpr auto kFigureColors =
    std::to_array<QRgb>({0x1f4e9c, 0x2ca02c, 0xe08a0b, 0xc62828, 0x6a3d9a});
static_assert(kFigureColors.size() == kHistoryFigures.size(), "one colour per figure");

// Colours told apart at a glance, one per company.
constexpr auto kCompanyColors =
    std::to_array<QRgb>({0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd, 0x8c564b, 0xe377c2,
                         0x555555, 0xa8a810, 0x17becf});
static_assert(kCompanyColors.size() == kCompanyCount, "one colour per company");

// The room a label standing on the last season needs to the right of the
// chart: half of the widest season's name.
int lastLabelRoom(const QFont& font) {
  return QFontMetrics(font).horizontalAdvance(qt(seasonLabel(32767, 2))) / 2 + 4;
}

// A chart view zoomed by a frame drawn with the mouse or by the wheel; the
// right button shows the whole history again.
class ZoomingView : public QChartView {
 public:
  ZoomingView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setRubberBand(QChartView::RectangleRubberBand);
    setRenderHint(QPainter::Antialiasing);
  }

 protected:
  void wheelEvent(QWheelEvent* event) override {
    const int turn = event->angleDelta().y();
    if (turn == 0) return QChartView::wheelEvent(event);
    // The point under the mouse stays where it is.
    const QRectF area = chart()->plotArea();
    const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    const double factor = turn > 0 ? 0.8 : 1.25;
    chart()->zoomIn(QRectF(at.x() - (at.x() - area.left()) * factor,
                           at.y() - (at.y() - area.top()) * factor, area.width() * factor,
                           area.height() * factor));
    event->accept();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::RightButton) {
      chart()->zoomReset();
      event->accept();
      return;
    }
    QChartView::mouseReleaseEvent(event);
  }
};

// A legend whose markers switch their lines on and off; a switched-off
// line's marker stays, dimmed. `partner` goes with the line it belongs to.
void makeSwitchable(QChart& chart,
                    const std::function<QAbstractSeries*(QAbstractSeries*)>& partner) {
  for (QLegendMarker* marker : chart.legend()->markers()) {
    QObject::connect(marker, &QLegendMarker::clicked, marker, [marker, partner] {
      QAbstractSeries* series = marker->series();
      const bool visible = !series->isVisible();
      series->setVisible(visible);
      if (QAbstractSeries* other = partner(series)) other->setVisible(visible);
      // Hiding a line hides its marker too; the marker must stay to bring it back.
      marker->setVisible(true);
      const qreal alpha = visible ? 1.0 : 0.35;
      QBrush label = marker->labelBrush();
      QColor color = label.color();
      color.setAlphaF(alpha);
      label.setColor(color);
      marker->setLabelBrush(label);
      QBrush brush = marker->brush();
      color = brush.color();
      color.setAlphaF(alpha);
      brush.setColor(color);
      marker->setBrush(brush);
      QPen pen = marker->pen();
      color = pen.color();
      color.setAlphaF(alpha);
      pen.setColor(color);
      marker->setPen(pen);
    });
  }
}

QChart* newChart() {
  auto* chart = new QChart;
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  // Money on the axis in groups of three digits, as a Russian reader writes it.
  chart->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
  chart->setLocalizeNumbers(true);
  return chart;
}

QLineSeries* addLine(QChart& chart, const QString& name, const QColor& color, qreal width) {
  auto* line = new QLineSeries(&chart);
  line->setName(name);
  chart.addSeries(line);
  QPen pen(color);
  pen.setWidthF(width);
  line->setPen(pen);
  return line;
}

// A round mark with a darker rim, as the chart's own marks look.
QImage markImage(const QColor& color, qreal size) {
  const auto side = static_cast<int>(std::ceil(size));
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color.darker(140), 1.0));
  painter.setBrush(color);
  painter.drawEllipse(QRectF(0.5, 0.5, side - 1.0, side - 1.0));
  return image;
}

QScatterSeries* addMarks(QChart& chart, const QString& name, const QColor& color, qreal size) {
  auto* marks = new QScatterSeries(&chart);
  marks->setName(name);
  chart.addSeries(marks);
  marks->setMarkerSize(size);
  marks->setColor(color);
  marks->setBorderColor(color.darker(140));
  // A long game has thousands of marks. Each is painted from one round
  // picture; the square the chart keeps under it for the mouse is measured
  // at once, where a round one has its outline traced every time.
  marks->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  marks->setLightMarker(markImage(color, size));
  return marks;
}

}  // namespace

IstoriaView::IstoriaView(istoria& window, QWidget* parent)
    : WindowView(window, parent), window_(window) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  tabs_ = new QTabWidget(this);
  tabs_->addTab(new QWidget, QStringLiteral("Состояние"));
  tabs_->addTab(new QWidget, QStringLiteral("Биржа"));
  auto* log = new QWidget;
  auto* logColumn = new QVBoxLayout(log);
  logColumn->addWidget(&as<QListWidget>(window.lstzurnal));
  tabs_->addTab(log, QStringLiteral("Журнал"));
  finance_ = new FinanceView(window.finansy);
  tabs_->addTab(finance_, QStringLiteral("Финансы"));
  column->addWidget(tabs_, 1);

  auto* row = new QHBoxLayout;
  auto* reset = new QPushButton(QStringLiteral("Сбросить масштаб"), this);
  reset->setToolTip(
      QStringLiteral("Увеличить: рамка левой кнопкой мыши или колесо; весь график: правая кнопка"));
  connect(reset, &QPushButton::clicked, this, &IstoriaView::resetZoom);
  // Only the charts zoom; on the journal and the finance table the button
  // is gone, its place kept so "Закрыть" does not move.
  QSizePolicy keepPlace = reset->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  reset->setSizePolicy(keepPlace);
  connect(tabs_, &QTabWidget::currentChanged, reset,
          [reset](int page) { reset->setVisible(page == kWorth || page == kExchange); });
  row->addWidget(reset);
  row->addStretch(1);
  auto& close = as<QPushButton>(window.cmdexit);
  close.setMinimumWidth(110);
  row->addWidget(&close);
  column->addLayout(row);

  // The log follows the history by its binder; the charts by this.
  window.onRefresh = [view = QPointer<IstoriaView>(this)] {
    if (view) view->finance_->reload();
    if (view && view->isVisible()) view->follow();
  };
}

QChart* IstoriaView::chart(Page page) const {
  switch (page) {
    case kWorth:
      return worth_;
    case kExchange:
      return exchange_;
    case kLog:
    case kFinance:
      break;
  }
  return nullptr;
}

void IstoriaView::resetZoom() {
  for (QChart* chart : {worth_, exchange_})
    if (chart != nullptr) chart->zoomReset();
}

void IstoriaView::showEvent(QShowEvent* event) {
  WindowView::showEvent(event);
  if (worth_ == nullptr) buildCharts();
  follow();
}

IstoriaView::Axes IstoriaView::addAxes(QChart& chart) {
  Axes axes;
  axes.seasons = new QCategoryAxis(&chart);
  axes.seasons->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axes.seasons->setGridLineVisible(true);
  axes.money = new QValueAxis(&chart);
  axes.money->setLabelFormat(QStringLiteral("%.0f"));
  // The label of the last season stands half beyond the plot's edge.
  chart.setMargins(QMargins(4, 4, lastLabelRoom(axes.seasons->labelsFont()), 4));
  chart.addAxis(axes.seasons, Qt::AlignBottom);
  chart.addAxis(axes.money, Qt::AlignLeft);
  for (QAbstractSeries* series : chart.series()) {
    series->attachAxis(axes.seasons);
    series->attachAxis(axes.money);
  }
  // A zoom shows the seasons it reaches, as many as can be read.
  connect(axes.seasons, &QCategoryAxis::rangeChanged, this,
          [this, axis = axes.seasons](qreal from, qreal to) { labelSeasons(*axis, from, to); });
  return axes;
}

void IstoriaView::buildCharts() {
  worth_ = newChart();
  for (std::size_t i = 0; i < kHistoryFigures.size(); ++i) {
    figures_[i] = addLine(*worth_, qt(kHistoryFigures[i].name), QColor(kFigureColors[i]), 2.0);
    explain(*figures_[i], &IstoriaView::figureAt);
  }
  yearEnds_ = addMarks(*worth_, qt(kYearEnds), QColor(kFigureColors[0]), 9.0);
  explain(*yearEnds_, &IstoriaView::figureAt);
  worthAxes_ = addAxes(*worth_);
  makeSwitchable(*worth_, [](QAbstractSeries*) -> QAbstractSeries* { return nullptr; });

  exchange_ = newChart();
  for (std::size_t i = 0; i < kCompanyCount; ++i) {
    // Ten lines that cross each other read better thin; thin they are also
    // drawn by the painter's quickest way.
    companies_[i] = addLine(*exchange_, qt(kCompanies[i].caption), QColor(kCompanyColors[i]), 1.0);
    explain(*companies_[i], &IstoriaView::figureAt);
  }
  for (std::size_t i = 0; i < kCompanyCount; ++i) {
    holdings_[i] = addMarks(*exchange_, companies_[i]->name(), QColor(kCompanyColors[i]), 7.0);
    explain(*holdings_[i], &IstoriaView::shareAt);
  }
  exchangeAxes_ = addAxes(*exchange_);
  // The holdings are told by their line's marker alone.
  for (QScatterSeries* marks : holdings_)
    for (QLegendMarker* marker : exchange_->legend()->markers(marks)) marker->setVisible(false);
  makeSwitchable(*exchange_, [this](QAbstractSeries* series) -> QAbstractSeries* {
    const auto it = std::find(companies_.begin(), companies_.end(), series);
    if (it == companies_.end()) return nullptr;
    return holdings_[static_cast<std::size_t>(it - companies_.begin())];
  });

  std::size_t at = 0;
  for (const auto& [page, chart] : {std::pair{kWorth, worth_}, std::pair{kExchange, exchange_}}) {
    QWidget& holder = *tabs_->widget(page);
    auto* layout = new QVBoxLayout(&holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no season to draw, a sentence says so in place of an empty chart.
    auto* stack = new QStackedWidget(&holder);
    stack->addWidget(new ZoomingView(chart, stack));
    auto* nothing = new QLabel(qt(kNoSeasons), stack);
    nothing->setAlignment(Qt::AlignCenter);
    nothing->setWordWrap(true);
    stack->addWidget(nothing);
    layout->addWidget(stack);
    pages_[at++] = stack;
  }
}

void IstoriaView::follow() {
  if (worth_ == nullptr || binder().window() == nullptr) return;
  if (drawn_ == window_.revision()) return;
  drawn_ = window_.revision();
  const History& history = window_.program().chronicle().history();
  const auto count = static_cast<qsizetype>(history.size());

  labels_.clear();
  labels_.reserve(count);
  sezons_.clear();
  sezons_.reserve(history.size());
  shares_.clear();
  shares_.reserve(history.size());
  std::array<QList<QPointF>, kHistoryFigures.size()> figures;
  QList<QPointF> yearEnds;
  std::array<QList<QPointF>, kCompanyCount> companies;
  std::array<QList<QPointF>, kCompanyCount> held;
  for (QList<QPointF>& points : figures) points.reserve(count);
  for (QList<QPointF>& points : companies) points.reserve(count);
  Span worth;
  Span exchange;
  for (qsizetype i = 0; i < count; ++i) {
    const SeasonRecord& r = history[static_cast<std::size_t>(i)];
    const auto x = static_cast<double>(i);
    labels_.append(qt(seasonLabel(r.god, r.sezon)));
    sezons_.push_back(r.sezon);
    shares_.push_back(r.pr);
    for (std::size_t f = 0; f < kHistoryFigures.size(); ++f) {
      const auto y = static_cast<double>(kHistoryFigures[f].of(r));
      figures[f].append(QPointF(x, y));
      worth.take(y);
    }
    // The turn that closes the winter closes the year.
    if (r.sezon == 4) yearEnds.append(QPointF(x, r.all));
    for (std::size_t c = 0; c < kCompanyCount; ++c) {
      const QPointF point(x, r.stoimost[c]);
      companies[c].append(point);
      exchange.take(point.y());
      if (r.pr[c] > 0) held[c].append(point);
    }
  }

  for (QStackedWidget* page : pages_) page->setCurrentIndex(count == 0 ? 1 : 0);
  // The axes first, so each line is laid out once; and each line gets its
  // points whole, not one by one.
  resetZoom();
  fitAxes(worthAxes_, worth);
  fitAxes(exchangeAxes_, exchange);
  // A single season makes no line: its figures show as points until the
  // second season joins them.
  const bool lonely = count == 1;
  for (std::size_t f = 0; f < kHistoryFigures.size(); ++f) {
    figures_[f]->setPointsVisible(lonely);
    figures_[f]->replace(figures[f]);
  }
  yearEnds_->replace(yearEnds);
  for (std::size_t c = 0; c < kCompanyCount; ++c) {
    companies_[c]->setPointsVisible(lonely);
    companies_[c]->replace(companies[c]);
    holdings_[c]->replace(held[c]);
  }
}

void IstoriaView::fitAxes(const Axes& axes, Span money) {
  if (money.high <= money.low) money.high = money.low + 1.0;
  axes.money->setRange(money.low, money.high);
  axes.money->applyNiceNumbers();
  const double last = std::max(1.0, static_cast<double>(labels_.size() - 1));
  axes.seasons->setRange(0.0, last);
  // The range may not have changed while the seasons under it did.
  labelSeasons(*axes.seasons, 0.0, last);
}

void IstoriaView::labelSeasons(QCategoryAxis& axis, double from, double to) {
  if (labelling_) return;
  labelling_ = true;
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  const auto count = static_cast<qsizetype>(labels_.size());
  const auto first = static_cast<qsizetype>(std::max(0.0, std::ceil(from)));
  const auto last =
      static_cast<qsizetype>(std::min(static_cast<double>(count - 1), std::floor(to)));
  if (first <= last) {
    const qsizetype seasons = last - first + 1;
    if (seasons <= kMostLabels) {
      for (qsizetype i = first; i <= last; ++i) axis.append(labels_[i], static_cast<double>(i));
    } else {
      // Each year's spring, every so many years.
      const qsizetype years = (seasons + 3) / 4;
      const qsizetype step = (years + kMostLabels - 1) / kMostLabels;
      qsizetype spring = 0;
      for (qsizetype i = first; i <= last; ++i) {
        if (sezons_[static_cast<std::size_t>(i)] != 1) continue;
        if (spring++ % step == 0) axis.append(labels_[i], static_cast<double>(i));
      }
    }
  }
  axis.setStartValue(from);
  axis.setRange(from, to);
  labelling_ = false;
}

int IstoriaView::seasonAt(const QXYSeries&, double x) const {
  if (labels_.isEmpty()) return -1;
  const auto last = static_cast<double>(labels_.size() - 1);
  return static_cast<int>(std::lround(std::clamp(x, 0.0, last)));
}

QString IstoriaView::figureAt(const QXYSeries& series, int season) const {
  // The year-end marks tell the worth, under the worth's own name.
  const QXYSeries& line = &series == yearEnds_ ? *figures_[0] : series;
  if (season >= line.count()) return {};
  const auto value = static_cast<qint64>(line.at(season).y());
  return labels_[season] + QStringLiteral(": ") + line.name() + QLatin1Char(' ') +
         groupedFigure(QString::number(value));
}

QString IstoriaView::shareAt(const QXYSeries& series, int season) const {
  const auto it = std::find(holdings_.begin(), holdings_.end(), &series);
  if (it == holdings_.end()) return {};
  const auto company = static_cast<std::size_t>(it - holdings_.begin());
  const std::int32_t percent = shares_[static_cast<std::size_t>(season)][company];
  return labels_[season] + QStringLiteral(": ") + series.name() + QLatin1Char(' ') +
         QString::number(percent) + QStringLiteral(" %");
}

void IstoriaView::explain(QXYSeries& series,
                          QString (IstoriaView::*text)(const QXYSeries&, int) const) {
  connect(&series, &QXYSeries::hovered, this,
          [this, &series, text](const QPointF& point, bool entered) {
            if (!entered) {
              QToolTip::hideText();
              return;
            }
            const int season = seasonAt(series, point.x());
            if (season < 0) return;
            QToolTip::showText(QCursor::pos(), (this->*text)(series, season), this);
          });
}

}  // namespace torgov::ui
