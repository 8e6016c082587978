// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at the edges of a game: the game-over window, the about window
// and the rules.
#pragma once

#include "ui/window_view.h"

namespace torgov {
class gameover;
class about;
class help2;
}  // namespace torgov

namespace torgov::ui {

// The version, the rights notice and the choice: a new game or the end.
class GameoverView : public WindowView {
  Q_OBJECT

 public:
  explicit GameoverView(gameover& window, QWidget* parent = nullptr);
};

// The version and the rights notice above the button that closes them.
class AboutView : public WindowView {
  Q_OBJECT

 public:
  explicit AboutView(about& window, QWidget* parent = nullptr);
};

// The rules in a box the player scrolls, kept open beside the game.
class Help2View : public WindowView {
  Q_OBJECT

 public:
  explicit Help2View(help2& window, QWidget* parent = nullptr);

  QSize openingSize() const override { return {680, 540}; }
};

}  // namespace torgov::ui
