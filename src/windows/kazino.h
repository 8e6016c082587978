// SPDX-License-Identifier: GPL-3.0-or-later
// The casino: chips bought in lots, the wheel of twelve fields and the
// one-armed bandit. Nothing of a visit survives it but the cash.
#pragma once

#include <array>
#include <cstdint>

#include "casino/casino.h"
#include "core/window.h"

namespace torgov {

class kazino : public Window {
 public:
  static constexpr std::string_view kName = "kazino";
  explicit kazino(Program& program);

  // The visit: the cash, the chips and the wheel's marks.
  CasinoState visit;

  void Form_Load() override;
  void proverka();
  void Command_Click(Lot lot);
  void tusovka();
  void tusovkaloh();
  void cmds_Click(std::size_t field);
  void cmdgo_Click();
  void cmdgoloh_Click();
  void cmdexit_Click();
  // Leaving by the window's own close control exchanges the chips too: the
  // player's chips are never lost.
  void closeRequested() override { cmdexit_Click(); }

  std::optional<VarRef> variable(std::string_view name) override;

  Control& Label1 = make("Label1", ControlKind::Label, "Обменять деньги на фишки:");
  Control& Label8 = make("Label8", ControlKind::Label, "Всего:      Сумма:");
  Control& txtcall = box("txtcall");
  Control& lbldeneg = make("lbldeneg", ControlKind::Label, "Денег:");
  Control& txtnal = box("txtnal");
  Control& Label10 = make("Label10", ControlKind::Label, "Одна ставка - 10 фишек");
  Control& cmdgo = make("cmdgo", ControlKind::CommandButton, "Крутить");
  Control& Label9 = make("Label9", ControlKind::Label, "Лохотрон стоимость - 5 фишек");
  Control& cmdgoloh = make("cmdgoloh", ControlKind::CommandButton, "Дёрнуть");
  Control& cmdexit = make("cmdexit", ControlKind::CommandButton, "Обменять фишки и уйти");
  // What a chip brings at the way out, whatever lot it came in.
  Control& lblobmen = make("lblobmen", ControlKind::Label);

  struct LotControls {
    Control* label;   // price
    Control* button;  // "Купить"
    Control* call;    // lot count
    Control* cs;      // chip sum
  };
  std::array<LotControls, kLotCount> lotControls{};
  std::array<Control*, kFields + 1> cmds{};       // index 1..12
  std::array<Control*, kMaxMarks> wheelLegend{};  // one mark first
  // The reels: per reel (1..3) a smiling, a neutral and a sad face.
  std::array<std::array<Control*, 3>, 3> faces{};
  // The bandit's legend: three small faces and the prize, per winning row.
  std::array<std::array<Control*, 3>, kBandit.size()> legendFaces{};
  std::array<Control*, kBandit.size()> banditLegend{};

 private:
  void tell(const Outcome& outcome);
  // Each lot's chips and price, and whether the cash covers it.
  void showTips();
};

}  // namespace torgov
