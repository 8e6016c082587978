// SPDX-License-Identifier: GPL-3.0-or-later
// The view of a window that has no view of its own: its controls in creation
// order, two to a row, the wide ones on a row of their own. Plain, but every
// control is there and works.
#pragma once

#include "ui/window_view.h"

namespace torgov::ui {

class GridView : public WindowView {
  Q_OBJECT

 public:
  explicit GridView(Window& window, QWidget* parent = nullptr);
};

}  // namespace torgov::ui
