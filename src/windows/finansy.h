// SPDX-License-Identifier: GPL-3.0-or-later
// The history's finance page: where the money went, one row per account and
// one column per year, the newest year first. A year still running counts
// the seasons played so far. The table holds the amounts; the screen groups
// their digits, the game and its scenarios read them as plain text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ledger.h"
#include "core/registry.h"
#include "season/history.h"

namespace torgov {

// One year's column: the seasons of the year that kept their books.
struct FinanceYear {
  std::int16_t god = 0;
  std::int16_t firstSezon = 0;  // the first and the last season summed, 1..4
  std::int16_t lastSezon = 0;
  std::int32_t seasons = 0;
  Amounts amounts{};

  // The year's change of money: every account summed.
  std::int64_t itogo() const { return total(amounts); }
  // All four seasons summed.
  bool whole() const { return seasons == 4; }
};

// The columns of a history, the newest year first. Seasons recorded before
// the game kept its books are left out; a year with none of them has no
// column.
std::vector<FinanceYear> financeYears(const History& history);

// A column's heading: the year, and the seasons summed when they are not
// all four ("2001", "2002: Весна–Лето", "2003: Весна").
std::string yearCaption(const FinanceYear& year);

class FinanceTable {
 public:
  static constexpr std::string_view kTotalCaption = "Итого";

  void rebuild(const History& history);

  const std::vector<FinanceYear>& years() const { return years_; }
  // The accounts shown, in the table's order: every account, and the
  // rounding only when some year has booked any.
  const std::vector<Account>& rows() const { return rows_; }

  // The table for the scenarios, as plain text: scet<stem>(k) is the
  // amount of account <stem> in column k (0 the newest year), scetitogo(k)
  // the column's total, scetgod(k) its heading.
  std::optional<VarRef> variable(std::string_view name);

 private:
  std::vector<FinanceYear> years_;
  std::vector<Account> rows_;
  // Per column: the accounts' amounts, the total and the heading, as text.
  std::vector<std::array<std::string, kAccountCount + 2>> texts_;
};

}  // namespace torgov
