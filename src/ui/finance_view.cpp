// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finance_view.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>

#include "ui/look.h"
#include "ui/widget_factory.h"
#include "windows/finansy.h"

namespace torgov::ui {

namespace {

// A loss reads red, as in the panel's warnings.
const QColor kLoss(0xc6, 0x28, 0x28);

}  // namespace

FinanceModel::FinanceModel(const FinanceTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

// The model holds no copy of the table, only a reference, so the empty reset is all it takes to
// make attached views fetch every cell and header afresh.
void FinanceModel::reload() {
  beginResetModel();
  endResetModel();
}

// The total sits one past the last account: with 5 accounts, rows 0 to 4 are accounts and row 5 is
// the total.
int FinanceModel::totalRow() const {
  return static_cast<int>(table_.rows().size());
}

// Expects a row from 0 to totalRow() and a column within the years, and checks neither; callers in
// this file check them first.
qint64 FinanceModel::amount(int row, int column) const {
  const FinanceYear& year = table_.years()[static_cast<std::size_t>(column)];
  if (row == totalRow()) return year.itogo();
  return year.amounts[torgov::index(table_.rows()[static_cast<std::size_t>(row)])];
}

int FinanceModel::rowCount(const QModelIndex& parent) const {
  // One more row than there are accounts, for the total; the table is flat, so a valid parent has
  // no children.
  return parent.isValid() ? 0 : totalRow() + 1;
}

int FinanceModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.years().size());
}

QVariant FinanceModel::data(const QModelIndex& index, int role) const {
  // `>` rather than `>=` because the total's row is a valid row.
  if (!index.isValid() || index.row() > totalRow() || index.column() >= columnCount()) return {};
  const qint64 value = amount(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole:
      // Shown with digit groups; EditRole gives the raw number for anyone reading the value.
      return groupedFigure(QString::number(value));
    case Qt::EditRole:
      return value;
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      // Only negative amounts get a colour; zero and gains keep the view's default.
      if (value < 0) return QBrush(kLoss);
      return {};
    case Qt::FontRole: {
      QFont font = digitFont();
      // The digit font for every cell, bold only on the total's row.
      font.setBold(index.row() == totalRow());
      return font;
    }
    default:
      return {};
  }
}

QVariant FinanceModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole)
      return qt(yearCaption(table_.years()[static_cast<std::size_t>(section)]));
    return {};
  }
  // Vertical headers cover the accounts plus the total, so the bound is again `>` totalRow().
  if (section < 0 || section > totalRow()) return {};
  if (role == Qt::DisplayRole) {
    if (section == totalRow()) return qt(FinanceTable::kTotalCaption);
    return qt(kAccounts[torgov::index(table_.rows()[static_cast<std::size_t>(section)])].caption);
  }
  if (role == Qt::FontRole && section == totalRow()) {
    QFont font = captionFont();
    font.setBold(true);
    return font;
  }
  // Every row caption is left-aligned, including the total's.
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

FinanceView::FinanceView(const FinanceTable& table, QWidget* parent)
    : QTableView(parent), model_(new FinanceModel(table, this)) {
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setWordWrap(false);
  setAlternatingRowColors(true);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // A year's column is as wide as its largest figure; every year is
  // reached by the scroll bar when they do not all fit.
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Room for a million and its sign, so the years line up as one table.
  horizontalHeader()->setMinimumSectionSize(
      QFontMetrics(digitFont()).horizontalAdvance(QStringLiteral("-00 000 000")) + 16);
  // Without this the last year would widen to fill the view and stand out from the others.
  horizontalHeader()->setStretchLastSection(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void FinanceView::reload() {
  // Call after the finance table has changed.
  model_->reload();
}

}  // namespace torgov::ui
