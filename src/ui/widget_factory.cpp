// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widget_factory.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

#include "core/control.h"
#include "core/numbers.h"
#include "ui/pictures.h"

namespace torgov::ui {

namespace {

// The red of a negative figure: dark enough to read on the white box.
const QColor kNegative(0xC0, 0x00, 0x00);
// A figure the game warns of: orange, apart from the red of a debt.
const QColor kWarning(0xD0, 0x60, 0x00);
// Where the keys that press a button are kept for its tool tip.
constexpr char kKeysProperty[] = "torgovKeys";
// Where the game's own tool tip text is kept, for the keys to join it.
constexpr char kTipProperty[] = "torgovTip";
// QLineEdit's own room between its frame and its text.
constexpr int kLineMarginX = 2;
constexpr int kLineMarginY = 1;

QStringList qtItems(const std::vector<std::string>& items) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) list.append(qt(item));
  return list;
}

QWidget* make(const Control& control, QWidget& parent) {
  switch (control.kind()) {
    case ControlKind::CommandButton:
      return new QPushButton(&parent);
    case ControlKind::CheckBox:
      return new QCheckBox(&parent);
    case ControlKind::OptionButton: {
      auto* option = new QRadioButton(&parent);
      // The game keeps its option buttons in one group itself; Qt's own
      // exclusivity would refuse to clear a selected button when told to.
      option->setAutoExclusive(false);
      return option;
    }
    case ControlKind::TextBox:
      if (control.multiline()) return new QPlainTextEdit(&parent);
      return new TextLine(&parent);
    case ControlKind::Label: {
      auto* label = new QLabel(&parent);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::Frame:
      return new QGroupBox(&parent);
    case ControlKind::Image:
      return new PictureLabel(&parent);
    case ControlKind::DriveList:
      return new QComboBox(&parent);
    case ControlKind::DirList:
    case ControlKind::FileList:
    case ControlKind::ListBox:
      return new QListWidget(&parent);
  }
  return new QWidget(&parent);
}

void setItems(QComboBox& box, const Control& control) {
  const QStringList items = qtItems(control.items());
  QStringList shown;
  for (int i = 0; i < box.count(); ++i) shown.append(box.itemText(i));
  if (shown != items) {
    box.clear();
    box.addItems(items);
  }
  // A drive list names its drive by its text when none is selected.
  int index = control.listIndex();
  if (index < 0) index = static_cast<int>(items.indexOf(qt(control.text())));
  box.setCurrentIndex(index);
}

void setItems(QListWidget& list, const Control& control) {
  const QStringList items = qtItems(control.items());
  QStringList shown;
  for (int i = 0; i < list.count(); ++i) shown.append(list.item(i)->text());
  if (shown != items) {
    list.clear();
    list.addItems(items);
  }
  list.setCurrentRow(control.listIndex());
}

// The tool tip: what the control says of itself, then the keys that press
// it; the caption stands for the words when the game gives none.
void showTip(QWidget& widget) {
  const QString keys = widget.property(kKeysProperty).toString();
  QString tip = widget.property(kTipProperty).toString();
  if (!keys.isEmpty()) {
    if (tip.isEmpty())
      if (auto* button = qobject_cast<QAbstractButton*>(&widget)) tip = button->text();
    tip += QStringLiteral(" (") + keys + QLatin1Char(')');
  }
  if (widget.toolTip() != tip) widget.setToolTip(tip);
}

// What a screen reader says: the name (the title where the game gives one,
// else the caption)
// and the description (the hint line's text).
void showSpoken(const Control& control, QWidget& widget) {
  const QString name = qt(control.title().empty() ? control.caption() : control.title());
  if (!name.isEmpty() && widget.accessibleName() != name) widget.setAccessibleName(name);
  const QString description = qt(control.description());
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

// A box the player cannot type into is skipped by Tab; a click still puts
// the keyboard there, to select and copy.
void setLocked(QWidget& box, bool locked, bool wasLocked) {
  if (locked == wasLocked) return;
  box.setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
}

}  // namespace

QString groupedFigure(const QString& text) {
  const bool negative = text.startsWith(QLatin1Char('-'));
  const QString digits = negative ? text.mid(1) : text;
  if (digits.isEmpty()) return {};
  for (const QChar c : digits)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
  // The game's own mark between the groups, as in the prices it names.
  const QString mark = qt(kGroupMark);
  QString figure = negative ? QStringLiteral("-") : QString();
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) figure += mark;
    figure += digits[i];
  }
  return figure;
}

TextLine::TextLine(QWidget* parent) : QLineEdit(parent) {}

void TextLine::setFigure(const QString& figure) {
  if (figure == figure_) return;
  figure_ = figure;
  update();
}

void TextLine::setWarning(bool warning) {
  if (warning == warning_) return;
  warning_ = warning;
  update();
}

QString TextLine::shownText() const {
  if (figure_.isEmpty() || hasSelectedText()) return text();
  return figure_;
}

QColor TextLine::shownColor() const {
  if (!figure_.isEmpty() && warning_) return kWarning;
  if (!figure_.isEmpty() && negative()) return kNegative;
  return palette().color(QPalette::Text);
}

void TextLine::paintEvent(QPaintEvent* event) {
  if (figure_.isEmpty() || hasSelectedText()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  room = room.marginsRemoved(textMargins());
  room.adjust(kLineMarginX, kLineMarginY, -kLineMarginX, -kLineMarginY);
  painter.setPen(shownColor());
  const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
  painter.drawText(room, static_cast<int>(across | Qt::AlignVCenter), figure_);
}

void nameKeys(QWidget& button, const QString& keys) {
  button.setProperty(kKeysProperty, keys);
  showTip(button);
}

QWidget* createWidget(const Control& control, QWidget& parent) {
  QWidget* widget = make(control, parent);
  widget->setObjectName(qt(control.name()));
  showControl(control, *widget);
  return widget;
}

void showControl(const Control& control, QWidget& widget) {
  const QSignalBlocker quiet(&widget);
  const QString caption = qt(control.caption());
  switch (control.kind()) {
    case ControlKind::CommandButton:
      static_cast<QPushButton&>(widget).setText(caption);
      break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: {
      auto& button = static_cast<QAbstractButton&>(widget);
      button.setCheckable(true);
      button.setText(caption);
      button.setChecked(control.value() != 0);
      break;
    }
    case ControlKind::TextBox: {
      const QString text = qt(control.text());
      if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        // Rewriting an equal text would move the cursor of a player typing.
        if (line->text() != text) {
          line->setText(text);
          // A long text is read from its beginning, unless the player is at it.
          if (!line->hasFocus()) line->setCursorPosition(0);
        }
        setLocked(*line, control.locked(), line->isReadOnly());
        line->setReadOnly(control.locked());
        // Only the figures the player reads are grouped; what he types stays
        // as typed.
        if (auto* figures = qobject_cast<TextLine*>(line)) {
          figures->setFigure(control.locked() ? groupedFigure(text) : QString());
          figures->setWarning(control.warning());
        }
      } else if (auto* page = qobject_cast<QPlainTextEdit*>(&widget)) {
        if (page->toPlainText() != text) page->setPlainText(text);
        page->setReadOnly(control.locked());
      }
      break;
    }
    case ControlKind::Label:
      static_cast<QLabel&>(widget).setText(caption);
      break;
    case ControlKind::Frame:
      static_cast<QGroupBox&>(widget).setTitle(caption);
      break;
    case ControlKind::Image: {
      // The text names the picture; a caption shows only where there is none.
      auto& image = static_cast<PictureLabel&>(widget);
      image.setText(caption);
      image.setPicture(qt(control.text()));
      break;
    }
    case ControlKind::DriveList:
      setItems(static_cast<QComboBox&>(widget), control);
      break;
    case ControlKind::DirList:
    case ControlKind::FileList:
      setItems(static_cast<QListWidget&>(widget), control);
      // The directory a list shows is its text.
      widget.setProperty(kTipProperty, qt(control.text()));
      break;
    case ControlKind::ListBox:
      setItems(static_cast<QListWidget&>(widget), control);
      break;
  }
  if (control.kind() != ControlKind::DirList && control.kind() != ControlKind::FileList)
    widget.setProperty(kTipProperty, qt(control.tip()));
  showTip(widget);
  showSpoken(control, widget);
  widget.setHidden(!control.visible());
}

}  // namespace torgov::ui
