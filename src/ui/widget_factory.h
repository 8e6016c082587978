// SPDX-License-Identifier: GPL-3.0-or-later
// One widget per control of a game window, chosen by the control's kind and
// named after it; the texts always come from the control itself.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace torgov {
class Control;
}

namespace torgov::ui {

// The game's UTF-8 text as Qt's.
inline QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The figure of a whole number in groups of three digits parted by thin
// spaces ("-2 147 483 000"); empty when `text` is no whole number.
QString groupedFigure(const QString& text);

// A one-line box. Read-only and holding a whole number, it shows that figure
// in groups of three digits, a negative one in red, one the game warns of in
// orange; its text stays the number
// as the game wrote it, so what reads or copies the box gets plain digits.
// While the player selects in it, it shows the plain digits it copies.
class TextLine : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextLine(QWidget* parent);

  // The grouped figure to show in place of the text; empty: the text itself.
  void setFigure(const QString& figure);
  // A figure that calls for attention is shown in the warning colour.
  void setWarning(bool warning);
  // What the box shows and in which colour.
  QString shownText() const;
  QColor shownColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool negative() const { return figure_.startsWith(QLatin1Char('-')); }

  QString figure_;
  bool warning_ = false;
};

// Creates the widget for `control` as a child of `parent`, showing the
// control's current state.
QWidget* createWidget(const Control& control, QWidget& parent);

// Names the keys that press `button` in its tool tip, after its caption:
// "Конец сезона (F5)".
void nameKeys(QWidget& button, const QString& keys);

// Brings `widget` in line with `control`: caption or text, value, visibility,
// lock and list items. Emits no widget signals.
void showControl(const Control& control, QWidget& widget);

}  // namespace torgov::ui
