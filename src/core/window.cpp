// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window.h"

namespace torgov {

Window::Window(WindowHost& host, Program& program, std::string name, std::string caption)
    : host_(host), program_(program), name_(std::move(name)), caption_(std::move(caption)) {}

Window::~Window() = default;

void Window::setCaption(std::string caption) {
  caption_ = std::move(caption);
  // The observer runs after the new caption is stored, so it reads the new text.
  if (captionObserver_) captionObserver_();
}

Control* Window::control(std::string_view name) const {
  for (Control* c : controls_)
    if (c->name() == name) return c;
  return nullptr;
}

Control& Window::make(std::string name, ControlKind kind, std::string caption) {
  // Each control sits behind its own unique_ptr, so the reference returned stays valid as owned_
  // grows.
  owned_.push_back(std::make_unique<Control>(*this, std::move(name), kind, std::move(caption)));
  return *owned_.back();
}

Control& Window::box(std::string name) {
  Control& c = make(std::move(name), ControlKind::TextBox);
  c.setLocked(true);
  return c;
}

void Window::closeRequested() {
  // Closing only asks the host to unload. Inside a handler, destruction waits until the outermost
  // handler returns.
  host_.unload(*this);
}

}  // namespace torgov
