// SPDX-License-Identifier: GPL-3.0-or-later
// Which view shows which game window. A window without a view of its own is
// shown by the plain grid view, so every window can be played.
#pragma once

#include <string_view>

class QWidget;

namespace torgov {
class Window;
}

namespace torgov::ui {

class WindowView;

// A new view of `window`: its own view if it has one, the grid view otherwise.
WindowView* createView(Window& window, QWidget* parent = nullptr);

bool hasOwnView(std::string_view windowName);

}  // namespace torgov::ui
