// SPDX-License-Identifier: GPL-3.0-or-later
// The casino: the cash at the top; the chip counter beside the wheel and
// the one-armed bandit; the way out at the bottom. The wheel's fields carry
// their numbers, a marked field shows a chip, and the number the wheel
// stopped on stays in view until the next spin.
#pragma once

#include <array>

#include "casino/chips.h"
#include "ui/window_view.h"

class QFrame;
class QLabel;

namespace torgov {
class kazino;
}

namespace torgov::ui {

class KazinoView : public WindowView {
  Q_OBJECT

 public:
  explicit KazinoView(kazino& window, QWidget* parent = nullptr);

  // The field the wheel last stopped on; 0 before the first spin.
  int drawnField() const { return drawnField_; }
  // The chip standing on `field` (1..12) while it is marked.
  QWidget* chip(std::size_t field) const { return chips_[field]; }
  QLabel* number(std::size_t field) const { return numbers_[field]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QFrame& counter();
  QFrame& wheel();
  QFrame& bandit();
  // After a spin: the number drawn, on its field's number and under the
  // spin button.
  void showDraw();

  kazino& kazino_;
  // Per field (1..12): its number and the chip shown while it is marked.
  std::array<QLabel*, kFields + 1> numbers_{};
  std::array<QWidget*, kFields + 1> chips_{};
  QLabel* drawn_ = nullptr;
  int drawnField_ = 0;
  // The marks down when the spin button was pressed.
  int marksAtSpin_ = 0;
};

}  // namespace torgov::ui
