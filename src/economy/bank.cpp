// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/bank.h"

#include "core/numbers.h"

namespace torgov {

// row must index kBank. n is 64-bit, so the sums below are computed without 32-bit overflow.
Outcome deposit(GameState& s, std::size_t row) {
  const std::int64_t n = kBank[row].amount;
  if (s.nalichnie < n) return Outcome::silent();
  // For example, a deposit of 2,140,000,000 plus 10,000,000 does not fit 32 bits, so the bank
  // refuses silently and nothing moves.
  if (!fits32(s.bank + n)) return Outcome::silent();
  s.bank = static_cast<std::int32_t>(s.bank + n);
  s.nalichnie = static_cast<std::int32_t>(s.nalichnie - n);
  return Outcome::ok();
}

Outcome withdraw(GameState& s, std::size_t row) {
  const std::int64_t n = kBank[row].amount;
  if (s.bank < n) return Outcome::silent();
  if (!fits32(s.nalichnie + n)) return Outcome::silent();
  s.bank = static_cast<std::int32_t>(s.bank - n);
  s.nalichnie = static_cast<std::int32_t>(s.nalichnie + n);
  return Outcome::ok();
}

Outcome borrow(GameState& s, std::size_t row) {
  const std::int64_t n = kBank[row].amount;
  // Checks the loan total, not the cash. With kredit 9,500 and a limit of 10,000, borrowing 1,000
  // is refused and the message names the limit.
  if (s.kredit + n > s.normakredita)
    return Outcome::refused(
        "Недадим", "Больше мы тебе ничего не дадим вот твоя норма: " + num(s.normakredita));
  if (!fits32(s.nalichnie + n)) return tooLarge();
  s.kredit = static_cast<std::int32_t>(s.kredit + n);
  s.nalichnie = static_cast<std::int32_t>(s.nalichnie + n);
  return Outcome::ok();
}

Outcome repay(GameState& s, std::size_t row) {
  const std::int64_t n = kBank[row].amount;
  // Owing less than the amount is checked first and refused silently. Only then is a cash
  // shortfall refused by name.
  if (s.kredit < n) return Outcome::silent();
  if (s.nalichnie < n) return Outcome::refused("Нет денег", "Нет денег");
  s.kredit = static_cast<std::int32_t>(s.kredit - n);
  s.nalichnie = static_cast<std::int32_t>(s.nalichnie - n);
  return Outcome::ok();
}

Outcome creditLimit(const GameState& s) {
  // Nothing changes: the answer is the message alone.
  return Outcome::silent().say("Норма кредита", "Ваша норма: " + num(s.normakredita));
}

}  // namespace torgov
