// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid_view.h"

#include <QGridLayout>
#include <QLabel>

#include "core/control.h"
#include "core/window.h"

namespace torgov::ui {

namespace {

// Narrow controls per row; wide ones span all of these columns.
constexpr int kColumns = 2;

// Texts, lists and frames take a whole row; buttons sit two to a row.
bool isWide(const Control& control) {
  switch (control.kind()) {
    case ControlKind::Frame:
    case ControlKind::DirList:
    case ControlKind::FileList:
    case ControlKind::ListBox:
    case ControlKind::TextBox:
    case ControlKind::Label:
    case ControlKind::Image:
      return true;
    default:
      return false;
  }
}

}  // namespace

GridView::GridView(Window& window, QWidget* parent) : WindowView(window, parent) {
  auto* grid = new QGridLayout(this);
  // The row and column cursor the next narrow control lands at.
  int row = 0;
  int column = 0;
  for (Control* control : window.controls()) {
    QWidget* shown = widget(*control);
    // Wrapping keeps long label texts from widening the grid.
    if (auto* label = qobject_cast<QLabel*>(shown)) label->setWordWrap(true);
    if (isWide(*control)) {
      // A wide control never shares a row: after a button at row 0, column 0, a label goes to row
      // 1 and spans both columns.
      if (column != 0) ++row;
      grid->addWidget(shown, row++, 0, 1, kColumns);
      column = 0;
      continue;
    }
    grid->addWidget(shown, row, column);
    if (++column == kColumns) {
      column = 0;
      ++row;
    }
  }
  // The row after the last control takes all spare height, pushing the controls to the top; it is
  // empty whether or not the last row was filled.
  grid->setRowStretch(row + 1, 1);
  setMinimumWidth(420);
}

}  // namespace torgov::ui
