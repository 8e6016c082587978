// SPDX-License-Identifier: GPL-3.0-or-later
// The bank's fixed amounts. Each amount has up to four buttons: deposit
// (cmd<N>vp), withdraw (cmd<N>vm), borrow (cmd<N>p) and repay (cmd<N>m).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_state.h"
#include "core/outcome.h"

namespace torgov {

struct BankRow {
  std::int32_t amount;
  std::string_view caption;  // the deposit and borrow buttons show the amount
  bool deposit;              // has the deposit/withdraw pair
  bool loan;                 // has the borrow/repay pair
};

// clang-format off
inline constexpr std::array<BankRow, 7> kBank{{
    {.amount = 1, .caption = "1", .deposit = false, .loan = true},
    {.amount = 100, .caption = "100", .deposit = false, .loan = true},
    {.amount = 1000, .caption = "1000", .deposit = true, .loan = true},
    {.amount = 10000, .caption = "10000", .deposit = true, .loan = true},
    {.amount = 100000, .caption = "100000", .deposit = true, .loan = true},
    {.amount = 1000000, .caption = "1000000", .deposit = true, .loan = true},
    {.amount = 10000000, .caption = "10000000", .deposit = true, .loan = false},
}};
// clang-format on

// The four operations on the amount of one row. The bank refuses silently
// (nothing moves, nothing is said) except where a refusal is named below.

// cmd<N>vp: the amount goes from the cash into the deposit.
Outcome deposit(GameState& s, std::size_t row);
// cmd<N>vm: the amount comes out of the deposit into the cash.
Outcome withdraw(GameState& s, std::size_t row);
// cmd<N>p: a loan of the amount, up to the credit limit ("Недадим" beyond
// it, naming the limit).
Outcome borrow(GameState& s, std::size_t row);
// cmd<N>m: repays the amount ("Нет денег" when the cash is short).
Outcome repay(GameState& s, std::size_t row);
// cmdnormakredita: the bank names the credit limit.
Outcome creditLimit(const GameState& s);

}  // namespace torgov
