// SPDX-License-Identifier: GPL-3.0-or-later
// The frames a platform shows its windows in: per logic window its view and
// the top-level widget around it (a dialog while modal, a plain window
// otherwise). The real platform and the scenario runner's widget mode share
// this bookkeeping.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/window_view.h"

namespace torgov {
class Window;
}

namespace torgov::ui {

class Frames {
 public:
  // `closeRequested` runs when the player uses a frame's own close control.
  explicit Frames(std::function<void(WindowView&)> closeRequested);
  ~Frames();
  Frames(const Frames&) = delete;
  Frames& operator=(const Frames&) = delete;

  // The frame of `window`, made (with its view) on first use, and made anew
  // when it is shown the other way (modal or not) than before.
  QWidget& frame(Window& window, bool modal);
  // Null for a window that is not on the screen.
  WindowView* view(const Window& window) const;
  QWidget* shell(const Window& window) const;
  // The window is let go: its binder no longer reaches it, its frame goes.
  void release(const Window& window);
  void hideAll();
  // Runs with a frame still on the screen just before it goes for good (its
  // window unloaded or destroyed), so its place can be kept.
  void onLeaving(std::function<void(QWidget& shell)> leaving) { leaving_ = std::move(leaving); }

 private:
  struct Entry {
    const Window* window;
    QPointer<WindowView> view;
    QPointer<QWidget> shell;
  };

  const Entry* find(const Window& window) const;
  QWidget* makeShell(WindowView& view, bool modal);
  void forget(const WindowView* view);

  std::function<void(WindowView&)> closeRequested_;
  std::function<void(QWidget&)> leaving_;
  QObject context_;
  std::vector<Entry> entries_;
};

}  // namespace torgov::ui
