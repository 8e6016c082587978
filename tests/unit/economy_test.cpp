// The player's economy as a whole: after any run of purchases, sales, hires,
// dismissals and trades the running totals, the ticks and the buttons agree
// with what is owned; and the season's rank re-check.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "fake_platform.h"

namespace torgov {
namespace {

using Economy = test::StartedGame;

// What the running figures must be, summed afresh from what is owned.
void expectTotalsAgree(Torgov& t, const std::string& where) {
  std::int64_t property = 0;
  std::int64_t expense = 0;
  std::int64_t income = 0;
  std::int64_t limit = 5000;
  for (std::size_t i = 0; i < kAssetCount; ++i) {
    const AssetState& s = t.assets[i];
    const bool owned = s.est == kTrue;
    ASSERT_TRUE(s.est == kTrue || s.est == kFalse) << where;
    EXPECT_EQ(s.marker, owned ? 1 : 0) << kAssets[i].stem << where;
    EXPECT_EQ(t.assetControls[i].chk->value(), owned ? 1 : 0) << kAssets[i].stem << where;
    if (!owned) continue;
    property += s.pokupka;
    expense += s.rashod;
    if (isBusiness(kAssets[i].id)) income += s.dohod;
    limit += kAssets[i].kredit;
  }
  for (std::size_t i = 0; i < kStaffCount; ++i) {
    const StaffState& s = t.staff[i];
    const bool employed = s.est == kTrue;
    ASSERT_TRUE(s.est == kTrue || s.est == kFalse) << where;
    EXPECT_EQ(s.marker, employed ? 1 : 0) << kStaff[i].stem << where;
    EXPECT_EQ(t.staffControls[i].chk->value(), employed ? 1 : 0) << kStaff[i].stem << where;
    for (std::string_view button : kStaff[i].buttons) {
      if (button.empty()) continue;
      EXPECT_EQ(t.control(button)->visible(), employed) << button << where;
    }
    if (employed) expense += s.rashod;
  }
  ASSERT_EQ(t.rabocii, t.nomerrabochego) << where;
  ASSERT_GE(t.nomerrabochego, 0) << where;
  ASSERT_LE(t.nomerrabochego, 50) << where;
  for (std::int16_t k = 1; k <= t.nomerrabochego; ++k)
    expense += t.rashodrabochego[static_cast<std::size_t>(k)];
  for (const CompanyState& c : t.companies) {
    EXPECT_GE(c.pr, 0) << where;
    EXPECT_LE(c.pr, 100) << where;
    income += c.dahod;
  }
  EXPECT_EQ(t.nedvizimost, property) << where;
  EXPECT_EQ(t.rashod, expense) << where;
  EXPECT_EQ(t.dohod, income) << where;
  EXPECT_EQ(t.normakredita, limit) << where;
}

// A long mixed run with prices that often fall on half-dollar percentages:
// the figures never drift, and selling and dismissing everything leaves a
// game that costs and earns nothing.
TEST_F(Economy, TotalsAgreeWithWhatIsOwnedAfterAnyMixedRun) {
  Torgov& t = game();
  platform.rngFill = 0.5f;
  std::mt19937 gen(20240611);
  auto pick = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(gen);
  };
  // A price, often one whose percentages end in a half dollar (5, 25 or 10
  // past a round figure), where rounding the running total would drift.
  auto price = [&](std::int64_t hi) {
    const std::int64_t round = pick(1, hi / 100) * 100;
    switch (pick(0, 3)) {
      case 0:
        return round + 5;
      case 1:
        return round + 25;
      case 2:
        return round + 10;
      default:
        return pick(1, hi);
    }
  };

  for (int step = 0; step < 4000; ++step) {
    if (pick(0, 9) == 0) t.nalichnie = static_cast<std::int32_t>(pick(0, 30000000));
    const std::size_t a = static_cast<std::size_t>(pick(0, kAssetCount - 1));
    const std::size_t s = static_cast<std::size_t>(pick(0, kStaffCount - 1));
    const std::size_t c = static_cast<std::size_t>(pick(0, kCompanyCount - 1));
    std::ostringstream where;
    where << " at step " << step;
    switch (pick(0, 11)) {
      case 0:
      case 1:
        t.assets[a].cena = static_cast<std::int32_t>(price(3000000));
        t.assetControls[a].cmd->click();
        where << " buying " << kAssets[a].stem;
        break;
      case 2:
        t.assetControls[a].chk->click();
        where << " selling " << kAssets[a].stem;
        break;
      case 3:
        // An incident takes a business away by clearing its box.
        t.assetControls[a].chk->setValue(0);
        where << " losing " << kAssets[a].stem;
        break;
      case 4:
        t.cenarabochego = static_cast<std::int32_t>(price(300000));
        t.cmdraboci.click();
        where << " hiring a worker";
        break;
      case 5:
        t.cmdrabocisell.click();
        where << " dismissing a worker";
        break;
      case 6:
        t.staff[s].cena = static_cast<std::int32_t>(price(500000));
        t.staffControls[s].cmd->click();
        where << " hiring " << kStaff[s].stem;
        break;
      case 7:
        t.staffControls[s].chk->click();
        where << " dismissing " << kStaff[s].stem;
        break;
      case 8:
      case 9:
        t.companyControls[c].cmdp->click();
        where << " buying a share of " << kCompanies[c].stem;
        break;
      case 10:
        t.companyControls[c].cmdm->click();
        where << " selling a share of " << kCompanies[c].stem;
        break;
      default:
        // The market moves as at a season's end: share incomes out, values
        // and prices anew, share incomes back in.
        t.minusdohod();
        t.companies[c].stoimost = static_cast<std::int32_t>(pick(-3000000, 20000000));
        t.poroverkabirza();
        t.plusdohod();
        where << " moving " << kCompanies[c].stem;
        break;
    }
    expectTotalsAgree(t, where.str());
    if (::testing::Test::HasFailure()) return;
  }

  // Everything goes: nothing owned costs or earns anything.
  for (std::size_t i = 0; i < kAssetCount; ++i)
    if (t.assets[i].est == kTrue) t.assetControls[i].chk->click();
  for (std::size_t i = 0; i < kStaffCount; ++i)
    if (t.staff[i].est == kTrue) t.staffControls[i].chk->click();
  while (t.nomerrabochego > 0) t.cmdrabocisell.click();
  for (std::size_t i = 0; i < kCompanyCount; ++i)
    while (t.companies[i].pr > 0) t.companyControls[i].cmdm->click();
  expectTotalsAgree(t, " after selling everything");
  EXPECT_EQ(t.nedvizimost, 0);
  EXPECT_EQ(t.rashod, 0);
  EXPECT_EQ(t.dohod, 0);
  EXPECT_EQ(t.normakredita, 5000);
}

// The season's re-check: without a lawyer the rank is lost; with one, each
// rank whose property is gone falls, in one cascade from the top.
TEST_F(Economy, RankReCheckFallsToWhatTheOwnedPropertyHolds) {
  enum Owned { none, setA, setB, setC, setAWithPalace };
  struct Case {
    bool lawyer;
    Owned owned;
    std::int16_t before;
    std::int16_t after;
  };
  const Case cases[] = {
      {false, setC, 5, 0}, {false, setC, 1, 0}, {false, none, 0, 0},  //
      {true, setC, 5, 5},  {true, setB, 5, 4},  {true, setB, 4, 4},   //
      {true, setA, 5, 2},  {true, setA, 4, 2},  {true, setA, 3, 2},   //
      {true, setA, 2, 2},  {true, none, 5, 0},  {true, none, 2, 0},   //
      {true, none, 1, 0},  {true, none, 0, 0},  {true, setAWithPalace, 5, 2},
  };
  Torgov& t = game();
  for (const Case& c : cases) {
    t.member(Staff::advokat).est = c.lawyer ? kTrue : kFalse;
    for (AssetState& s : t.assets) s.est = kFalse;
    auto own = [&](std::initializer_list<Asset> items) {
      for (Asset a : items) t.asset(a).est = kTrue;
    };
    if (c.owned != none) own({Asset::motocikl, Asset::car, Asset::home});
    if (c.owned == setB || c.owned == setC) own({Asset::willa, Asset::air});
    if (c.owned == setC || c.owned == setAWithPalace) own({Asset::castle});
    t.polozenie = c.before;
    t.vybory = 2;
    t.vershina = kTrue;
    t.proverkapolozenia();
    EXPECT_EQ(t.polozenie, c.after) << c.lawyer << ' ' << c.owned << ' ' << c.before;
    EXPECT_EQ(t.vybory, 2);
    EXPECT_EQ(t.vershina, kTrue);
  }
  EXPECT_TRUE(platform.boxes.empty());
}

}  // namespace
}  // namespace torgov
