// SPDX-License-Identifier: GPL-3.0-or-later
// The one platform the tests play on: no real windows, everything the program
// asks for from the playbook, every shown window kept in order of opening.
// A modal window blocks as on the toolkit: showModal hands control to a
// driver (a scenario, a test's clicks) until the window is closed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/platform.h"
#include "support/playbook.h"

namespace torgov {
class Program;
}

namespace torgov::support {

class TestPlatform : public Platform, public Playbook {
 public:
  struct OpenWindow {
    Window* window;
    bool modal;
    std::uint64_t serial;  // tells a window apart from a later one at the same address
  };

  // Windows the program has released count as closed; with a program
  // attached the platform checks against the windows still alive.
  void attach(Program& program) { program_ = &program; }

  // Runs while a modal window is open; gets the window's serial. Without a
  // driver a modal window is unprovided.
  using ModalDriver = std::function<void(Window&, std::uint64_t serial)>;
  void setModalDriver(ModalDriver driver) { modalDriver_ = std::move(driver); }

  // The name of every window shown modally, in order (when recording).
  std::vector<std::string> modals;

  // Shown windows in the order they were opened, oldest first.
  std::vector<OpenWindow> openWindows() const;
  bool isOpen(std::uint64_t serial) const;
  // The latest modal window opened after `window` that is still open, if any.
  Window* blockerOf(const Window& window) const;
  bool ended() const { return ended_; }

  // Tasks the program leaves for when the toolkit is idle wait here when
  // `deferIdle` is on (the scenario runner runs them after each command),
  // otherwise they run at once.
  bool deferIdle = false;
  void runIdle();

  // Platform
  void messageBox(std::string_view title, std::string_view text, Icon icon) override {
    box(title, text, icon);
  }
  bool questionBox(std::string_view title, std::string_view text) override {
    return answer(title, text);
  }
  Answer yesNoCancelBox(std::string_view title, std::string_view text) override {
    return answer3(title, text);
  }
  std::string inputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override {
    return input(prompt, title, defaultText);
  }
  void showModal(Window& window) override;
  void showModeless(Window& window) override;
  void hide(Window& window) override { close(window); }
  void unload(Window& window) override { close(window); }
  bool isShown(const Window& window) const override;
  float rnd(const char* procedure) override { return draw(procedure); }
  void randomize() override { reseed(); }
  FileBytes readFile(const std::string& path, std::size_t limit) override {
    return read(path, limit);
  }
  bool writeFile(const std::string& path, const std::string& bytes) override {
    return write(path, bytes);
  }
  std::vector<std::string> drives() override;
  std::string currentDirectory() override;
  std::optional<std::vector<DirEntry>> listDirectory(const std::string& path) override;
  bool fileExists(const std::string& path) override;
  [[noreturn]] void endProgram() override;
  void whenIdle(std::function<void()> task) override;

 private:
  std::uint64_t open(Window& window, bool modal);
  void close(const Window& window);
  void prune() const;

  Program* program_ = nullptr;
  ModalDriver modalDriver_;
  mutable std::vector<OpenWindow> open_;
  std::uint64_t nextSerial_ = 1;
  bool ended_ = false;
  std::vector<std::function<void()>> idle_;
};

// Sets `platform` to play a game with no one at it, cheaply: draws from a
// xorshift generator, yes to every question, each input box's default text,
// nothing recorded, and a modal window closed at once by its "cmdgo" or
// "cmdok" (the difficulty window plays, the season summary is read).
void playUnattended(TestPlatform& platform);

}  // namespace torgov::support
