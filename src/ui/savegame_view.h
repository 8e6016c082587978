// SPDX-License-Identifier: GPL-3.0-or-later
// The save and load dialog: the drive on top, the folders and the saved games
// side by side, the name and the buttons below.
#pragma once

#include "ui/window_view.h"

namespace torgov {
class savegame;
}

namespace torgov::ui {

class SavegameView : public WindowView {
  Q_OBJECT

 public:
  explicit SavegameView(savegame& window, QWidget* parent = nullptr);

  QSize openingSize() const override { return {580, 440}; }
};

}  // namespace torgov::ui
