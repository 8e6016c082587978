// Misfortunes of a season as the main window meets them: a lost business is
// sold and a dead staff member dismissed through their own check boxes, and
// the street's messages are shown.
#include "core/ledger.h"
#include "season/incidents.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

void Torgov::sluchai() {
  const season::Misfortunes drawn = season::sluchai(s, program().platform());
  if (drawn.loss) {
    const auto i = static_cast<std::size_t>(drawn.loss->business);
    // Clearing the box sells the business as the player's untick would.
    // A sale whose proceeds no longer fit the cash is refused, and then
    // the business stays and the summary has nothing to report.
    const std::int64_t traded = s.scet.season[index(Account::pokupki)];
    assetControls[i].chk->setValue(0);
    if (s.assets[i].est == kFalse) {
      season::reportLoss(s, *drawn.loss);
      // Sold by the misfortune, not by the player: its proceeds are the incident's.
      const std::int64_t proceeds = s.scet.season[index(Account::pokupki)] - traded;
      book(s, Account::pokupki, -proceeds);
      book(s, Account::sluchai, proceeds);
    }
  }
  if (drawn.death) {
    // The dismissal is the ordinary one; only a person really gone is reported.
    staffControls[static_cast<std::size_t>(drawn.death->who)].chk->setValue(0);
    if (s.member(drawn.death->who).est == kFalse) season::reportDeath(s, *drawn.death);
  }
}

bool Torgov::pizdelka() {
  return tell(season::pizdelka(s, program().platform()));
}

}  // namespace torgov
