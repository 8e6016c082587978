// SPDX-License-Identifier: GPL-3.0-or-later
// The game's port to Qt: message, question and input boxes, the windows on
// the screen, the random generator, whole-file reads and writes, the end.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/platform.h"
#include "ui/frames.h"
#include "ui/placement.h"

class QLockFile;
class QScreen;
class QSettings;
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

  FileBytes readFile(const std::string& path, std::size_t limit) override;
  bool writeFile(const std::string& path, const std::string& bytes) override;

  // TORGOV_DATA_DIR when set, else the desktop's place for the program's
  // data (~/.local/share/torgov).
  std::string dataFolder() override;
  // Kept in torgov.ini in the data folder, from one run to the next; without
  // a data folder for this run only.
  std::string setting(std::string_view key) override;
  void setSetting(std::string_view key, std::string_view value) override;

  [[noreturn]] void endProgram() override;

  // After the windows have been repainted, from the event loop.
  void whenIdle(std::function<void()> task) override;

  // One game at a time per data folder: takes the folder's lock file for
  // the run (a lock left by a game that no longer runs is taken over),
  // then clears what killed runs left there. When another running game
  // holds it, the player is told once, and this run keeps nothing in the
  // folder (no autosave, history, records or settings): false.
  bool claimDataFolder();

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

  // Every window comes back where the player last left it: the place is
  // taken from the settings when its frame is first shown, and kept when it
  // is hidden or closed or the program ends.
  struct Placed {
    QPointer<QWidget> shell;
    std::string key;
    // The place as the settings hold it now.
    QString stored;
  };
  void place(const Window& window, QWidget& shell);
  // The screen the main window stands on, or will: the one its remembered
  // place lies on, else the primary screen.
  QScreen* mainScreen();
  // A box or prompt centred over the main window, or on its screen.
  void centreBox(QWidget& box);
  void remember(const QWidget* shell);
  void rememberAll();
  // The settings file, opened on first use; null without a data folder.
  QSettings* store();
  // Whether the settings file at `path` may be read: one too large to be
  // the game's is set aside, an unreadable one is said once.
  bool settingsUsable(const QString& path);
  void tellSettings(const std::string& text);

  Frames frames_{[this](WindowView& view) { closeRequested(view); }};
  std::mt19937 engine_;
  std::vector<Placed> placed_;
  std::unique_ptr<QSettings> store_;
  // The main window, and where it stood when last seen on the screen.
  std::optional<QRect> mainPlace();
  QPointer<QWidget> mainShell_;
  std::optional<QRect> mainPlace_;
  QMargins mainFrame_ = desktopFrame(nullptr);
  bool storeOpened_ = false;
  bool storeFailureTold_ = false;
  bool ending_ = false;
  std::unique_ptr<QLockFile> lock_;
  bool folderBusy_ = false;  // another running game holds the data folder
};

}  // namespace torgov::ui
