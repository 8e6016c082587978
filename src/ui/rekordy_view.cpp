// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rekordy_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widget_factory.h"
#include "windows/rekordy.h"

namespace torgov::ui {

namespace {

// Rows the table shows without scrolling: every game it can hold.
constexpr int kRows = static_cast<int>(rekordy::kShown);
// Where a row keeps the place of its game in the game's own list.
constexpr int kPlaceRole = Qt::UserRole;
constexpr int kValueRole = Qt::UserRole + 1;

// A cell ordered by what it holds: a figure by its value, a text by its letters.
class Cell : public QTableWidgetItem {
 public:
  Cell(const QString& text, bool figure, qint64 value) : QTableWidgetItem(text), figure_(figure) {
    setData(kValueRole, value);
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (figure) setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  bool operator<(const QTableWidgetItem& other) const override {
    if (figure_) return data(kValueRole).toLongLong() < other.data(kValueRole).toLongLong();
    return text().localeAwareCompare(other.text()) < 0;
  }

 private:
  bool figure_;
};

}  // namespace

RekordyView::RekordyView(rekordy& window, QWidget* parent)
    : WindowView(window, parent), rekordy_(window) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(8);

  auto* filter = new QHBoxLayout;
  filter->setSpacing(14);
  for (Control* option : window.filters) filter->addWidget(widget(*option));
  filter->addStretch(1);
  column->addLayout(filter);

  // The game's own header and list of lines stay bound, for whoever reads
  // them; the player reads the table drawn from the same games.
  auto* kept = new QWidget(this);
  kept->hide();
  auto* keptColumn = new QVBoxLayout(kept);
  widget(window.lblzagolovok)->setParent(kept);
  list_ = &as<QListWidget>(window.lstrekordy);
  list_->setParent(kept);
  keptColumn->addWidget(widget(window.lblzagolovok));
  keptColumn->addWidget(list_);

  table_ = new QTableWidget(0, static_cast<int>(kRecordColumns.size()), this);
  table_->setAccessibleName(qt(window.caption()));
  QStringList titles;
  for (const RecordColumn& c : kRecordColumns) titles.append(qt(c.title));
  table_->setHorizontalHeaderLabels(titles);
  for (int i = 0; i < titles.size(); ++i)
    if (kRecordColumns[static_cast<std::size_t>(i)].figure)
      table_->horizontalHeaderItem(i)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table_->verticalHeader()->hide();
  // Rows as tight as a list's, so every game the table can hold stands on a
  // small screen without scrolling.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  table_->setAlternatingRowColors(true);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->horizontalHeader()->setSectionsClickable(true);
  table_->setSortingEnabled(true);
  table_->sortByColumn(0, Qt::AscendingOrder);
  column->addWidget(table_, 1);
  focusFirst(*table_);
  connect(table_, &QTableWidget::itemSelectionChanged, this, &RekordyView::chosen);

  auto& legend = as<QLabel>(window.lblznak);
  column->addWidget(&legend);

  auto& about = as<QLabel>(window.lblopisanie);
  about.setWordWrap(true);
  // Two lines kept for it, so the window does not jump when it fills.
  about.setMinimumHeight(2 * about.fontMetrics().lineSpacing());
  about.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  column->addWidget(&about);

  auto& close = as<QPushButton>(window.cmdexit);
  close.setMinimumWidth(120);
  column->addWidget(&close, 0, Qt::AlignRight);

  window.onRefresh = [view = QPointer<RekordyView>(this)] {
    if (view) view->fill();
  };
  fill();
}

void RekordyView::fill() {
  filling_ = true;
  const std::vector<GameRecord>& games = rekordy_.shown();
  table_->setSortingEnabled(false);
  table_->clearContents();
  table_->setRowCount(static_cast<int>(games.size()));
  for (std::size_t i = 0; i < games.size(); ++i) {
    const auto row = static_cast<int>(i);
    const auto cells = recordCells(i + 1, games[i], row == rekordy_.justEnded());
    for (std::size_t c = 0; c < cells.size(); ++c) {
      auto* cell = new Cell(qt(cells[c].text), kRecordColumns[c].figure, cells[c].value);
      cell->setData(kPlaceRole, row);
      table_->setItem(row, static_cast<int>(c), cell);
    }
  }
  table_->clearSpans();
  if (games.empty()) {
    // No game yet: the table says so across its width.
    table_->setRowCount(1);
    auto* none = new Cell(qt(kNoRecords), false, 0);
    none->setData(kPlaceRole, -1);
    table_->setItem(0, 0, none);
    table_->setSpan(0, 0, 1, table_->columnCount());
  }
  table_->setSortingEnabled(true);
  table_->resizeColumnsToContents();
  if (games.empty()) table_->setColumnWidth(0, table_->horizontalHeader()->sectionSizeHint(0));
  // Every game the table can hold, without scrolling, and no wider than
  // its columns.
  const int rowHeight = table_->verticalHeader()->defaultSectionSize();
  table_->setMinimumHeight(kRows * rowHeight + table_->horizontalHeader()->sizeHint().height() +
                           2 * table_->frameWidth() + 2);
  int width = 2 * table_->frameWidth() + 24;
  for (int c = 0; c < table_->columnCount(); ++c) width += table_->columnWidth(c);
  table_->setMinimumWidth(std::max(table_->minimumWidth(), width));
  // The game chosen in the game's list is chosen in the table.
  const int chosenPlace = list_->currentRow();
  table_->clearSelection();
  for (int r = 0; r < table_->rowCount(); ++r)
    if (table_->item(r, 0)->data(kPlaceRole).toInt() == chosenPlace) table_->selectRow(r);
  filling_ = false;
}

void RekordyView::chosen() {
  if (filling_) return;
  const QList<QTableWidgetItem*> picked = table_->selectedItems();
  if (picked.isEmpty()) return;
  // The game's list takes the choice as a player's pick: the description follows.
  list_->setCurrentRow(picked.first()->data(kPlaceRole).toInt());
}

}  // namespace torgov::ui
