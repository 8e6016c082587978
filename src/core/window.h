// SPDX-License-Identifier: GPL-3.0-or-later
// A game window: a caption, its controls in creation order and its handlers.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/control.h"
#include "core/registry.h"

namespace torgov {

class Program;
class Window;

// What a window needs from the program that runs it. The program itself
// lives above the windows; here it is known only by this face.
class WindowHost {
 public:
  // The window is closed for good and released.
  virtual void unload(Window& window) = 0;
  // Handlers run between these two calls: a window released by a handler is
  // destroyed only when the outermost handler has returned.
  virtual void enterHandler() = 0;
  virtual void leaveHandler() = 0;

 protected:
  ~WindowHost() = default;
};

class Window {
 public:
  // `program` is the running Program, which is the windows' host.
  template <class P>
  Window(P& program, std::string name, std::string caption)
      : Window(static_cast<WindowHost&>(program), program, std::move(name), std::move(caption)) {}
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  const std::vector<Control*>& controls() const { return controls_; }
  Control* control(std::string_view name) const;

  Program& program() const { return program_; }
  WindowHost& host() const { return host_; }

  // Runs when the window is created, before it is first shown.
  virtual void Form_Load() {}
  // The player closed the window with its own close control.
  virtual void closeRequested();

  // A member variable of this window by its own name (the casino's `nal`);
  // the main window's state is reached through the registry instead.
  virtual std::optional<VarRef> variable(std::string_view /*name*/) { return std::nullopt; }

  // The toolkit side listens here to mirror every change of a control.
  using Observer = std::function<void(Control&)>;
  void setObserver(Observer observer) { observer_ = std::move(observer); }
  void setCaptionObserver(std::function<void()> observer) {
    captionObserver_ = std::move(observer);
  }

 protected:
  // Creates a control owned by this window; its address never changes.
  Control& make(std::string name, ControlKind kind, std::string caption = {});
  // A text box the game writes and the player only reads.
  Control& box(std::string name);

 private:
  friend class Control;
  void add(Control* control) { controls_.push_back(control); }
  void notify(Control& control) {
    if (observer_) observer_(control);
  }

  Window(WindowHost& host, Program& program, std::string name, std::string caption);

  WindowHost& host_;
  Program& program_;
  std::string name_;
  std::string caption_;
  std::vector<Control*> controls_;
  std::vector<std::unique_ptr<Control>> owned_;
  Observer observer_;
  std::function<void()> captionObserver_;
};

}  // namespace torgov
