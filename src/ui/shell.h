// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the desktop draws around a view: a dialog for a modal window, a
// plain top-level widget otherwise. Its close control (the title bar's X,
// Escape) never closes it: it asks the game, which decides.
#pragma once

#include <QDialog>
#include <QWidget>

namespace torgov::ui {

class WindowView;

class DialogShell : public QDialog {
  Q_OBJECT

 public:
  explicit DialogShell(WindowView& view);

  WindowView& view() const { return view_; }
  void reject() override;

 signals:
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  WindowView& view_;
};

class WindowShell : public QWidget {
  Q_OBJECT

 public:
  explicit WindowShell(WindowView& view);

  WindowView& view() const { return view_; }
  // Escape asks to close a window beside the main one, as in a dialog; the
  // main window is left only by its own controls.
  void setClosesOnEscape(bool closes) { closesOnEscape_ = closes; }

 signals:
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  WindowView& view_;
  bool closesOnEscape_ = false;
};

}  // namespace torgov::ui
