// SPDX-License-Identifier: GPL-3.0-or-later
// The casino's door: pay 500, or set the guard on the doorman.
#pragma once

#include <cstdint>

#include "core/outcome.h"
#include "core/window.h"

namespace torgov {

class payvhod : public Window {
 public:
  static constexpr std::string_view kName = "payvhod";
  explicit payvhod(Program& program);

  std::int32_t dengi = 0;  // the cash the player stands at the door with

  void cmdpay_Click();
  void cmdohrana_Click();
  void cmdexit_Click();
  // Closing the door window by its own control is walking away.
  void closeRequested() override { cmdexit_Click(); }

  std::optional<VarRef> variable(std::string_view name) override;

  Control& Label1 = make("Label1", ControlKind::Label, "Заплатите за вход 500$");
  Control& Image1 = make("Image1", ControlKind::Image);
  Control& cmdpay = make("cmdpay", ControlKind::CommandButton, "Заплатить");
  Control& cmdohrana = make("cmdohrana", ControlKind::CommandButton, "Натравить охрану");
  Control& cmdexit = make("cmdexit", ControlKind::CommandButton, "Уйти");

 private:
  // Tells the player a refusal; true when the door opened.
  bool opens(const Outcome& outcome);
};

}  // namespace torgov
