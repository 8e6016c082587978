// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sloznostigri_view.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "windows/sloznostigri.h"

namespace torgov::ui {

SloznostigriView::SloznostigriView(sloznostigri& window, QWidget* parent)
    : WindowView(window, parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 18, 24, 18);
  column->setSpacing(8);
  for (Control* option : {&window.Option1, &window.Option2, &window.Option3})
    column->addWidget(widget(*option));
  column->addSpacing(10);
  auto& play = as<QPushButton>(window.cmdgo);
  // As the default button, it is the one Enter presses while the window sits in a dialog frame.
  play.setDefault(true);
  play.setMinimumWidth(140);
  // The focus starts on the play button rather than on one of the choices.
  focusFirst(play);
  column->addWidget(&play, 0, Qt::AlignHCenter);
  setMinimumWidth(300);
}

}  // namespace torgov::ui
