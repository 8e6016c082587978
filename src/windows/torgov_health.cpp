// SPDX-License-Identifier: GPL-3.0-or-later
// The doctor's two buttons.
#include "season/health.h"
#include "windows/program.h"
#include "windows/torgov.h"
#include "windows/zdorov.h"

namespace torgov {

void Torgov::cmdzdorovie_Click() {
  program().platform().showModal(program().open<zdorov>());
}

void Torgov::cmdhospital_Click() {
  if (tell(season::hospital(s))) proverka();
}

}  // namespace torgov
