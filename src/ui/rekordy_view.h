// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame: the difficulty filter above, the games in a table with
// a header per column (a click on it orders the table), what the mark of the
// game just ended means, the chosen game's full description, and Закрыть.
#pragma once

#include "ui/window_view.h"

class QListWidget;
class QTableWidget;

namespace torgov {
class rekordy;
}

namespace torgov::ui {

class RekordyView : public WindowView {
  Q_OBJECT

 public:
  explicit RekordyView(rekordy& window, QWidget* parent = nullptr);

  QTableWidget& table() const { return *table_; }

 private:
  // The table drawn again from the games the window shows.
  void fill();
  // The player chose a row of the table: the game's own list chooses it too.
  void chosen();

  rekordy& rekordy_;
  QTableWidget* table_ = nullptr;
  QListWidget* list_ = nullptr;
  bool filling_ = false;
};

}  // namespace torgov::ui
