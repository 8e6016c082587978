// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/et_view.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "season/news.h"
#include "windows/et.h"

namespace torgov::ui {

namespace {

// The incident lines run a little longer than the longest news item.
constexpr int kSlack = 60;
// However short the news, the lines are never narrower than this: news 500 wide gives 500 + 60 =
// 560, so 700 stands, while news 680 wide gives 740.
constexpr int kNarrowest = 700;

// Measures every news item in the given font and returns the widest; the UTF-8 text is converted
// with its explicit length, and an empty news list gives 0.
int widestNews(const QFontMetrics& metrics) {
  int widest = 0;
  for (const NewsItem& item : kNews)
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(
                                  item.text.data(), static_cast<qsizetype>(item.text.size()))));
  return widest;
}

}  // namespace

EtView::EtView(et& window, QWidget* parent) : WindowView(window, parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(4);
  int width = kNarrowest;
  for (Control* line : window.t) {
    auto& box = as<QLineEdit>(*line);
    box.setFocusPolicy(Qt::NoFocus);
    // Each box is measured in its own font, and `width` keeps the largest result over all boxes.
    width = std::max(width, widestNews(box.fontMetrics()) + kSlack);
    column->addWidget(&box);
  }
  // A second pass is needed because the common width is known only once every line has been
  // measured; giving all lines the same minimum keeps their edges aligned.
  for (Control* line : window.t) widget(*line)->setMinimumWidth(width);
  column->addSpacing(8);
  auto& ok = as<QPushButton>(window.cmdok);
  ok.setDefault(true);
  ok.setMinimumWidth(110);
  focusFirst(ok);
  column->addWidget(&ok, 0, Qt::AlignHCenter);
}

}  // namespace torgov::ui
