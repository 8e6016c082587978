// Hiring and dismissing: workers as a stack of wages, and the three staff
// members with one hire and one dismissal handler for all.
#include "core/numbers.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

void Torgov::cmdraboci_Click() {
  if (nomerrabochego > 49) return inform("Зачем?", "Зачем вам столько?");
  if (nalichnie < cenarabochego) return inform("Нет денег", "Нет наличных");
  const std::int64_t wage = percent(10, cenarabochego);
  const std::int64_t expense = rashod + wage;
  const std::int64_t cash = std::int64_t{nalichnie} - cenarabochego;
  if (!fits16(wage) || !fits32(expense) || !fits32(cash)) return refuseTooLarge();
  ++nomerrabochego;
  ++rabocii;
  nalichnie = static_cast<std::int32_t>(cash);
  rashodrabochego[static_cast<std::size_t>(nomerrabochego)] = static_cast<std::int16_t>(wage);
  rashod = static_cast<std::int32_t>(expense);
  proverka();
}

void Torgov::cmdrabocisell_Click() {
  if (nomerrabochego < 1) return inform("Нет рботников", "У вас нет рабочих");
  // Last hired, first out: the wage on top of the stack goes.
  const std::int64_t expense =
      std::int64_t{rashod} - rashodrabochego[static_cast<std::size_t>(nomerrabochego)];
  if (!fits32(expense)) return refuseTooLarge();
  rashod = static_cast<std::int32_t>(expense);
  --rabocii;
  --nomerrabochego;
  proverka();
}

void Torgov::showStaffButtons(Staff who, bool visible) {
  for (std::string_view name : kStaff[static_cast<std::size_t>(who)].buttons)
    if (Control* c = name.empty() ? nullptr : control(name)) c->setVisible(visible);
}

void Torgov::cmdstaff_Click(Staff who) {
  const std::size_t i = static_cast<std::size_t>(who);
  const StaffRow& row = kStaff[i];
  StaffState& s = staff[i];
  if (s.est != kFalse) return inform("Нельзя", row.ownedText);
  if (nalichnie < s.cena) return inform("Нет денег", row.cashText);
  const std::int64_t wage = percent(10, s.cena);
  const std::int64_t expense = rashod + wage;
  const std::int64_t cash = std::int64_t{nalichnie} - s.cena;
  if (!fits32(wage) || !fits32(expense) || !fits32(cash)) return refuseTooLarge();
  s.rashod = static_cast<std::int32_t>(wage);
  rashod = static_cast<std::int32_t>(expense);
  nalichnie = static_cast<std::int32_t>(cash);
  // Ticked while the flag is still clear: the box's click handling dismisses nobody.
  staffControls[i].chk->setValue(1);
  showStaffButtons(who, true);
  s.marker = 1;
  s.est = kTrue;
  proverka();
}

void Torgov::chkstaff_Click(Staff who) {
  const std::size_t i = static_cast<std::size_t>(who);
  StaffState& s = staff[i];
  Control& box = *staffControls[i].chk;
  if (s.est != kTrue) {
    // Nobody to dismiss; a player's tick does not stay (the casino door
    // trusts the guard's tick).
    if (box.clickedByPlayer() && box.value() != 0) box.setValue(0);
    return;
  }
  const std::int64_t expense = std::int64_t{rashod} - s.rashod;
  if (!fits32(expense)) {
    keepTicked(box, s.est);
    return refuseTooLarge();
  }
  s.marker = 0;
  s.est = kFalse;
  rashod = static_cast<std::int32_t>(expense);
  showStaffButtons(who, false);
  box.setValue(0);
  proverka();
}

}  // namespace torgov
