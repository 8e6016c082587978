// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sloznostigri.h"

#include "windows/program.h"

namespace torgov {

sloznostigri::sloznostigri(Program& program)
    : Window(program, std::string(kName), "Сложность игры") {
  cmdgo.onClick = [this] { cmdgo_Click(); };
}

void sloznostigri::Form_Load() {
  Option1.setValue(1);
}

void sloznostigri::cmdgo_Click() {
  auto& sloznost = program().state().sloznost;
  // Each checked option overwrites the ones above it, so Option3 wins over Option2 and Option1;
  // with none checked, sloznost keeps the value it had.
  if (Option1.value() != 0) sloznost = 1;
  if (Option2.value() != 0) sloznost = 2;
  if (Option3.value() != 0) sloznost = 3;
  program().unload(*this);
}

}  // namespace torgov
