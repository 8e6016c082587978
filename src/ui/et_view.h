// SPDX-License-Identifier: GPL-3.0-or-later
// The season summary: the season's lines one under another, wide enough for
// the longest news, and the button that goes on with the season.
#pragma once

#include "ui/window_view.h"

namespace torgov {
class et;
}

namespace torgov::ui {

class EtView : public WindowView {
  Q_OBJECT

 public:
  explicit EtView(et& window, QWidget* parent = nullptr);
};

}  // namespace torgov::ui
