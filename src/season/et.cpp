/*
 * Season-results window: `kLines` locked text boxes named t(0), t(1)…, and an OK button whose
 * click unloads it.
 */
#include "season/et.h"

#include "core/program.h"

namespace torgov {

et::et(Program& program) : Window(program, std::string(kName), "Итоги сезона:") {
  for (std::size_t i = 0; i < kLines; ++i) {
    t[i] = &make("t(" + std::to_string(i) + ")", ControlKind::TextBox);
    t[i]->setLocked(true);
  }
  cmdok.onClick = [this] { cmdok_Click(); };
}

void et::cmdok_Click() {
  program().unload(*this);
}

}  // namespace torgov
