// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the widgets of one view in step with the controls of one game window,
// both ways: every change of a control shows at once, and the player's clicks,
// typing and mouse moves reach the control's handlers.
#pragma once

#include <QObject>
#include <QPoint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QKeyEvent;
class QWidget;

namespace torgov {
class Control;
class Window;
}  // namespace torgov

namespace torgov::ui {

// `widgets` as they are read on the screen: from the top down, a line from
// the left; a frame is read whole where it stands, its insides in the same
// order. `root` holds them all.
std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> widgets, const QWidget& root);

// A window has one binder at a time: a second one takes the window over, and
// the first then behaves as if the window had been let go.
class Binder : public QObject {
  Q_OBJECT

 public:
  // Creates a widget for every control of `window` as a child of `host`.
  Binder(Window& window, QWidget& host);
  ~Binder() override;

  // The bound window; null once the binder has been detached or the program
  // has let the window go.
  Window* window() const { return window_; }

  QWidget* widget(const Control& control) const;
  QWidget* widget(std::string_view name) const;
  // The widgets in the order of the window's controls.
  const std::vector<QWidget*>& widgets() const { return widgets_; }
  Control* control(const QWidget& widget) const;

  // Stops all traffic: no event of a widget reaches the window any more and
  // no change of the window reaches the widgets.
  void detach();

  // The player used the window's own close control: the game decides.
  void requestClose();

  // A file of `list` chosen by a double click or Enter: `open` is pressed
  // while it is shown; otherwise the file's name is typed into `name`.
  void setFileAction(const Control& list, Control* open, Control* name);

 signals:
  // The program let the window go without closing it on the screen first.
  void released();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct ReleaseSentinel;

  void bind(Control& control, QWidget& widget);
  // The player picked the list item at `index`.
  void pick(Control& control, int index);
  // The player chose the list item at `index` by a double click or Enter.
  void activate(Control& control, int index);
  bool keyPressed(Control& control, QWidget& widget, const QKeyEvent& key);
  // Arrows move the choice among the option buttons beside `option`.
  bool chooseBeside(QWidget& widget, int step);
  void watchMouse(QWidget& widget, Control& control);
  void controlChanged(Control& control);
  void windowGone();
  bool isInnermost(QWidget& watched, const Control& control, QPoint position) const;
  template <class Action>
  void act(Control& control, Action action);

  Window* window_;
  QWidget& host_;
  std::vector<QWidget*> widgets_;
  std::unordered_map<const Control*, QWidget*> byControl_;
  std::unordered_map<const QObject*, Control*> byObject_;
  std::map<std::string, QWidget*, std::less<>> byName_;
  struct FileAction {
    Control* open;
    Control* name;
  };
  std::unordered_map<const Control*, FileAction> fileActions_;
};

}  // namespace torgov::ui
