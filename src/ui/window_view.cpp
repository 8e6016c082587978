// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_view.h"

#include <QApplication>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "core/control.h"
#include "ui/widget_factory.h"

namespace torgov::ui {

WindowView::WindowView(Window& window, QWidget* parent)
    : QWidget(parent), binder_(new Binder(window, *this)) {}

void WindowView::setDefaultButtons(std::vector<QPushButton*> buttons) {
  defaults_.assign(buttons.begin(), buttons.end());
}

void WindowView::addShortcut(QPushButton& button, const QKeySequence& keys) {
  // Held down, the key would play season after season.
  auto* shortcut = new QShortcut(keys, this);
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setAutoRepeat(false);
  const QPointer<QPushButton> target(&button);
  connect(shortcut, &QShortcut::activated, this, [this, target] {
    if (!target || !target->isVisible() || !target->isEnabled()) return;
    const Control* control = binder_->control(*target);
    if (control == nullptr || !control->visible()) return;
    // A window under a modal one takes no keys.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != window()) return;
    target->click();
  });
  nameKeys(button, keys.toString(QKeySequence::NativeText));
}

std::vector<QWidget*> WindowView::tabChain() const {
  std::vector<QWidget*> stops;
  for (QWidget* inside : findChildren<QWidget*>()) {
    if (!inside->isVisible() || !inside->isEnabled()) continue;
    if ((inside->focusPolicy() & Qt::TabFocus) == 0 || inside->focusProxy() != nullptr) continue;
    // The parts of a list or a drop-down are reached through it.
    bool part = false;
    for (QWidget* up = inside->parentWidget(); up != nullptr && up != this; up = up->parentWidget())
      if ((up->focusPolicy() & Qt::TabFocus) != 0) part = true;
    if (!part) stops.push_back(inside);
  }
  return inReadingOrder(std::move(stops), *this);
}

bool WindowView::focusNextPrevChild(bool next) {
  const std::vector<QWidget*> chain = tabChain();
  if (chain.empty()) return QWidget::focusNextPrevChild(next);
  // The keyboard may be in a part of a stop, such as a list's viewport.
  QWidget* at = QApplication::focusWidget();
  auto it = chain.end();
  for (; at != nullptr && at != this && it == chain.end(); at = at->parentWidget())
    it = std::find(chain.begin(), chain.end(), at);
  const auto size = static_cast<std::ptrdiff_t>(chain.size());
  std::ptrdiff_t to = 0;
  if (it == chain.end()) {
    to = next ? 0 : size - 1;
  } else {
    to = ((it - chain.begin()) + (next ? 1 : -1) + size) % size;
  }
  chain[static_cast<std::size_t>(to)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void WindowView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Made the dialog's default only now that the view is inside its dialog:
  // a button given focus and then left gives the role back to this one.
  for (const QPointer<QPushButton>& button : defaults_) {
    if (!button) continue;
    const Control* control = binder_->control(*button);
    if (control == nullptr || !control->visible()) continue;
    button->setDefault(false);
    button->setDefault(true);
    break;
  }
  if (first_) first_->setFocus();
  first_ = nullptr;
}

}  // namespace torgov::ui
