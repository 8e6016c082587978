// One widget per control of a game window, chosen by the control's kind and
// named after it; the texts always come from the control itself.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace torgov {
class Control;
}

namespace torgov::ui {

inline QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

// Creates the widget for `control` as a child of `parent`, showing the
// control's current state.
QWidget* createWidget(const Control& control, QWidget& parent);

// Brings `widget` in line with `control`: caption or text, value, visibility,
// lock and list items. Emits no widget signals.
void showControl(const Control& control, QWidget& widget);

}  // namespace torgov::ui
