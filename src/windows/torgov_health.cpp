// Health as the main window meets it: the deaths that end a life, and the
// doctor's two buttons.
#include "season/health.h"
#include "windows/program.h"
#include "windows/torgov.h"
#include "windows/zdorov.h"

namespace torgov {

bool Torgov::proverkanadolgojitie() {
  return tell(season::proverkanadolgojitie(s, program().platform()));
}

bool Torgov::proverkasmerti() {
  return tell(season::proverkasmerti(s));
}

void Torgov::cmdzdorovie_Click() {
  program().platform().showModal(program().open<zdorov>());
}

void Torgov::cmdhospital_Click() {
  const Outcome done = season::hospital(s);
  for (const Message& m : done.messages) inform(m.title, m.text);
  if (done.done) proverka();
}

}  // namespace torgov
