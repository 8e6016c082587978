// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/end_views.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "windows/gameover.h"

namespace torgov::ui {

namespace {

// The notice reads as a short paragraph, not as one long line.
constexpr int kNoticeWidth = 360;

// A paragraph never loses a line: the label is as tall as its text needs at
// its width, so the window's smallest size holds every word.
void keepWhole(QLabel& label) {
  // An empty label has no height for any width.
  label.setMinimumHeight(std::max(0, label.heightForWidth(label.minimumWidth())));
}

// The version in large type over the rights notice; returns the column the
// buttons go under.
QVBoxLayout& notice(QWidget& view, QLabel& version, QLabel& disclaimer) {
  auto* column = new QVBoxLayout(&view);
  column->setContentsMargins(22, 18, 22, 16);
  column->setSpacing(10);
  QFont large = version.font();
  large.setPointSizeF(large.pointSizeF() * 1.3);
  large.setBold(true);
  version.setFont(large);
  version.setAlignment(Qt::AlignCenter);
  column->addWidget(&version);
  disclaimer.setWordWrap(true);
  disclaimer.setAlignment(Qt::AlignCenter);
  disclaimer.setFixedWidth(kNoticeWidth);
  keepWhole(disclaimer);
  column->addWidget(&disclaimer, 0, Qt::AlignHCenter);
  column->addSpacing(6);
  return *column;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  row->addStretch(1);
  for (QPushButton* button : buttons) {
    button->setMinimumWidth(130);
    row->addWidget(button);
  }
  row->addStretch(1);
  return row;
}

}  // namespace

GameoverView::GameoverView(gameover& window, QWidget* parent) : WindowView(window, parent) {
  QVBoxLayout& column =
      notice(*this, as<QLabel>(window.lblVersion), as<QLabel>(window.lblDisclaimer));
  // How the game ended, above the choice of what comes next.
  auto& summary = as<QLabel>(window.lblitog);
  summary.setWordWrap(true);
  summary.setAlignment(Qt::AlignCenter);
  summary.setFixedWidth(kNoticeWidth);
  keepWhole(summary);
  column.addWidget(&summary, 0, Qt::AlignHCenter);
  auto& again = as<QPushButton>(window.cmdnew);
  again.setDefault(true);
  focusFirst(again);
  column.addLayout(
      buttonRow({&again, &as<QPushButton>(window.cmdrekordy), &as<QPushButton>(window.cmdistoria),
                 &as<QPushButton>(window.cmdexit)}));
  // The window never shrinks below what its texts and buttons need.
  column.setSizeConstraint(QLayout::SetMinimumSize);
}

AboutView::AboutView(about& window, QWidget* parent) : WindowView(window, parent) {
  QVBoxLayout& column =
      notice(*this, as<QLabel>(window.lblVersion), as<QLabel>(window.lblDisclaimer));
  auto& leave = as<QPushButton>(window.cmdexit);
  leave.setDefault(true);
  focusFirst(leave);
  column.addLayout(buttonRow({&leave}));
}

Help2View::Help2View(help2& window, QWidget* parent) : WindowView(window, parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(8);
  auto& rules = as<QPlainTextEdit>(window.Text1);
  rules.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  rules.setMinimumSize(480, 320);
  column->addWidget(&rules, 1);
  // The keys scroll the rules from the start.
  focusFirst(rules);
  auto& leave = as<QPushButton>(window.cmdexit);
  leave.setMinimumWidth(120);
  column->addWidget(&leave, 0, Qt::AlignHCenter);
}

}  // namespace torgov::ui
