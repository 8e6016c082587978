// The main window: the status frame on the left, the exchange above the
// trading and bank frames on the right, the game's buttons and the hint line
// below, so the whole state of a game reads at a glance.
#pragma once

#include <initializer_list>

#include "ui/window_view.h"

class QBoxLayout;
class QGroupBox;

namespace torgov {
class Torgov;
}

namespace torgov::ui {

class TorgovView : public WindowView {
  Q_OBJECT

 public:
  explicit TorgovView(Torgov& window, QWidget* parent = nullptr);

  QSize openingSize() const override { return {1280, 800}; }

 private:
  QGroupBox& statusFrame();
  QGroupBox& bankFrame();
  QGroupBox& exchangeFrame();
  QGroupBox& tradingFrame();
  QBoxLayout* buttonRow(std::initializer_list<Control*> buttons);

  Torgov& torgov_;
};

}  // namespace torgov::ui
