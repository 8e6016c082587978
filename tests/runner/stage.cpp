// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage.h"

#include "support/playbook.h"
#include "windows/program.h"

namespace torgov::scripted {

// Picks by kind what a check compares: the text for boxes and lists, the value as a decimal number
// for check and option buttons ("1" or "0"), and the caption for buttons, labels, frames, images
// and any kind the switch does not list.
std::string controlText(const Control& c) {
  switch (c.kind()) {
    case ControlKind::TextBox:
    case ControlKind::DriveList:
    case ControlKind::DirList:
    case ControlKind::FileList:
    case ControlKind::ListBox:
      return c.text();
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      return std::to_string(c.value());
    case ControlKind::CommandButton:
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Image:
      return c.caption();
  }
  return c.caption();
}

namespace {

// Acts straight on the controls with no screen behind them, so reach refuses nothing and every
// read comes from the control or the platform unchecked.
class ControlStage final : public Stage {
 public:
  ScriptedPlatform& platform() override { return platform_; }

  void reach(const std::string&, const Control&) override {}
  void click(Control& control) override { control.click(); }
  void hover(Control& control) override { control.mouseMove(); }
  void type(Control& box, const std::string& text) override { box.type(text); }
  void select(Control& list, const std::string& item) override {
    // The control's own select answers false for an item it does not list; the failure carries an
    // empty location.
    if (!list.select(item)) {
      throw ScriptFailure{
          .message = "select " + list.name() + ": " + support::quote(item) + " is not listed",
          .where = {}};
    }
  }
  // Closing asks the window's program, so the game decides as it would for the player's close
  // control.
  void close(Window& window) override { window.program().requestClose(window); }

  std::string shown(const Control& control) override { return controlText(control); }
  std::string caption(const Window& window) override { return window.caption(); }
  bool visible(const Control& control) override { return control.visible(); }
  bool locked(const Control& control) override { return control.locked(); }
  std::vector<std::string> items(const Control& control) override { return control.items(); }
  std::string tip(const Control& control) override { return control.tip(); }
  // A window counts as open exactly while the scripted platform has it shown.
  bool isOpen(const Window& window) override { return platform_.isShown(window); }

 private:
  ScriptedPlatform platform_;
};

}  // namespace

// Each call makes a new stage with a platform of its own, which lives and dies with that stage.
std::unique_ptr<Stage> controlStage() {
  return std::make_unique<ControlStage>();
}

}  // namespace torgov::scripted
