// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens: over the main window, on the main window's screen,
// and never partly off it; a place the player left a window in is kept only
// while it lies on a screen.
#pragma once

#include <QMargins>
#include <QRect>
#include <QShowEvent>
#include <QSize>
#include <functional>
#include <optional>

class QScreen;
class QWidget;

namespace torgov::ui {

// What a desktop commonly draws around a window: a title bar above, thin
// borders at the sides and below.
inline constexpr int kTitleBarGuess = 32;
inline constexpr int kBorderGuess = 2;

// The frame the desktop draws around a window (title bar, borders), as
// measured on `shown` when it is on the screen; before any window has been
// shown, what a desktop commonly draws.
QMargins desktopFrame(const QWidget* shown);

// The screen whose available area holds all of `outer`; null for a place
// partly or wholly off every screen (a screen taken away, a smaller one).
QScreen* screenHolding(const QRect& outer);

// The screen that shows most of `outer`; the primary screen when none does.
QScreen* screenShowing(const QRect& outer);

// A window of outer size `outer` centred on `centre`, then moved as little
// as needed to lie wholly within `room`.
QRect centredWithin(QSize outer, QPoint centre, const QRect& room);

// Gives `window`, not yet shown, its first place: its size no larger than
// the available area of `screen` leaves beside `frame`, centred over `over`
// (the outer place of the window it belongs to; the available area itself
// when none), and wholly within that area.
void centre(QWidget& window, const std::optional<QRect>& over, QScreen* screen,
            const QMargins& frame);

// Gives `window` the place the player left it in (its frame's top left and
// its size), when that place lies on a screen; false, and nothing changed,
// otherwise.
bool restore(QWidget& window, const QRect& remembered);

// A dialog that is given its place once it knows its size: a message box
// measures its text only as it is shown, so the place is taken then, before
// it reaches the screen.
template <class Dialog>
class PlacedOnShow : public Dialog {
 public:
  using Dialog::Dialog;
  std::function<void(QWidget&)> place;

 protected:
  void showEvent(QShowEvent* event) override {
    Dialog::showEvent(event);
    if (place && !event->spontaneous()) place(*this);
  }
};

}  // namespace torgov::ui
