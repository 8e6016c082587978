#include "ui/window_view.h"

namespace torgov::ui {

WindowView::WindowView(Window& window, QWidget* parent)
    : QWidget(parent), binder_(new Binder(window, *this)) {}

void WindowView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (first_) first_->setFocus();
  first_ = nullptr;
}

}  // namespace torgov::ui
