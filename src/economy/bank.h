// The bank's fixed amounts. Each amount has up to four buttons: deposit
// (cmd<N>vp), withdraw (cmd<N>vm), borrow (cmd<N>p) and repay (cmd<N>m).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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

}  // namespace torgov
