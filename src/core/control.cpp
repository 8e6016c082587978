// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/control.h"

#include <array>

#include "core/window.h"

namespace torgov {

// Each of the eleven ControlKind members has one name, in enum order. An index past the table,
// such as a value cast from outside the enum, yields "?" rather than reading out of bounds.
const char* kindName(ControlKind kind) {
  // The toolkit's own names of the kinds, in enum order.
  constexpr std::array<const char*, 11> kNames{
      "CommandButton", "CheckBox",     "OptionButton", "TextBox",     "Label",   "Frame",
      "Image",         "DriveListBox", "DirListBox",   "FileListBox", "ListBox",
  };
  const auto i = static_cast<std::size_t>(kind);
  return i < kNames.size() ? kNames[i] : "?";
}

Control::Control(Window& owner, std::string name, ControlKind kind, std::string caption)
    : owner_(owner), name_(std::move(name)), kind_(kind), caption_(std::move(caption)) {
  // Registers itself with the owner at construction. The window is held by reference, so it must
  // outlive the control.
  owner_.add(this);
}

// Each setter returns early on an equal value, so the window is notified only when something
// really changes.
void Control::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed();
}

void Control::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed();
  // Change is raised after the window has been notified and only when the text differs. Setting
  // the same text again raises nothing.
  raise(onChange);
}

void Control::setValue(int value) {
  assignValue(value, false);
}

// A check box raises Click on any change, including to 0. An option button raises Click only when
// it becomes selected. Its siblings are cleared directly, so they notify the window but raise no
// Click of their own.
void Control::assignValue(int value, bool byPlayer) {
  if (value == value_) return;
  value_ = value;
  changed();
  if (kind_ == ControlKind::OptionButton && value != 0) {
    // Option buttons of a window form one group: selecting one clears the rest.
    for (Control* other : owner_.controls()) {
      if (other != this && other->kind_ == ControlKind::OptionButton && other->value_ != 0) {
        other->value_ = 0;
        other->changed();
      }
    }
  }
  if (kind_ == ControlKind::CheckBox || (kind_ == ControlKind::OptionButton && value != 0))
    raise(onClick, byPlayer);
}

void Control::setTitle(std::string title) {
  if (title == title_) return;
  title_ = std::move(title);
  changed();
}

void Control::setTip(std::string tip) {
  if (tip == tip_) return;
  tip_ = std::move(tip);
  changed();
}

void Control::setDescription(std::string description) {
  if (description == description_) return;
  description_ = std::move(description);
  changed();
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  changed();
}

void Control::setLocked(bool locked) {
  if (locked == locked_) return;
  locked_ = locked;
  changed();
}

void Control::setWarning(bool warning) {
  if (warning == warning_) return;
  warning_ = warning;
  changed();
}

void Control::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // Replacing the items always drops the selection and notifies the window, even when the new list
  // equals the old one.
  listIndex_ = -1;
  changed();
}

void Control::setListIndex(int index) {
  // An index out of range, such as 5 with three items, is stored as no selection (-1).
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == listIndex_) return;
  listIndex_ = index;
  changed();
}

// Clicking an option button that is already selected still raises Click, with its value staying 1.
void Control::click() {
  switch (kind_) {
    case ControlKind::CheckBox:
      assignValue(value_ != 0 ? 0 : 1, true);
      return;
    case ControlKind::OptionButton:
      if (value_ != 0) {
        raise(onClick, true);
      } else {
        assignValue(1, true);
      }
      return;
    default:
      raise(onClick, true);
      return;
  }
}

void Control::mouseMove() {
  raise(onMouseMove);
}

void Control::type(std::string text) {
  setText(std::move(text));
}

// Kinds other than FileList and ListBox take the item as their text, which raises Change, and
// always succeed. Lists select the first item with that exact text.
bool Control::select(const std::string& item) {
  if (kind_ != ControlKind::FileList && kind_ != ControlKind::ListBox) {
    setText(item);
    return true;
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] != item) continue;
    setListIndex(static_cast<int>(i));
    raise(onClick, true);
    return true;
  }
  return false;
}

void Control::raise(const std::function<void()>& handler, bool byPlayer) {
  if (!handler) return;
  // Left again however the handler ends (endProgram unwinds through it).
  struct Scope {
    WindowHost& host;
    explicit Scope(WindowHost& h) : host(h) { host.enterHandler(); }
    ~Scope() { host.leaveHandler(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  } scope(owner_.host());
  // The handler may release this control's window; it stays alive until the
  // outermost handler returns, so a copy keeps the callable itself safe too.
  const std::function<void()> run = handler;
  // The outer flag is saved and restored, so a program-driven change made inside a player's click
  // reports false only while its own handler runs.
  const bool outer = byPlayer_;
  byPlayer_ = byPlayer;
  run();
  byPlayer_ = outer;
}

// Every visible change passes through here to the owning window.
void Control::changed() {
  owner_.notify(*this);
}

}  // namespace torgov
