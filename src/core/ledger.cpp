// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ledger.h"

#include "core/game_state.h"

namespace torgov {

std::int64_t money(const GameState& s) {
  // Summed in 64 bits, so adding two 32-bit fields and subtracting a third cannot overflow.
  return std::int64_t{s.nalichnie} + s.bank - s.kredit;
}

void book(GameState& s, Account a, std::int64_t amount) {
  s.scet.book(a, amount);
}

void book(GameState& s, Account a, std::int64_t nominal, std::int64_t real) {
  s.scet.book(a, nominal);
  // Books only the difference, so that money still equals opening plus the season's total: nominal
  // 100 pinned to real 90 books 100 here and -10 as rounding.
  if (real != nominal) s.scet.book(Account::okruglenie, real - nominal);
}

void openLedger(GameState& s) {
  s.scet = Ledger{.season = {}, .opening = money(s)};
}

Amounts closeLedger(GameState& s) {
  const Amounts closed = s.scet.season;
  // Moving the opening by the closed total keeps the invariant once the season's amounts are
  // zeroed.
  s.scet.opening += total(closed);
  s.scet.season = {};
  return closed;
}

}  // namespace torgov
