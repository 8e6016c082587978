// The base of every view: a widget that holds the widgets of one game window
// (made and bound by its Binder) and arranges them. A view class only
// arranges; it never holds a text or a rule of the game.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/binder.h"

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

 protected:
  // The widget that has the keyboard when the window first shows.
  void focusFirst(QWidget& widget) { first_ = &widget; }
  void showEvent(QShowEvent* event) override;

 private:
  Binder* binder_;
  QPointer<QWidget> first_;
};

}  // namespace torgov::ui
