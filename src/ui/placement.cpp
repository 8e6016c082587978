// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace torgov::ui {

namespace {

// A desktop's title bar and borders, for a window not yet shown.
const QMargins kFrameGuess(kBorderGuess, kTitleBarGuess, kBorderGuess, kBorderGuess);

QSize withFrame(QSize client, const QMargins& frame) {
  return client.grownBy(frame);
}

}  // namespace

QMargins desktopFrame(const QWidget* shown) {
  if (shown == nullptr || !shown->isVisible()) return kFrameGuess;
  const QRect outer = shown->frameGeometry();
  const QRect inner = shown->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

QScreen* screenHolding(const QRect& outer) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(outer)) return screen;
  return nullptr;
}

QScreen* screenShowing(const QRect& outer) {
  QScreen* best = QGuiApplication::primaryScreen();
  qint64 shown = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect common = screen->availableGeometry().intersected(outer);
    const qint64 area = qint64{common.width()} * common.height();
    if (area > shown) {
      shown = area;
      best = screen;
    }
  }
  return best;
}

QRect centredWithin(QSize outer, QPoint centre, const QRect& room) {
  QRect place(QPoint(), outer);
  place.moveCenter(centre);
  // A window larger than the room keeps its top left corner on it: the title
  // bar stays within reach.
  place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - outer.width())));
  place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - outer.height())));
  return place;
}

void centre(QWidget& window, const std::optional<QRect>& over, QScreen* screen,
            const QMargins& frame) {
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  // The size it would open at, never below its smallest, never beyond the
  // room less the frame.
  const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
  const QSize most = room.size().shrunkBy(frame);
  const QSize client =
      window.size().expandedTo(smallest).boundedTo(most).expandedTo(window.minimumSize());
  const QPoint middle = over ? over->center() : room.center();
  const QRect outer = centredWithin(withFrame(client, frame), middle, room);
  window.resize(client);
  window.move(outer.topLeft());
}

bool restore(QWidget& window, const QRect& remembered) {
  const QMargins frame = desktopFrame(nullptr);
  // The remembered size is the window's own; its frame stands around it.
  const QRect outer(remembered.topLeft(), withFrame(remembered.size(), frame));
  // A title bar guessed a little too tall must not lose the player's place:
  // the window itself is what has to lie on the screen.
  const QRect inner(remembered.topLeft() + QPoint(0, frame.top()), remembered.size());
  if (screenHolding(outer) == nullptr && screenHolding(inner) == nullptr) return false;
  window.resize(remembered.size());
  window.move(remembered.topLeft());
  return true;
}

}  // namespace torgov::ui
