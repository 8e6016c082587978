// The game's port to Qt: message, question and input boxes, the windows on
// the screen, the random generator, whole-file reads and writes, the end.
#pragma once

#include <QObject>
#include <QPointer>
#include <random>
#include <vector>

#include "core/platform.h"
#include "ui/frames.h"

class QWidget;

namespace torgov {
class Program;
}

namespace torgov::ui {

class WindowView;

class QtPlatform : public QObject, public Platform {
  Q_OBJECT

 public:
  // Needs a QApplication. Sets the game's look and keeps the application
  // running while a new main window replaces the old one.
  QtPlatform();
  ~QtPlatform() override;

  void messageBox(std::string_view title, std::string_view text, Icon icon) override;
  bool questionBox(std::string_view title, std::string_view text) override;
  Answer yesNoCancelBox(std::string_view title, std::string_view text) override;
  std::string inputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override;

  void showModal(Window& window) override;
  void showModeless(Window& window) override;
  void hide(Window& window) override;
  void unload(Window& window) override;
  bool isShown(const Window& window) const override;

  float rnd(const char* procedure) override;
  void randomize() override;

  std::optional<std::string> readFile(const std::string& path) override;
  bool writeFile(const std::string& path, const std::string& bytes) override;

  [[noreturn]] void endProgram() override;

  // What shows `window` on the screen: its view and the frame around it;
  // null for a window that is not on the screen.
  WindowView* view(const Window& window) const;
  QWidget* shell(const Window& window) const;

 protected:
  // The player closed the main window and nothing of the game is left on the
  // screen: the program ends.
  virtual void lastWindowClosed();
  // Puts a box or a modal window above the window the player works in. The
  // box is only stacked above it, not owned by it: that window may be
  // released while the box is open.
  static void placeOver(QWidget& box);

 private:
  void closeRequested(WindowView& view);
  bool anyShown(const Program& program) const;

  Frames frames_{[this](WindowView& view) { closeRequested(view); }};
  std::mt19937 engine_;
};

}  // namespace torgov::ui
