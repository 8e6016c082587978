// SPDX-License-Identifier: GPL-3.0-or-later
// The season's price list: nineteen draws in a fixed order, r * A + B + T.
#include "economy/prices.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/registry.h"
#include "fake_platform.h"

namespace torgov {
namespace {

// Tests the season price list. Each of nineteen prices is round(r × spread + base + T), where T is
// the year term, taken from a queued draw r in a fixed order. PriceRow holds one row's constants,
// yearTerm supplies T, and the fixture reads each price both as a program variable and as the text
// of the matching "txt" control. The cases check the bottom and top of every range, the drawing
// order, ties rounding to even, the yearly rise of the rows that use the year, and that fields
// other than `cena` are left alone.
struct PriceRow {
  const char* variable;
  std::int32_t spread;
  std::int32_t base;
  std::int32_t yearOffset;  // T = god + yearOffset for staff
  bool byYear;
};

// The price list has nineteen prices: a fact of the rules the game's own
// count is checked against.
constexpr std::size_t kPricesOfTheRules = 19;
// The game's own draw count must match the number of prices, because each price consumes exactly
// one draw.
static_assert(kPriceDraws == kPricesOfTheRules, "the price list draws one value per price");

// The price list in drawing order, as the game describes it.
const PriceRow kRows[] = {
    {"cenarabochego", 1000, 1000, -1500, true}, {"cenavrach", 1000, 15000, -1500, true},
    {"cenaadvokat", 3000, 30000, 0, true},      {"cenaohrana", 10000, 50000, 1500, true},
    {"cenabara", 1000, 10000, 0, false},        {"cenazabegalovki", 2000, 20000, 0, false},
    {"cenadoma", 5000, 40000, 0, false},        {"cenahotel3", 20000, 100000, 0, false},
    {"cenahotel4", 40000, 330000, 0, false},    {"cenahotel5", 100000, 485000, 0, false},
    {"cenaairporta", 200000, 700000, 0, false}, {"cenafabriki", 300000, 1000000, 0, false},
    {"cenazavoda", 1000000, 2000000, 0, false}, {"cenamotocikl", 500, 500, 0, false},
    {"cenacar", 2000, 2000, 0, false},          {"cenahome", 3000, 5000, 0, false},
    {"cenawilla", 20000, 200000, 0, false},     {"cenaair", 50000, 500000, 0, false},
    {"cenacastle", 200000, 1000000, 0, false},
};

static_assert(std::size(kRows) == kPricesOfTheRules);

// Only rows with byYear get a year term. For the first row at god 1999 it is 1999 - 1500 = 499, so
// a zero draw gives 1000 + 499 = 1499.
std::int64_t yearTerm(const PriceRow& row, std::int16_t god) {
  return row.byYear ? god + row.yearOffset : 0;
}

class PriceListChecks : public test::StartedGame {
 protected:
  GameState& state() { return program.state(); }
  // A missing variable is flagged and gives "?", so the caller's comparison fails instead of
  // dereferencing an empty optional.
  std::string price(const PriceRow& row) {
    const auto ref = program.variable(row.variable);
    EXPECT_TRUE(ref.has_value()) << row.variable;
    return ref ? formatVar(*ref) : std::string("?");
  }
  // The text read back is what the window displays, so it checks the control as well as the stored
  // variable.
  std::string shown(const PriceRow& row) {
    const Control* box = game().control(std::string("txt") + row.variable);
    EXPECT_NE(box, nullptr) << row.variable;
    return box ? box->text() : std::string("?");
  }
};

TEST_F(PriceListChecks, ADrawOfZeroGivesBasePlusYearTerm) {
  state().god = 1999;
  platform.rngFill = 0.0f;
  game().cennik();
  for (const PriceRow& row : kRows) {
    const std::string expected = num(row.base + yearTerm(row, 1999));
    EXPECT_EQ(price(row), expected) << row.variable;
    EXPECT_EQ(shown(row), expected) << row.variable;
  }
  EXPECT_EQ(state().cenarabochego, 1499);
  EXPECT_EQ(state().member(Staff::advokat).cena, 31999);
  // The other fixed checks follow the same sum: 30000 + 1999 = 31999, and 50000 + 1999 + 1500 =
  // 53499.
  EXPECT_EQ(state().member(Staff::ohrana).cena, 53499);
}

TEST_F(PriceListChecks, ADrawJustBelowOneReachesTheTopOfEveryRange) {
  state().god = 1999;
  // With r just below one, r × spread comes within a fraction of the spread and rounds up to it.
  // For example, 0.99999994 × 1000000 is 999999.94, which gives 1000000.
  platform.rngFill = std::nextafter(1.0f, 0.0f);
  cennik(state(), platform);
  for (const PriceRow& row : kRows)
    EXPECT_EQ(price(row), num(row.spread + row.base + yearTerm(row, 1999))) << row.variable;
}

TEST_F(PriceListChecks, DrawsFollowTheListOrder) {
  state().god = 2003;
  // Distinct values, exact in single precision, one per row.
  std::vector<float> rs;
  for (std::size_t i = 0; i < kPricesOfTheRules; ++i)
    rs.push_back(static_cast<float>(i + 1) / 32.0f);
  platform.rng.assign(rs.begin(), rs.end());
  game().cennik();
  EXPECT_TRUE(platform.rng.empty());
  EXPECT_EQ(platform.draws.size(), kPricesOfTheRules);
  // The price list reseeds the generator exactly once per run.
  EXPECT_EQ(platform.reseeds, 1);
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const PriceRow& row = kRows[i];
    const double exact = static_cast<double>(rs[i]) * row.spread + row.base + yearTerm(row, 2003);
    // nearbyint in the default rounding mode rounds ties to even, matching the game's rounding.
    EXPECT_EQ(price(row), num(static_cast<std::int64_t>(std::nearbyint(exact)))) << row.variable;
    EXPECT_EQ(shown(row), price(row)) << row.variable;
  }
}

TEST_F(PriceListChecks, HalfwayPricesRoundToEven) {
  // 1/16 of 1000 is 62.5 and 3/16 is 187.5.
  platform.rngFill = 0.0625f;
  cennik(state(), platform);
  EXPECT_EQ(state().asset(Asset::bar).cena, 10062);
  // This assumes the fixture's god is 1999, giving 62.5 + 1000 + 499 = 1561.5, which rounds to the
  // even 1562.
  EXPECT_EQ(state().cenarabochego, 1562);  // 1561.5 at 1999
  platform.rngFill = 0.1875f;
  cennik(state(), platform);
  // 187.5 rounds to the even 188, so this tie goes up where 62.5 went down.
  EXPECT_EQ(state().asset(Asset::bar).cena, 10188);
}

TEST_F(PriceListChecks, StaffPricesRiseOneDollarAYear) {
  // Every spread is even, so half of it is whole, and a one-step change in the year term shifts
  // the price by exactly one.
  platform.rngFill = 0.5f;
  state().god = 1999;
  cennik(state(), platform);
  std::vector<std::string> before;
  for (const PriceRow& row : kRows) before.push_back(price(row));
  state().god = 2000;
  cennik(state(), platform);
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const PriceRow& row = kRows[i];
    std::int64_t old = 0;
    // Prices are read back as text and parsed within the 32-bit range, so they can be compared
    // arithmetically.
    ASSERT_TRUE(parseWhole(before[i], kI32Min, kI32Max, old));
    EXPECT_EQ(price(row), num(old + (row.byYear ? 1 : 0))) << row.variable;
  }
}

TEST_F(PriceListChecks, DrawingLeavesWhatIsOwnedAlone) {
  AssetState& bar = state().asset(Asset::bar);
  bar.pokupka = 10500;
  bar.rashod = 630;
  bar.dohod = 840;
  state().member(Staff::vrach).rashod = 777;
  platform.rngFill = 0.75f;
  cennik(state(), platform);
  EXPECT_EQ(bar.pokupka, 10500);
  EXPECT_EQ(bar.rashod, 630);
  EXPECT_EQ(bar.dohod, 840);
  EXPECT_EQ(state().member(Staff::vrach).rashod, 777);
  // Only `cena` changes: 10000 + 0.75 × 1000 = 10750.
  EXPECT_EQ(bar.cena, 10750);
}

}  // namespace
}  // namespace torgov
