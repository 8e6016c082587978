// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/payvhod_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/pictures.h"
#include "windows/payvhod.h"

namespace torgov::ui {

// Lays the door window out as one column: the doorman's question enlarged to 1.2 times its own
// size and bolded, then the door picture fixed at the size it is drawn at (150 by 200), then a row
// of the three buttons, each at least 120 pixels wide.
PayvhodView::PayvhodView(payvhod& window, QWidget* parent) : WindowView(window, parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 16, 20, 16);
  column->setSpacing(12);
  auto& ask = as<QLabel>(window.Label1);
  QFont large = ask.font();
  large.setPointSizeF(large.pointSizeF() * 1.2);
  large.setBold(true);
  ask.setFont(large);
  ask.setAlignment(Qt::AlignCenter);
  column->addWidget(&ask);
  auto& door = as<PictureLabel>(window.Image1);
  door.setFixedSize(150, 200);
  column->addWidget(&door, 0, Qt::AlignHCenter);

  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  for (Control* button : {&window.cmdpay, &window.cmdohrana, &window.cmdexit}) {
    auto& shown = as<QPushButton>(*button);
    shown.setMinimumWidth(120);
    row->addWidget(&shown);
  }
  // Pay is the default button, so Enter in the dialog presses it, and it is the control handed to
  // focusFirst.
  auto& pay = as<QPushButton>(window.cmdpay);
  pay.setDefault(true);
  focusFirst(pay);
  column->addLayout(row);
}

}  // namespace torgov::ui
