// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's economy: the price list, buying and selling the fifteen
// assets, hiring and dismissing, the bank and the career ladder. The rules
// live in src/economy; the handlers show what a rule says, bring the check
// boxes and staff buttons in line with the state, and refresh.
#include "core/numbers.h"
#include "economy/bank.h"
#include "economy/career.h"
#include "economy/prices.h"
#include "economy/property.h"
#include "economy/staffing.h"
#include "season/play.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

void Torgov::inform(std::string_view title, std::string_view text) {
  program().platform().messageBox(title, text, Icon::Information);
}

bool Torgov::tell(const Outcome& outcome) {
  return torgov::tell(program().platform(), outcome);
}

// ---- the price list -------------------------------------------------------

void Torgov::cennik() {
  torgov::cennik(s, program().platform());
  showPrices();
}

void Torgov::showPrices() {
  txtcenarabochego.setText(num(s.cenarabochego));
  for (std::size_t i = 0; i < kStaffCount; ++i)
    staffControls[i].txtcena->setText(num(s.staff[i].cena));
  for (std::size_t i = 0; i < kAssetCount; ++i)
    assetControls[i].txtcena->setText(num(s.assets[i].cena));
}

// ---- assets -----------------------------------------------------------------

void Torgov::syncAsset(Asset a) {
  assetControls[index(a)].chk->setValue(s.asset(a).est == kTrue ? 1 : 0);
}

void Torgov::cmdasset_Click(Asset a) {
  if (!tell(buyAsset(s, a))) return;
  // The box's own handler sees an owned thing ticked: it sells nothing.
  syncAsset(a);
  proverka();
}

bool Torgov::boxAsksToSell(Control& box, Flag est) {
  if (est != kTrue) {
    // Nothing owned, nothing to sell; a player's tick does not stay (the
    // casino door trusts the guard's tick).
    if (box.clickedByPlayer() && box.value() != 0) box.setValue(0);
    return false;
  }
  // Only a cleared box sells: the player's untick. A tick on something
  // owned is the box catching up (a season's loss is sold by the rules and
  // the box only follows).
  return box.value() == 0;
}

void Torgov::chkasset_Click(Asset a) {
  if (!boxAsksToSell(*assetControls[index(a)].chk, s.asset(a).est)) return;
  const Outcome sale = sellAsset(s, a);
  // A refused sale puts the tick back at once: the thing stays owned.
  syncAsset(a);
  if (tell(sale)) proverka();
}

// ---- workers and staff ------------------------------------------------------

void Torgov::cmdraboci_Click() {
  if (tell(hireWorker(s))) proverka();
}

void Torgov::cmdrabocisell_Click() {
  if (tell(dismissWorker(s))) proverka();
}

void Torgov::showStaffButtons(Staff who, bool visible) {
  for (std::string_view name : kStaff[index(who)].buttons)
    if (Control* c = name.empty() ? nullptr : control(name)) c->setVisible(visible);
}

void Torgov::syncStaff(Staff who) {
  const bool employed = s.member(who).est == kTrue;
  staffControls[index(who)].chk->setValue(employed ? 1 : 0);
  showStaffButtons(who, employed);
}

void Torgov::cmdstaff_Click(Staff who) {
  if (!tell(hireStaff(s, who))) return;
  syncStaff(who);
  proverka();
}

void Torgov::chkstaff_Click(Staff who) {
  if (!boxAsksToSell(*staffControls[index(who)].chk, s.member(who).est)) return;
  const Outcome dismissal = dismissStaff(s, who);
  // A refused dismissal puts the tick back at once: the person stays.
  syncStaff(who);
  if (tell(dismissal)) proverka();
}

// ---- the bank ---------------------------------------------------------------

void Torgov::cmdvp_Click(std::size_t row) {
  if (tell(deposit(s, row))) proverka();
}

void Torgov::cmdvm_Click(std::size_t row) {
  if (tell(withdraw(s, row))) proverka();
}

void Torgov::cmdkreditp_Click(std::size_t row) {
  if (tell(borrow(s, row))) proverka();
}

void Torgov::cmdkreditm_Click(std::size_t row) {
  if (tell(repay(s, row))) proverka();
}

void Torgov::cmdnormakredita_Click() {
  tell(creditLimit(s));
}

// ---- the career ladder ------------------------------------------------------

// A new rank shows on the status panel at once.
void Torgov::cmdup_Click() {
  const Outcome held = election(s);
  // A promotion is an event of the season it is won in: the next turn's
  // journal files it there.
  for (const Message& m : held.messages)
    if (m.title == kPromotionTitle) journalAhead_.push_back(season::journalItem(m));
  if (tell(held)) proverka();
}

void Torgov::cmdobshestvo_Click() {
  tell(rankNote(s));
}

}  // namespace torgov
