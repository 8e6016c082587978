// The platform a scenario plays on: no real windows, every random number,
// typed answer and yes/no answer from the script, every message box recorded
// and closed at once. Modal windows block as on the toolkit: showModal hands
// control to a driver (the scenario interpreter) until the window is closed.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/platform.h"

namespace torgov {
class Program;
}

namespace torgov::scripted {

// Thrown when the program does something the script did not provide for
// (a draw from an empty queue, an unanswered input box); the interpreter adds
// the line of the command that was running.
struct ScriptFailure {
  std::string message;
  std::optional<std::string> where;
};

// Thrown by endProgram: the program is over and unwinds to the top.
struct ProgramEnded {};

class ScriptedPlatform final : public Platform {
 public:
  struct Message {
    std::string title;
    std::string text;
    Icon icon;
    int origin;  // the command that was running when the box appeared
  };

  struct OpenWindow {
    Window* window;
    bool modal;
    std::uint64_t serial;  // tells a window apart from a later one at the same address
  };

  // Windows the program has released count as closed; with a program
  // attached the platform checks against the windows still alive.
  void attach(Program& program) { program_ = &program; }

  // Runs the script while a modal window is open; gets the window's serial.
  using ModalDriver = std::function<void(Window&, std::uint64_t serial)>;
  void setModalDriver(ModalDriver driver) { modalDriver_ = std::move(driver); }
  // The command now running, recorded with every message box.
  void setOrigin(int origin) { origin_ = origin; }

  void queueRandom(float r) { randoms_.push_back(r); }
  void setRandomFill(float r) { fill_ = r; }
  void queueInput(std::string text) { inputs_.push_back(std::move(text)); }
  void queueConfirm(bool yes) { confirms_.push_back(yes); }
  int reseeds() const { return reseeds_; }

  // Message boxes shown and not yet checked, oldest first.
  std::deque<Message>& messages() { return messages_; }

  // Shown windows in the order they were opened, oldest first.
  std::vector<OpenWindow> openWindows() const;
  bool isOpen(std::uint64_t serial) const;
  // The latest modal window opened after `window` that is still open, if any.
  Window* blockerOf(const Window& window) const;
  bool ended() const { return ended_; }

  // Platform
  void messageBox(std::string_view title, std::string_view text, Icon icon) override;
  bool questionBox(std::string_view title, std::string_view text) override;
  std::string inputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override;
  void showModal(Window& window) override;
  void showModeless(Window& window) override;
  void hide(Window& window) override;
  void unload(Window& window) override;
  bool isShown(const Window& window) const override;
  float rnd(const char* procedure) override;
  void randomize() override { ++reseeds_; }
  std::optional<std::string> readFile(const std::string& path) override;
  bool writeFile(const std::string& path, const std::string& bytes) override;
  [[noreturn]] void endProgram() override;

 private:
  std::uint64_t open(Window& window, bool modal);
  void close(const Window& window);
  void prune() const;

  Program* program_ = nullptr;
  ModalDriver modalDriver_;
  int origin_ = -1;
  std::deque<float> randoms_;
  std::optional<float> fill_;
  std::deque<std::string> inputs_;
  std::deque<bool> confirms_;
  std::deque<Message> messages_;
  mutable std::vector<OpenWindow> open_;
  std::uint64_t nextSerial_ = 1;
  int reseeds_ = 0;
  bool ended_ = false;
};

const char* iconName(Icon icon);

}  // namespace torgov::scripted
