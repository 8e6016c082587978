// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty window: the three choices above the button that starts play.
#pragma once

#include "ui/window_view.h"

namespace torgov {
class sloznostigri;
}

namespace torgov::ui {

class SloznostigriView : public WindowView {
  Q_OBJECT

 public:
  explicit SloznostigriView(sloznostigri& window, QWidget* parent = nullptr);
};

}  // namespace torgov::ui
