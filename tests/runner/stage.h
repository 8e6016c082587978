// SPDX-License-Identifier: GPL-3.0-or-later
// Where a scenario plays and how the player's hands reach the game: straight
// at the controls of the game's windows, or through the widgets a player sees
// (tests/runner/widget_stage.h). The interpreter reads and checks the script
// once; a stage only acts and reads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/control.h"
#include "core/window.h"
#include "scripted_platform.h"

namespace torgov::scripted {

class Stage {
 public:
  virtual ~Stage() = default;

  // The platform the program plays on; it lives as long as the stage.
  virtual ScriptedPlatform& platform() = 0;

  // The player. The interpreter has already found the control reachable as
  // the game sees it; a stage may refuse what its own screen does not offer
  // (failing with ScriptFailure).
  virtual void reach(const std::string& what, const Control& control) = 0;
  virtual void click(Control& control) = 0;
  virtual void hover(Control& control) = 0;
  virtual void type(Control& box, const std::string& text) = 0;
  // A drive list or a directory list takes `item` as its new text (a
  // directory by its whole path); a file list picks the file of that name,
  // which it lists.
  virtual void select(Control& list, const std::string& item) = 0;
  virtual void close(Window& window) = 0;

  // What the checks read: a box's text, a check or option button's value,
  // otherwise the caption. A stage whose screen disagrees with the control
  // fails with ScriptFailure.
  virtual std::string shown(const Control& control) = 0;
  virtual std::string caption(const Window& window) = 0;
  virtual bool visible(const Control& control) = 0;
  virtual bool locked(const Control& control) = 0;
  virtual std::vector<std::string> items(const Control& control) = 0;
  // What the control says when the mouse rests on it (its tool tip, without
  // the keys a widget adds).
  virtual std::string tip(const Control& control) = 0;
  virtual bool isOpen(const Window& window) = 0;

  // Runs after every command: lets the screen catch up with the game.
  virtual void settle() {}
};

// What a check reads from a control itself.
std::string controlText(const Control& control);

// The scripted platform alone: the player's hands on the controls.
std::unique_ptr<Stage> controlStage();

}  // namespace torgov::scripted
