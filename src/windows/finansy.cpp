// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/finansy.h"

#include "core/numbers.h"

namespace torgov {

std::vector<FinanceYear> financeYears(const History& history) {
  std::vector<FinanceYear> years;
  // Walks newest first, so columns come out newest year first and a year's seasons are met from
  // last to first. For example, Весна..Зима 2001 then Весна 2002 give [2002 with seasons 1, 2001
  // with seasons 4].
  for (auto season = history.rbegin(); season != history.rend(); ++season) {
    // Seasons without books (no scet) add nothing to any column.
    if (!season->scet) continue;
    // A column opens whenever the year differs from the previous column's, so a year gets one
    // column only while its seasons lie next to each other.
    if (years.empty() || years.back().god != season->god) {
      years.push_back({.god = season->god,
                       .firstSezon = season->sezon,
                       .lastSezon = season->sezon,
                       .seasons = 0,
                       .amounts = {}});
    }
    FinanceYear& year = years.back();
    // Read newest first: each season found is earlier than the last one.
    year.firstSezon = season->sezon;
    ++year.seasons;
    for (std::size_t i = 0; i < kAccountCount; ++i) year.amounts[i] += (*season->scet)[i];
  }
  return years;
}

std::string yearCaption(const FinanceYear& year) {
  std::string caption = num(year.god);
  // Four seasons give just the year, e.g. "2001".
  if (year.whole()) return caption;
  caption += ": " + std::string(seasonName(year.firstSezon));
  if (year.lastSezon != year.firstSezon) caption += "–" + std::string(seasonName(year.lastSezon));
  return caption;
}

void FinanceTable::rebuild(const History& history) {
  years_ = financeYears(history);
  rows_.clear();
  for (const AccountRow& row : kAccounts) {
    // Accounts marked shownWhenZero always get a row; others only when some year booked a non-zero
    // amount.
    bool booked = row.shownWhenZero;
    for (const FinanceYear& year : years_) booked = booked || year.amounts[index(row.id)] != 0;
    if (booked) rows_.push_back(row.id);
  }
  // The texts are indexed by account, then the total at kAccountCount, then the caption at
  // kAccountCount+1. variable() reads them, so it sees nothing before a rebuild.
  texts_.assign(years_.size(), {});
  for (std::size_t k = 0; k < years_.size(); ++k) {
    for (std::size_t i = 0; i < kAccountCount; ++i) texts_[k][i] = num(years_[k].amounts[i]);
    texts_[k][kAccountCount] = num(years_[k].itogo());
    texts_[k][kAccountCount + 1] = yearCaption(years_[k]);
  }
}

std::optional<VarRef> FinanceTable::variable(std::string_view name) {
  const auto open = name.find('(');
  if (open == std::string_view::npos || !name.ends_with(")") || !name.starts_with("scet"))
    return std::nullopt;
  std::int64_t k = 0;
  // With no columns the upper bound is -1, so every index is refused.
  if (!parseWhole(std::string(name.substr(open + 1, name.size() - open - 2)), 0,
                  static_cast<std::int64_t>(texts_.size()) - 1, k))
    return std::nullopt;
  const std::string_view stem = name.substr(4, open - 4);
  // This starts one past the last cell, so a stem that matches nothing is refused below.
  std::size_t cell = kAccountCount + 2;
  if (stem == "itogo") cell = kAccountCount;
  if (stem == "god") cell = kAccountCount + 1;
  for (const AccountRow& row : kAccounts)
    if (row.stem == stem) cell = index(row.id);
  if (cell >= kAccountCount + 2) return std::nullopt;
  // The pointer stays valid only until the next rebuild reassigns texts_.
  return VarRef{.type = VarType::Text, .text = &texts_[static_cast<std::size_t>(k)][cell]};
}

}  // namespace torgov
