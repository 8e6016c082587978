// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/staffing.h"

#include "core/ledger.h"
#include "core/numbers.h"

namespace torgov {

// Refused at the cap, then on short cash, then when the wage would not fit the 16-bit stack slot
// or a total would leave the 32-bit range; nothing changes before every check has passed.
Outcome hireWorker(GameState& s) {
  if (std::int64_t{s.nomerrabochego} >= static_cast<std::int64_t>(kMaxWorkers))
    return Outcome::refused("Зачем?", "Зачем вам столько?");
  if (s.nalichnie < s.cenarabochego) return Outcome::refused("Нет денег", "Нет наличных");
  const std::int64_t wage = percent(10, s.cenarabochego);
  const std::int64_t expense = s.rashod + wage;
  const std::int64_t cash = std::int64_t{s.nalichnie} - s.cenarabochego;
  if (!fits16(wage) || !fits32(expense) || !fits32(cash)) return tooLarge();
  // The count goes up before the wage is stored, so the stack's slots start at 1 and the top
  // always sits at index nomerrabochego, where dismissWorker reads it.
  ++s.nomerrabochego;
  ++s.rabocii;
  book(s, Account::pokupki, -std::int64_t{s.cenarabochego});
  s.nalichnie = static_cast<std::int32_t>(cash);
  s.rashodrabochego[static_cast<std::size_t>(s.nomerrabochego)] = static_cast<std::int16_t>(wage);
  s.rashod = static_cast<std::int32_t>(expense);
  return Outcome::ok();
}

// No cash comes back: only the top wage leaves the expense, and the counts drop by one. The wage
// slot itself is left as it was and is overwritten by the next hire.
Outcome dismissWorker(GameState& s) {
  if (s.nomerrabochego < 1) return Outcome::refused("Нет рботников", "У вас нет рабочих");
  // Last hired, first out: the wage on top of the stack goes.
  const std::int64_t expense =
      std::int64_t{s.rashod} - s.rashodrabochego[static_cast<std::size_t>(s.nomerrabochego)];
  if (!fits32(expense)) return tooLarge();
  s.rashod = static_cast<std::int32_t>(expense);
  --s.rabocii;
  --s.nomerrabochego;
  return Outcome::ok();
}

// Works like hireWorker, but the wage is kept on the member rather than on a stack, so it only has
// to fit 32 bits. Refused when the member is not marked unemployed, then on short cash.
Outcome hireStaff(GameState& s, Staff who) {
  const StaffRow& row = kStaff[index(who)];
  StaffState& m = s.member(who);
  if (m.est != kFalse) return Outcome::refused("Нельзя", std::string(row.ownedText));
  if (s.nalichnie < m.cena) return Outcome::refused("Нет денег", std::string(row.cashText));
  const std::int64_t wage = percent(10, m.cena);
  const std::int64_t expense = s.rashod + wage;
  const std::int64_t cash = std::int64_t{s.nalichnie} - m.cena;
  if (!fits32(wage) || !fits32(expense) || !fits32(cash)) return tooLarge();
  m.rashod = static_cast<std::int32_t>(wage);
  s.rashod = static_cast<std::int32_t>(expense);
  book(s, Account::pokupki, -std::int64_t{m.cena});
  s.nalichnie = static_cast<std::int32_t>(cash);
  // The member's price stays in m.cena, and the wage in m.rashod until the next hire.
  m.marker = 1;
  m.est = kTrue;
  return Outcome::ok();
}

namespace {

// Shared by the checked and the unchecked dismissal. The pin only matters for loseStaff, because
// dismissStaff has already refused any expense outside the range. The member's wage stays
// recorded.
void dismiss(GameState& s, Staff who, std::int64_t expense) {
  StaffState& m = s.member(who);
  m.marker = 0;
  m.est = kFalse;
  s.rashod = clamp32(expense);
}

}  // namespace

Outcome dismissStaff(GameState& s, Staff who) {
  const StaffState& m = s.member(who);
  if (m.est != kTrue) return Outcome::silent();
  const std::int64_t expense = std::int64_t{s.rashod} - m.rashod;
  if (!fits32(expense)) return tooLarge();
  dismiss(s, who, expense);
  return Outcome::ok();
}

// The same expense as dismissStaff, but a result outside the range is pinned instead of refused.
void loseStaff(GameState& s, Staff who) {
  const StaffState& m = s.member(who);
  if (m.est != kTrue) return;
  dismiss(s, who, std::int64_t{s.rashod} - m.rashod);
}

}  // namespace torgov
