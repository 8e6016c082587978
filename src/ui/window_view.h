// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every view: a widget that holds the widgets of one game window
// (made and bound by its Binder) and arranges them. A view class only
// arranges; it never holds a text or a rule of the game.
#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "ui/binder.h"

class QPushButton;

namespace torgov {
class Control;
class Window;
}  // namespace torgov

namespace torgov::ui {

class WindowView : public QWidget {
  Q_OBJECT

 public:
  explicit WindowView(Window& window, QWidget* parent = nullptr);

  Binder& binder() const { return *binder_; }
  QWidget* widget(const Control& control) const { return binder_->widget(control); }
  template <class W>
  W& as(const Control& control) const {
    return *qobject_cast<W*>(binder_->widget(control));
  }

  // The size the window opens at.
  virtual QSize openingSize() const { return sizeHint(); }

  // The buttons Enter presses when no other button has the keyboard; of
  // several, the first one shown when the window shows.
  void setDefaultButtons(std::vector<QPushButton*> buttons);
  // `keys` press `button` as a click does, while it is shown and no other
  // window is modal over this one; its tool tip names them.
  void addShortcut(QPushButton& button, const QKeySequence& keys);

  // The widgets Tab moves through, in the order it does: the ones shown that
  // take the keyboard by Tab, as they are read on the screen.
  std::vector<QWidget*> tabChain() const;

 protected:
  // The widget that has the keyboard when the window first shows.
  void focusFirst(QWidget& widget) { first_ = &widget; }
  void showEvent(QShowEvent* event) override;
  // Tab and Shift+Tab from any widget inside follow tabChain().
  bool focusNextPrevChild(bool next) override;

 private:
  Binder* binder_;
  QPointer<QWidget> first_;
  std::vector<QPointer<QPushButton>> defaults_;
};

}  // namespace torgov::ui
