// SPDX-License-Identifier: GPL-3.0-or-later
// The ten listed companies, in the order used everywhere.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/family.h"

namespace torgov {

enum class Company : std::uint8_t {
  microsoft,
  ibm,
  mara,
  oil,
  microsystem,
  creative,
  ntt,
  gramada,
  misumi,
  kodak,
  kCount
};

inline constexpr std::size_t kCompanyCount = kCountOf<Company>;

struct CompanyRow {
  Company id;
  std::string_view stem;        // variables and boxes: stoimost<stem>, txtpr<stem>
  std::string_view buttonStem;  // buttons cmd<buttonStem>p / cmd<buttonStem>m
  std::string_view caption;     // the buy button
  std::string_view hintName;    // the name the hint line uses
  std::int32_t start;           // value at a new game
  std::int32_t rise;            // random rise scale per season
  std::int32_t newsStep;        // fall per grade of bad news
};

// clang-format off
inline constexpr std::array<CompanyRow, kCompanyCount> kCompanies{{
    {.id = Company::microsoft, .stem = "microsoft", .buttonStem = "microsoft", .caption = "Microsoft", .hintName = "Microsoft", .start = 5000000, .rise = 500000, .newsStep = 300000},
    {.id = Company::ibm, .stem = "ibm", .buttonStem = "ibm", .caption = "IBM", .hintName = "IBM", .start = 4000000, .rise = 400000, .newsStep = 250000},
    {.id = Company::mara, .stem = "mara", .buttonStem = "mechta", .caption = "CocaCola", .hintName = "Мечта", .start = 5000000, .rise = 540000, .newsStep = 250000},
    {.id = Company::oil, .stem = "oil", .buttonStem = "oil", .caption = "RussianOIL", .hintName = "RussianOIL", .start = 3000000, .rise = 400000, .newsStep = 400000},
    {.id = Company::microsystem, .stem = "microsystem", .buttonStem = "microsystem", .caption = "Microsystem", .hintName = "Microsystem", .start = 3500000, .rise = 300000, .newsStep = 140000},
    {.id = Company::creative, .stem = "creative", .buttonStem = "creative", .caption = "Creative", .hintName = "Creative", .start = 750000, .rise = 200000, .newsStep = 100000},
    {.id = Company::ntt, .stem = "ntt", .buttonStem = "ntt", .caption = "NTT", .hintName = "NTT", .start = 2750000, .rise = 360000, .newsStep = 200000},
    {.id = Company::gramada, .stem = "gramada", .buttonStem = "gramada", .caption = "Gramada", .hintName = "Gramada", .start = 500000, .rise = 260000, .newsStep = 60000},
    {.id = Company::misumi, .stem = "misumi", .buttonStem = "misumi", .caption = "Mitsumi", .hintName = "Misumi", .start = 1000000, .rise = 260000, .newsStep = 100000},
    {.id = Company::kodak, .stem = "kodak", .buttonStem = "kodak", .caption = "Kodak", .hintName = "Kodak", .start = 2500000, .rise = 320000, .newsStep = 190000},
}};
// clang-format on

static_assert(matchesEnum(kCompanies), "one company row per member, in enum order");

struct CompanyState {
  std::int32_t stoimost = 0;       // company value; below 0 bankrupt
  std::int32_t stoimostakcii = 0;  // price of one percent
  std::int32_t prodazaakcii = 0;   // paid for one percent sold back
  std::int32_t dahod = 0;          // the player's season income from it
  std::int32_t pr = 0;             // percent held
  std::int16_t novost = 0;         // this season's news grade
};

}  // namespace torgov
