// SPDX-License-Identifier: GPL-3.0-or-later
// The history window: the player's fortune and the exchange over the
// seasons as charts, and the log of every season's summary. The charts are
// drawn when the window first shows and follow the history while it is open.
#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/companies.h"
#include "ui/window_view.h"
#include "windows/istoria.h"

class QCategoryAxis;
class QChart;
class QLineSeries;
class QScatterSeries;
class QStackedWidget;
class QTabWidget;
class QValueAxis;
class QXYSeries;

namespace torgov::ui {

class FinanceView;

class IstoriaView : public WindowView {
  Q_OBJECT

 public:
  explicit IstoriaView(istoria& window, QWidget* parent = nullptr);

  QSize openingSize() const override { return {900, 600}; }

  // The pages in the order of their tabs.
  enum Page { kWorth, kExchange, kLog, kFinance };
  QTabWidget& tabs() const { return *tabs_; }
  // Null until the window has been shown.
  QChart* chart(Page page) const;

  // Back to the whole history on both charts.
  void resetZoom();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // One axis of seasons and one of money under a chart.
  struct Axes {
    QCategoryAxis* seasons = nullptr;
    QValueAxis* money = nullptr;
  };

  // The lowest and highest figure a chart shows; nought always shows.
  struct Span {
    double low = 0.0;
    double high = 0.0;
    void take(double y) {
      low = std::min(low, y);
      high = std::max(high, y);
    }
  };

  void buildCharts();
  // Redraws the charts when the history has changed since they were drawn.
  void follow();
  Axes addAxes(QChart& chart);
  void fitAxes(const Axes& axes, Span money);
  void labelSeasons(QCategoryAxis& axis, double from, double to);
  // Hovering a point of `series` names its season and figure.
  void explain(QXYSeries& series, QString (IstoriaView::*text)(const QXYSeries&, int) const);
  QString figureAt(const QXYSeries& series, int season) const;
  QString shareAt(const QXYSeries& series, int season) const;
  int seasonAt(const QXYSeries& series, double x) const;

  istoria& window_;
  QTabWidget* tabs_ = nullptr;
  // The charts' pages: the chart, or the sentence that there is none yet.
  std::array<QStackedWidget*, 2> pages_{};
  FinanceView* finance_ = nullptr;
  QChart* worth_ = nullptr;
  QChart* exchange_ = nullptr;
  Axes worthAxes_;
  Axes exchangeAxes_;
  std::array<QLineSeries*, kHistoryFigures.size()> figures_{};
  QScatterSeries* yearEnds_ = nullptr;
  std::array<QLineSeries*, kCompanyCount> companies_{};
  std::array<QScatterSeries*, kCompanyCount> holdings_{};

  // What the charts show, kept for the hover texts and the season labels.
  QList<QString> labels_;
  std::vector<std::int16_t> sezons_;
  std::vector<std::array<std::int32_t, kCompanyCount>> shares_;
  std::optional<std::uint64_t> drawn_;
  bool labelling_ = false;
};

}  // namespace torgov::ui
