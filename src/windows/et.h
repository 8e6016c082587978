// SPDX-License-Identifier: GPL-3.0-or-later
// The season summary: the season's incident lines first, then its news.
#pragma once

#include <array>

#include "core/window.h"
#include "season/news.h"

namespace torgov {

class et : public Window {
 public:
  static constexpr std::string_view kName = "et";
  // A season writes at most three incident lines and two news lines in each
  // of its three draws: nine lines, every one of them shown.
  static constexpr std::size_t kLines = 9;
  static_assert(kLines >= season::kSummaryLines,
                "the news table can write a longer summary than the summary window shows");

  explicit et(Program& program);

  void cmdok_Click();
  void closeRequested() override { cmdok_Click(); }

  std::array<Control*, kLines> t{};
  Control& cmdok = make("cmdok", ControlKind::CommandButton, "OK");
};

}  // namespace torgov
