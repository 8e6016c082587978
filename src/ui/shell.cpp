// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/window_view.h"

namespace torgov::ui {

namespace {

// Fills the shell with the view edge to edge, and keeps the shell's title equal to the view's
// title from then on.
void hold(QWidget& shell, WindowView& view) {
  auto* layout = new QVBoxLayout(&shell);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(&view);
  shell.setWindowTitle(view.windowTitle());
  QObject::connect(&view, &QWidget::windowTitleChanged, &shell, &QWidget::setWindowTitle);
}

}  // namespace

DialogShell::DialogShell(WindowView& view) : view_(view) {
  hold(*this, view);
  setModal(true);
}

// Escape and the dialog's own cancel land here; the dialog stays open and only the game is asked.
void DialogShell::reject() {
  emit closeRequested();
}

void DialogShell::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

WindowShell::WindowShell(WindowView& view) : view_(view) {
  hold(*this, view);
}

// Ignoring the event keeps the frame on the screen; only the signal reaches the game.
void WindowShell::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

void WindowShell::keyPressEvent(QKeyEvent* event) {
  if (closesOnEscape_ && event->matches(QKeySequence::Cancel)) {
    emit closeRequested();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace torgov::ui
