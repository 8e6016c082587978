// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange's season: values move by rise, difficulty, news and the one
// jump; prices and incomes follow from the values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "exchange/market.h"
#include "fake_platform.h"

namespace torgov {
namespace {

// Fixture over a game started at difficulty 1. StartedGame has already cleared the draws and
// reseeds, so each test sees only the draws of its own season.
class Exchange : public test::StartedGame {
 protected:
  // Queues the jump draw, then r1 and r2 for every company.
  void queueSeason(float jump, float r1, float r2) {
    // The jump draw goes first, then one pair per company in company order. moveSeason expects the
    // queue to be drained, so the queue must hold exactly 1 + 2 × kCompanyCount values.
    platform.rng.push_back(jump);
    for (std::size_t k = 0; k < kCompanyCount; ++k) {
      platform.rng.push_back(r1);
      platform.rng.push_back(r2);
    }
  }
  // Runs one season's movement, then checks that every queued value was read, that kExchangeDraws
  // draws were recorded and that the generator was reseeded once. Values left in the queue mean
  // fewer draws were taken than were queued.
  void moveSeason() {
    cennikbirza(state(), platform);
    EXPECT_TRUE(platform.rng.empty()) << "a season's movement takes a jump and two per company";
    EXPECT_EQ(platform.draws.size(), kExchangeDraws);
    EXPECT_EQ(platform.reseeds, 1);
  }
  GameState& state() { return program.state(); }
  CompanyState& c(Company which) { return state().company(which); }
  void setDifficulty(std::int16_t sloznost) { state().sloznost = sloznost; }

  // The r whose draw over [0, range] lands on index.
  static float jumpTo(int index, int range) {
    return static_cast<float>(index) / static_cast<float>(range);
  }
};

TEST_F(Exchange, ANewGameStartsAtTheListedValues) {
  const std::vector<std::int32_t> start{5000000, 4000000, 5000000, 3000000, 3500000,
                                        750000,  2750000, 500000,  1000000, 2500000};
  ASSERT_EQ(start.size(), kCompanyCount) << "one listed value per company";
  for (std::size_t k = 0; k < kCompanyCount; ++k) {
    EXPECT_EQ(state().companies[k].stoimost, start[k]) << kCompanies[k].stem;
    EXPECT_EQ(state().companies[k].pr, 0);
    EXPECT_EQ(game().companyControls[k].txtstoimost->text(), num(start[k]));
  }
}

// The expected numbers work out as r1 × the company's scale minus r2 × difficulty × 100000. For
// the first company: 5000000 + 0.5 × 500000 − 0.5 × 1 × 100000 = 5200000. A jump draw of 0 lands
// on no company.
TEST_F(Exchange, AnAverageSeasonRisesByHalfTheScaleLessTheDifficulty) {
  setDifficulty(1);
  queueSeason(0.0f, 0.5f, 0.5f);
  moveSeason();
  // start + A / 2 - 50000 for each company.
  const std::vector<std::int32_t> expected{5200000, 4150000, 5220000, 3150000, 3600000,
                                           800000,  2880000, 580000,  1080000, 2610000};
  ASSERT_EQ(expected.size(), kCompanyCount) << "one value per company";
  for (std::size_t k = 0; k < kCompanyCount; ++k)
    EXPECT_EQ(state().companies[k].stoimost, expected[k]) << kCompanies[k].stem;
}

// Only five values are queued; later companies draw rngFill's 0 for both r1 and r2 and keep their
// value. The first company only rises (0.5 × 500000), and the second only falls (0.5 × 2 ×
// 100000).
TEST_F(Exchange, TheFirstDrawRisesTheSecondFalls) {
  setDifficulty(2);
  platform.rng = {0.0f, 0.5f, 0.0f, 0.0f, 0.5f};
  platform.rngFill = 0.0f;
  cennikbirza(state(), platform);
  EXPECT_EQ(c(Company::microsoft).stoimost, 5250000);  // + 0.5 * 500000
  EXPECT_EQ(c(Company::ibm).stoimost, 3900000);        // - 2 * 0.5 * 100000
  EXPECT_EQ(c(Company::mara).stoimost, 5000000);
}

// Each grade of news costs a step that belongs to the company. The first company's grade 3 takes
// 900000 (3 × 300000) from the average season's 5200000, and the fourth company's grade 5 takes
// 2000000. The second company has no news and keeps its average-season value.
TEST_F(Exchange, BadNewsCostsItsStepPerGrade) {
  setDifficulty(1);
  c(Company::microsoft).novost = 3;
  c(Company::gramada).novost = 5;
  c(Company::oil).novost = 5;
  c(Company::creative).novost = 1;
  queueSeason(0.0f, 0.5f, 0.5f);
  moveSeason();
  EXPECT_EQ(c(Company::microsoft).stoimost, 4300000);
  EXPECT_EQ(c(Company::gramada).stoimost, 580000 - 300000);
  EXPECT_EQ(c(Company::oil).stoimost, 3150000 - 2000000);
  EXPECT_EQ(c(Company::creative).stoimost, 800000 - 100000);
  EXPECT_EQ(c(Company::ibm).stoimost, 4150000);
}

// The grade-5 step of 300000 plus a fall of 0.5 × 3 × 100000 = 150000 take 100000 down to −350000.
// Row 7's value box must then show the minus sign.
TEST_F(Exchange, AValueMayFallBelowZeroAndIsNotClamped) {
  setDifficulty(3);
  c(Company::gramada).stoimost = 100000;
  c(Company::gramada).novost = 5;
  queueSeason(0.0f, 0.0f, 0.5f);
  moveSeason();
  EXPECT_EQ(c(Company::gramada).stoimost, 100000 - 300000 - 150000);
  game().poroverkabirza();
  EXPECT_EQ(game().companyControls[7].txtstoimost->text(), "-350000");
}

// Each case resets every value to 1000000 and uses r1 = r2 = 0, so the only change is the jump:
// 10000000 added to the company whose 1-based slot the index hits. Index 0 and indices past the
// tenth company change nothing.
TEST_F(Exchange, TheJumpGoesToTheCompanyOfItsSlotOnly) {
  struct Case {
    std::int16_t sloznost;
    int index;
    std::optional<Company> jumps;
  };
  const Case cases[] = {
      {1, 0, std::nullopt},  {1, 1, Company::microsoft},
      {1, 3, Company::mara}, {1, 10, Company::kodak},
      {1, 11, std::nullopt}, {1, 43, std::nullopt},
      {2, 47, std::nullopt}, {3, 9, Company::misumi},
      {3, 51, std::nullopt},  // one beyond the slots: nobody jumps
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << cs.sloznost << " index " << cs.index);
    for (std::size_t k = 0; k < kCompanyCount; ++k) state().companies[k].stoimost = 1000000;
    setDifficulty(cs.sloznost);
    const int range = 4 * cs.sloznost + 39;
    // jumpTo(range, range) would be exactly 1.0f, so the top case uses the largest float below 1
    // instead.
    const float r = cs.index == range ? std::nextafter(1.0f, 0.0f) : jumpTo(cs.index, range);
    platform.draws.clear();
    platform.reseeds = 0;
    queueSeason(r, 0.0f, 0.0f);
    moveSeason();
    for (std::size_t k = 0; k < kCompanyCount; ++k) {
      const bool jumped = cs.jumps == kCompanies[k].id;
      EXPECT_EQ(state().companies[k].stoimost, jumped ? 11000000 : 1000000) << kCompanies[k].stem;
    }
  }
}

TEST_F(Exchange, PricesAndIncomeFollowTheValue) {
  struct Case {
    std::int32_t stoimost;
    std::int32_t pr;
    std::int32_t buy;
    std::int32_t sale;
    std::int32_t income;
  };
  const Case cases[] = {
      {5000000, 1, 12500, 5000, 500},
      {5000000, 3, 12500, 5000, 1500},
      {-400000, 1, -1000, -400, -40},
      {-400000, 10, -1000, -400, -400},
      {0, 50, 0, 0, 0},
      {1000020, 0, 2500, 1000, 0},        // 2500.05 and 1000.02
      {1000200, 100, 2500, 1000, 10002},  // 2500.5 rounds to even
      {1000600, 0, 2502, 1001, 0},        // 2501.5 rounds to even
      // The widest values: the 25-fold needs 64 bits but the prices fit.
      {kI32Max, 100, 5368709, 2147484, 21474836},
      {kI32Min, 100, -5368709, -2147484, -21474836},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.stoimost);
    CompanyState& ms = c(Company::microsoft);
    ms.stoimost = cs.stoimost;
    ms.pr = cs.pr;
    game().poroverkabirza();
    EXPECT_EQ(ms.stoimostakcii, cs.buy);
    EXPECT_EQ(ms.prodazaakcii, cs.sale);
    EXPECT_EQ(ms.dahod, cs.income);
    const Torgov::CompanyControls& row = game().companyControls[0];
    EXPECT_EQ(row.txtstoimostakcii->text(), num(cs.buy));
    EXPECT_EQ(row.txtprodazaakcii->text(), num(cs.sale));
    EXPECT_EQ(row.txtdahod->text(), num(cs.income));
    EXPECT_EQ(row.txtstoimost->text(), num(cs.stoimost));
    EXPECT_EQ(row.txtpr->text(), num(cs.pr));
    // A second recomputation changes nothing.
    game().poroverkabirza();
    EXPECT_EQ(ms.stoimostakcii, cs.buy);
    EXPECT_EQ(ms.prodazaakcii, cs.sale);
    EXPECT_EQ(ms.dahod, cs.income);
  }
}

// The first company starts 100000 below kI32Max, and r1 = 0.99 of its scale alone passes that. The
// second starts 100000 above kI32Min, where its fall and its grade-5 news take it below. Both must
// stop at the limit instead of wrapping.
TEST_F(Exchange, ValuesNearTheLimitArePinnedNotWrapped) {
  setDifficulty(1);
  CompanyState& ms = c(Company::microsoft);
  CompanyState& ibm = c(Company::ibm);
  ms.stoimost = kI32Max - 100000;
  ibm.stoimost = kI32Min + 100000;
  ibm.novost = 5;
  queueSeason(jumpTo(1, 43), 0.99f, 0.99f);  // Microsoft jumps as well
  moveSeason();
  EXPECT_EQ(ms.stoimost, kI32Max);
  EXPECT_EQ(ibm.stoimost, kI32Min);

  // A holding no player can reach still gives a figure in range.
  ms.pr = kI32Max;
  // With pr at kI32Max, value × pr / 10000 lies far beyond 32 bits, so each income is pinned at
  // the limit of its sign. The prices stay those of the widest rows in the test above.
  ibm.pr = kI32Max;
  game().poroverkabirza();
  EXPECT_EQ(ms.stoimostakcii, 5368709);
  EXPECT_EQ(ms.prodazaakcii, 2147484);
  EXPECT_EQ(ms.dahod, kI32Max);
  EXPECT_EQ(ibm.stoimostakcii, -5368709);
  EXPECT_EQ(ibm.dahod, kI32Min);
  EXPECT_EQ(game().companyControls[0].txtstoimost->text(), "2147483647");
}

}  // namespace
}  // namespace torgov
