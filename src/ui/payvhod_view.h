// SPDX-License-Identifier: GPL-3.0-or-later
// The casino door: what the doorman asks, the door, and the three ways on.
#pragma once

#include "ui/window_view.h"

namespace torgov {
class payvhod;
}

namespace torgov::ui {

class PayvhodView : public WindowView {
  Q_OBJECT

 public:
  explicit PayvhodView(payvhod& window, QWidget* parent = nullptr);
};

}  // namespace torgov::ui
