// SPDX-License-Identifier: GPL-3.0-or-later
// The history's finance page on the screen: Qt's table view over a model of
// the finance table, one row per account and a total, one column per year.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

namespace torgov {
class FinanceTable;
}

namespace torgov::ui {

class FinanceModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit FinanceModel(const FinanceTable& table, QObject* parent = nullptr);

  // The table changed: every row and column afresh.
  void reload();

  // The total's row, below the accounts.
  int totalRow() const;
  // The amount of a cell, as booked.
  qint64 amount(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const FinanceTable& table_;
};

class FinanceView : public QTableView {
  Q_OBJECT

 public:
  explicit FinanceView(const FinanceTable& table, QWidget* parent = nullptr);

  FinanceModel& financeModel() const { return *model_; }
  void reload();

 private:
  FinanceModel* model_;
};

}  // namespace torgov::ui
