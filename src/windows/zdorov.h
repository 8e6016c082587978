// SPDX-License-Identifier: GPL-3.0-or-later
// The doctor's prognosis: the health level in words and the age the player
// will not live beyond.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/window.h"

namespace torgov {

class zdorov : public Window {
 public:
  static constexpr std::string_view kName = "zdorov";
  explicit zdorov(Program& program);

  void Form_Load() override;
  void cmdok_Click();

  // The phrase the doctor says about a health level (kHealthMin..kHealthMax).
  static std::string_view phrase(std::int16_t zdorovie);

  Control& Image1 = make("Image1", ControlKind::Image);
  Control& txt1 = box("txt1");
  Control& txt2 = box("txt2");
  Control& cmdok = make("cmdok", ControlKind::CommandButton, "OK");
};

}  // namespace torgov
