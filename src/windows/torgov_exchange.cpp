// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's exchange: the season's movement of the company values,
// the exchange boxes, and trading one-percent stakes. The rules live in
// src/exchange.
#include "core/numbers.h"
#include "exchange/market.h"
#include "exchange/trading.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

// The values move unseen: the turn derives and shows the prices next.
void Torgov::cennikbirza() {
  torgov::cennikbirza(s, program().platform());
}

void Torgov::poroverkabirza() {
  torgov::poroverkabirza(s);
  showBirza();
}

void Torgov::showBirza() {
  for (std::size_t k = 0; k < kCompanyCount; ++k) {
    const CompanyState& c = s.companies[k];
    const CompanyControls& box = companyControls[k];
    box.txtdahod->setText(num(c.dahod));
    box.txtstoimostakcii->setText(num(c.stoimostakcii));
    box.txtprodazaakcii->setText(num(c.prodazaakcii));
    box.txtstoimost->setText(num(c.stoimost));
    box.txtpr->setText(num(c.pr));
  }
}

void Torgov::cmdakciip_Click(Company which) {
  if (!tell(buyShare(s, which))) return;
  showBirza();
  proverka();
}

void Torgov::cmdakciim_Click(Company which) {
  if (!tell(sellShare(s, which))) return;
  showBirza();
  proverka();
}

}  // namespace torgov
