// SPDX-License-Identifier: GPL-3.0-or-later
#include "casino/door.h"

#include "core/ledger.h"

namespace torgov::casino {

// With cash exactly equal to the 500 fee the door is paid and cash drops to zero. The same amount
// is booked against the casino account as -500, so the ledger matches the cash taken.
Outcome payFee(GameState& s) {
  if (s.nalichnie < kFee) return Outcome::refused("Нет", "У вас нет 500$");
  s.nalichnie -= kFee;
  book(s, Account::kazino, -kFee);
  return Outcome::ok();
}

// Only reads the state. Nothing is paid or booked when the guard lets the player in.
Outcome setGuard(const GameState& s) {
  if (s.member(Staff::ohrana).est != kTrue) return Outcome::refused("Нет", "У вас нет охраны");
  return Outcome::ok();
}

}  // namespace torgov::casino
