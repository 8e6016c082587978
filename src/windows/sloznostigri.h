// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty window, asked once at the first start of the program.
#pragma once

#include "core/window.h"

namespace torgov {

class sloznostigri : public Window {
 public:
  static constexpr std::string_view kName = "sloznostigri";
  explicit sloznostigri(Program& program);

  void Form_Load() override;
  void cmdgo_Click();
  // Closing the window by its own control plays with the selected option,
  // so a game never starts without a difficulty.
  void closeRequested() override { cmdgo_Click(); }

  Control& Option1 = make("Option1", ControlKind::OptionButton, "Легко");
  Control& Option2 = make("Option2", ControlKind::OptionButton, "Средне");
  Control& Option3 = make("Option3", ControlKind::OptionButton, "Трудно");
  Control& cmdgo = make("cmdgo", ControlKind::CommandButton, "Играть");
};

}  // namespace torgov
