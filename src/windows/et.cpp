// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/et.h"

#include "windows/program.h"

namespace torgov {

et::et(Program& program) : Window(program, std::string(kName), "Итоги сезона:") {
  // Boxes are named t(0) to t(8) in code, while their titles count the lines from 1.
  for (std::size_t i = 0; i < kLines; ++i) {
    t[i] = &box("t(" + std::to_string(i) + ")");
    t[i]->setTitle("Итоги сезона, строка " + std::to_string(i + 1));
  }
  cmdok.onClick = [this] { cmdok_Click(); };
}

void et::cmdok_Click() {
  program().unload(*this);
}

}  // namespace torgov
