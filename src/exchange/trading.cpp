// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/trading.h"

#include "core/ledger.h"
#include "core/numbers.h"
#include "exchange/market.h"

namespace torgov {

// dahod is the income of the current holding, so the season income swaps it for the income of
// pr+1. It is formed before pr changes, and poroverkabirza then sets dahod to the new holding's
// income, so the next trade takes out the right amount.
Outcome buyShare(GameState& s, Company which) {
  CompanyState& c = s.company(which);
  if (c.stoimost < 0)
    return Outcome::refused("Банкрот", "Эта компания банкрот, у неё нельзя покупать акции");
  if (c.pr > 99)
    return Outcome::refused("У вас уже есть", "У вас 100% акций, больше их быть не может");
  // Example: a company worth 1,000,000 has a price of 2,500 for one percent (value × 25 / 10000)
  // and pays 1,000 back for it (value × 10 / 10000).
  if (s.nalichnie < c.stoimostakcii) return Outcome::refused("Нет денег", "Нет наличных");
  const std::int64_t revenue =
      std::int64_t{s.dohod} - c.dahod + incomeOf(c.stoimost, std::int64_t{c.pr} + 1);
  const std::int64_t cash = std::int64_t{s.nalichnie} - c.stoimostakcii;
  if (!fits32(revenue) || !fits32(cash)) return tooLarge();
  book(s, Account::pokupki, -std::int64_t{c.stoimostakcii});
  s.nalichnie = static_cast<std::int32_t>(cash);
  ++c.pr;
  poroverkabirza(s);
  s.dohod = static_cast<std::int32_t>(revenue);
  return Outcome::ok();
}

Outcome sellShare(GameState& s, Company which) {
  CompanyState& c = s.company(which);
  if (c.pr < 1) return Outcome::refused("У вас их нет", "У вас 0% акций, меньше их быть не может");
  // The season income is re-based as on a purchase: the old income out, the
  // income of the smaller holding in, so no rounding remainder stays behind.
  const std::int64_t revenue =
      std::int64_t{s.dohod} - c.dahod + incomeOf(c.stoimost, std::int64_t{c.pr} - 1);
  // The cash goes up by the buy-back price, not by what was paid, so every round trip loses money.
  const std::int64_t cash = std::int64_t{s.nalichnie} + c.prodazaakcii;
  if (!fits32(revenue) || !fits32(cash)) return tooLarge();
  book(s, Account::pokupki, c.prodazaakcii);
  s.nalichnie = static_cast<std::int32_t>(cash);
  --c.pr;
  // The prices depend only on the value, which has not moved; this call brings dahod in line with
  // the smaller holding.
  poroverkabirza(s);
  s.dohod = static_cast<std::int32_t>(revenue);
  return Outcome::ok();
}

}  // namespace torgov
