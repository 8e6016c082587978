// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's money went: every change of the money (cash and
// deposit less the loan) booked by what caused it. Money moved between the
// cash, the deposit and the loan is no change and is never booked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/family.h"

namespace torgov {

struct GameState;

// What a change of money is booked under, in the order the finance table
// lists them.
enum class Account : std::uint8_t {
  predpriatia,  // the businesses' season income
  akcii,        // the shares' season income
  rashod,       // the season's upkeep and wages, one amount
  vklad,        // the deposit's interest at the year's end
  kredit,       // the loan's interest of the season
  pokupki,      // property, businesses and shares bought and sold, staff hired
  sluchai,      // robbery, theft, a business lost and sold off
  kazino,       // a visit to the casino: the door's fee and what the tables gave
  bolnica,      // the emergency hospitalisation
  okruglenie,   // what a figure pinned at the end of its range made vanish or appear
  kCount
};

inline constexpr std::size_t kAccountCount = kCountOf<Account>;

struct AccountRow {
  Account id;
  std::string_view stem;     // the finance table's variables: scet<stem>
  std::string_view caption;  // the finance table's row
  bool shownWhenZero;        // a row the player sees even when nothing was booked
};

// clang-format off
inline constexpr std::array<AccountRow, kAccountCount> kAccounts{{
    {.id = Account::predpriatia, .stem = "predpriatia", .caption = "Доход предприятий", .shownWhenZero = true},
    {.id = Account::akcii, .stem = "akcii", .caption = "Доход с акций", .shownWhenZero = true},
    {.id = Account::rashod, .stem = "rashod", .caption = "Расходы сезона", .shownWhenZero = true},
    {.id = Account::vklad, .stem = "vklad", .caption = "Проценты по вкладу", .shownWhenZero = true},
    {.id = Account::kredit, .stem = "kredit", .caption = "Проценты по кредиту", .shownWhenZero = true},
    {.id = Account::pokupki, .stem = "pokupki", .caption = "Покупки и продажи", .shownWhenZero = true},
    {.id = Account::sluchai, .stem = "sluchai", .caption = "Происшествия", .shownWhenZero = true},
    {.id = Account::kazino, .stem = "kazino", .caption = "Казино", .shownWhenZero = true},
    {.id = Account::bolnica, .stem = "bolnica", .caption = "Больница", .shownWhenZero = true},
    {.id = Account::okruglenie, .stem = "okruglenie", .caption = "Округление", .shownWhenZero = false},
}};
// clang-format on

static_assert(matchesEnum(kAccounts), "one ledger row per account, in enum order");

// The amounts of one season (or of a year summed), by account.
using Amounts = std::array<std::int64_t, kAccountCount>;

constexpr std::int64_t total(const Amounts& a) {
  std::int64_t sum = 0;
  for (std::int64_t v : a) sum += v;
  return sum;
}

// The running count: what the season not yet closed has booked, and the
// money it began with. Always money == opening + total(season).
struct Ledger {
  Amounts season{};
  std::int64_t opening = 0;

  void book(Account a, std::int64_t amount) { season[index(a)] += amount; }
};

// The player's money: cash and deposit less the loan.
std::int64_t money(const GameState& s);

// Books a change of money under `a`.
void book(GameState& s, Account a, std::int64_t amount);
// Books a change whose figure was pinned to its range: `nominal` under `a`,
// and what the pinning took away or added (`real` - `nominal`) as rounding.
void book(GameState& s, Account a, std::int64_t nominal, std::int64_t real);

// A new game or a load: the count starts afresh from the money as it stands.
void openLedger(GameState& s);
// A season closed: its amounts leave the running count for the season's
// record, and the next season begins with the money this one ended with.
Amounts closeLedger(GameState& s);

}  // namespace torgov
