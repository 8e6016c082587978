// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's way to the casino: the door, then the tables.
#include "core/numbers.h"
#include "windows/kazino.h"
#include "windows/payvhod.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

void Torgov::showCash() {
  txtnalichnie.setText(num(s.nalichnie));
  showTips();
}

void Torgov::cmdkazino_Click() {
  Program& p = program();
  p.platform().showModal(p.open<payvhod>());
  // Whatever way the visit ended, the casino is gone and the cash it left is
  // in the state and the cash box.
  if (Window* tables = p.window(kazino::kName)) p.unload(*tables);
  // The whole panel follows the cash, as after any other deal: the worth the
  // next season judges (the win, the year's history) is the one after the
  // visit, not before it.
  proverka();
}

}  // namespace torgov
