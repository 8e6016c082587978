// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/payvhod.h"

#include "casino/door.h"
#include "core/numbers.h"
#include "windows/kazino.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

payvhod::payvhod(Program& program) : Window(program, std::string(kName), "Вход в казино") {
  Image1.setText("door");
  Image1.setTitle("Дверь казино");
  cmdpay.onClick = [this] { cmdpay_Click(); };
  cmdohrana.onClick = [this] { cmdohrana_Click(); };
  cmdexit.onClick = [this] { cmdexit_Click(); };
}

bool payvhod::opens(const Outcome& outcome) {
  return tell(program().platform(), outcome);
}

void payvhod::cmdpay_Click() {
  Program& p = program();
  GameState& s = p.state();
  dengi = s.nalichnie;
  const bool paid = opens(casino::payFee(s));
  // Turned away or let in, the door closes behind the player.
  p.unload(*this);
  if (!paid) return;
  // The fee shows in the cash box; the rest of the panel waits for the visit's end.
  if (Torgov* main = p.torgov()) main->showCash();
  p.platform().showModal(p.open<kazino>());
}

void payvhod::cmdohrana_Click() {
  Program& p = program();
  // A refusal leaves the door open: the player may still pay.
  if (!opens(casino::setGuard(p.state()))) return;
  p.unload(*this);
  p.platform().showModal(p.open<kazino>());
}

void payvhod::cmdexit_Click() {
  program().unload(*this);
}

std::optional<VarRef> payvhod::variable(std::string_view name) {
  if (name == "dengi") return VarRef{.type = VarType::I32, .i32 = &dengi};
  return std::nullopt;
}

}  // namespace torgov
