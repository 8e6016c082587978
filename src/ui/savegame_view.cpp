// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/savegame_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

#include "windows/save_dialog.h"

namespace torgov::ui {

namespace {

// The folder the directory list shows, written out beside the drive as the
// desktop's folder lists show it. The list carries its folder as its tool
// tip; the line follows every change of it and elides what does not fit.
class FolderLine : public QLabel {
 public:
  FolderLine(QWidget& folders, QWidget* parent) : QLabel(parent), folders_(folders) {
    setTextFormat(Qt::PlainText);
    setMinimumWidth(40);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    folders.installEventFilter(this);
    follow();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &folders_ && event->type() == QEvent::ToolTipChange) follow();
    return false;
  }
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    elide();
  }

 private:
  void follow() {
    folder_ = folders_.toolTip();
    setToolTip(folder_);
    elide();
  }
  void elide() { setText(fontMetrics().elidedText(folder_, Qt::ElideLeft, width())); }

  QWidget& folders_;
  QString folder_;
};

// A list given the focus with no item current makes its first item current
// by itself, and the game would take that as the player's pick: a game to
// load is picked only by the player's own click or key.
class NoPickOnFocus : public QObject {
 public:
  explicit NoPickOnFocus(QAbstractItemView& list) : QObject(&list) {
    list.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      auto& list = static_cast<QAbstractItemView&>(*watched);
      // Setting "no item" through the view marks the current item as chosen,
      // which the focus then leaves alone.
      if (!list.currentIndex().isValid()) list.setCurrentIndex(QModelIndex());
    }
    return false;
  }
};

}  // namespace

SavegameView::SavegameView(savegame& window, QWidget* parent) : WindowView(window, parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);

  auto& folders = as<QListWidget>(window.Dirsave);
  auto* top = new QHBoxLayout;
  top->setSpacing(10);
  auto& drives = as<QComboBox>(window.disksave);
  drives.setMinimumWidth(160);
  top->addWidget(&drives);
  top->addWidget(new FolderLine(folders, this), 1);
  grid->addLayout(top, 0, 0, 1, 2);

  auto& files = as<QListWidget>(window.filesave);
  new NoPickOnFocus(files);
  for (QListWidget* list : {&folders, &files}) list->setMinimumSize(220, 200);
  grid->addWidget(&folders, 1, 0);
  grid->addWidget(&files, 1, 1);
  grid->setRowStretch(1, 1);
  // What the picked game is, right under the list it was picked from.
  auto& about = as<QLabel>(window.lblopisanie);
  about.setWordWrap(true);
  grid->addWidget(&about, 2, 1);

  // One mode shows one of the two labels and one of the two buttons; each
  // keeps its place while hidden, so nothing else moves between the modes.
  for (Control* comes : {&window.Label1, &window.Label2, &window.cmdsave, &window.cmdload}) {
    QWidget& shown = *widget(*comes);
    QSizePolicy policy = shown.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    shown.setSizePolicy(policy);
  }
  // Both labels stand in one place over the name.
  for (Control* label : {&window.Label1, &window.Label2})
    grid->addWidget(widget(*label), 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
  grid->setRowMinimumHeight(3, widget(window.Label1)->sizeHint().height() + 6);
  auto& name = as<QLineEdit>(window.txtsavegame);
  grid->addWidget(&name, 4, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 6, 0, 0);
  buttons->setSpacing(10);
  buttons->addStretch(1);
  // Saving and loading share one place: a mode shows one of the two.
  auto* either = new QGridLayout;
  either->setContentsMargins(0, 0, 0, 0);
  for (Control* button : {&window.cmdsave, &window.cmdload, &window.cmdexit}) {
    auto& shown = as<QPushButton>(*button);
    // Enter opens the folder under the cursor; it must not press a button
    // of the dialog as well.
    shown.setAutoDefault(false);
    shown.setMinimumWidth(110);
    if (button == &window.cmdexit) {
      buttons->addLayout(either);
      buttons->addWidget(&shown);
    } else {
      either->addWidget(&shown, 0, 0);
    }
  }
  grid->addLayout(buttons, 5, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  // Saving starts at the name, loading at the list of games.
  if (window.txtsavegame.locked()) {
    focusFirst(files);
  } else {
    focusFirst(name);
  }
}

}  // namespace torgov::ui
