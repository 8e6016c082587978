// SPDX-License-Identifier: GPL-3.0-or-later
// The player's economy as a whole: after any run of purchases, sales, hires,
// dismissals and trades the running totals, the ticks and the buttons agree
// with what is owned; the ladder's elections and the season's rank re-check.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "economy/career.h"
#include "exchange/market.h"
#include "fake_platform.h"

namespace torgov {
namespace {

class Economy : public test::StartedGame {
 protected:
  GameState& state() { return program.state(); }
};

// What the running figures must be, summed afresh from what is owned.
void expectTotalsAgree(Torgov& t, const GameState& g, const std::string& where) {
  std::int64_t property = 0;
  std::int64_t expense = 0;
  std::int64_t income = 0;
  std::int64_t limit = 5000;
  for (std::size_t i = 0; i < kAssetCount; ++i) {
    const AssetState& s = g.assets[i];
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
    const StaffState& s = g.staff[i];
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
  ASSERT_EQ(g.rabocii, g.nomerrabochego) << where;
  ASSERT_GE(g.nomerrabochego, 0) << where;
  ASSERT_LE(static_cast<std::size_t>(g.nomerrabochego), kMaxWorkers) << where;
  for (std::int16_t k = 1; k <= g.nomerrabochego; ++k)
    expense += g.rashodrabochego[static_cast<std::size_t>(k)];
  for (const CompanyState& c : g.companies) {
    EXPECT_GE(c.pr, 0) << where;
    EXPECT_LE(c.pr, 100) << where;
    income += c.dahod;
  }
  EXPECT_EQ(g.nedvizimost, property) << where;
  EXPECT_EQ(g.rashod, expense) << where;
  EXPECT_EQ(g.dohod, income) << where;
  EXPECT_EQ(g.normakredita, limit) << where;
}

// A long mixed run with prices that often fall on half-dollar percentages:
// the figures never drift, and selling and dismissing everything leaves a
// game that costs and earns nothing.
TEST_F(Economy, TotalsAgreeWithWhatIsOwnedAfterAnyMixedRun) {
  Torgov& t = game();
  GameState& g = state();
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
    if (pick(0, 9) == 0) g.nalichnie = static_cast<std::int32_t>(pick(0, 30000000));
    const std::size_t a = static_cast<std::size_t>(pick(0, kAssetCount - 1));
    const std::size_t s = static_cast<std::size_t>(pick(0, kStaffCount - 1));
    const std::size_t c = static_cast<std::size_t>(pick(0, kCompanyCount - 1));
    std::ostringstream where;
    where << " at step " << step;
    switch (pick(0, 11)) {
      case 0:
      case 1:
        g.assets[a].cena = static_cast<std::int32_t>(price(3000000));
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
        g.cenarabochego = static_cast<std::int32_t>(price(300000));
        t.cmdraboci.click();
        where << " hiring a worker";
        break;
      case 5:
        t.cmdrabocisell.click();
        where << " dismissing a worker";
        break;
      case 6:
        g.staff[s].cena = static_cast<std::int32_t>(price(500000));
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
      default: {
        // The market moves as at a season's end: share incomes out, values
        // and prices anew, share incomes back in.
        const auto shareIncome = [&] {
          std::int64_t sum = 0;
          for (const CompanyState& company : g.companies) sum += company.dahod;
          return sum;
        };
        g.dohod = clamp32(std::int64_t{g.dohod} - shareIncome());
        g.companies[c].stoimost = static_cast<std::int32_t>(pick(-3000000, 20000000));
        t.poroverkabirza();
        g.dohod = clamp32(std::int64_t{g.dohod} + shareIncome());
        where << " moving " << kCompanies[c].stem;
        break;
      }
    }
    expectTotalsAgree(t, g, where.str());
    if (::testing::Test::HasFailure()) return;
  }

  // Everything goes: nothing owned costs or earns anything.
  for (std::size_t i = 0; i < kAssetCount; ++i)
    if (g.assets[i].est == kTrue) t.assetControls[i].chk->click();
  for (std::size_t i = 0; i < kStaffCount; ++i)
    if (g.staff[i].est == kTrue) t.staffControls[i].chk->click();
  while (g.nomerrabochego > 0) t.cmdrabocisell.click();
  for (std::size_t i = 0; i < kCompanyCount; ++i)
    while (g.companies[i].pr > 0) t.companyControls[i].cmdm->click();
  expectTotalsAgree(t, g, " after selling everything");
  EXPECT_EQ(g.nedvizimost, 0);
  EXPECT_EQ(g.rashod, 0);
  EXPECT_EQ(g.dohod, 0);
  EXPECT_EQ(g.normakredita, 5000);
}

// The owned boxes: only a cleared box sells or dismisses, whether the player
// or the program (a season's loss, a death) cleared it; a refused sale keeps
// its tick; a player's tick on nothing owned does not stay, the program's
// does (the loader ticks before it sets est).
TEST(OwnedBoxes, OnlyAClearedBoxSellsOrDismisses) {
  enum class Act { playerClick, programClear, programTick };
  struct Case {
    const char* what;
    bool owned;
    bool refused;  // the totals leave no room for the sale
    Act act;
    bool ownedAfter;
    int boxAfter;
    std::size_t messages;
  };
  const Case cases[] = {
      {"player ticks nothing owned", false, false, Act::playerClick, false, 0, 0},
      {"program ticks nothing owned", false, false, Act::programTick, false, 1, 0},
      {"program clears nothing owned", false, false, Act::programClear, false, 0, 0},
      {"player unticks", true, false, Act::playerClick, false, 0, 0},
      {"program clears", true, false, Act::programClear, false, 0, 0},
      {"program ticks what is owned", true, false, Act::programTick, true, 1, 0},
      {"player unticks, refused", true, true, Act::playerClick, true, 1, 2},
      {"program clears, refused", true, true, Act::programClear, true, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::FakePlatform platform;
    Program program{platform};
    platform.inputs = {"Тестер", "30"};
    platform.rngFill = 0.0f;
    program.start();
    ASSERT_NE(program.torgov(), nullptr);
    Torgov& t = *program.torgov();
    GameState& g = program.state();
    Control& bar = *t.assetControls[index(Asset::bar)].chk;
    Control& doctor = *t.staffControls[index(Staff::vrach)].chk;
    if (c.owned) {
      g.rabocii = 1;
      t.assetControls[index(Asset::bar)].cmd->click();
      t.staffControls[index(Staff::vrach)].cmd->click();
      ASSERT_EQ(g.asset(Asset::bar).est, kTrue);
      ASSERT_EQ(g.member(Staff::vrach).est, kTrue);
    }
    if (c.refused) {
      g.nalichnie = static_cast<std::int32_t>(kI32Max);  // no room for the refund
      g.rashod = static_cast<std::int32_t>(kI32Min);     // no room for the wage to go
    }
    platform.boxes.clear();
    for (Control* box : {&bar, &doctor}) {
      if (c.act == Act::playerClick) box->click();
      if (c.act == Act::programClear) box->setValue(0);
      if (c.act == Act::programTick) box->setValue(1);
    }
    EXPECT_EQ(g.asset(Asset::bar).est, c.ownedAfter ? kTrue : kFalse);
    EXPECT_EQ(g.asset(Asset::bar).marker, c.ownedAfter ? 1 : 0);
    EXPECT_EQ(g.member(Staff::vrach).est, c.ownedAfter ? kTrue : kFalse);
    EXPECT_EQ(bar.value(), c.boxAfter);
    EXPECT_EQ(doctor.value(), c.boxAfter);
    EXPECT_EQ(t.cmdzdorovie.visible(), c.ownedAfter);
    EXPECT_EQ(platform.boxes.size(), c.messages);
    for (const test::Box& box : platform.boxes) EXPECT_EQ(box.title, "Нельзя");
  }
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
  GameState& g = state();
  for (const Case& c : cases) {
    g.member(Staff::advokat).est = c.lawyer ? kTrue : kFalse;
    for (AssetState& s : g.assets) s.est = kFalse;
    auto own = [&](std::initializer_list<Asset> items) {
      for (Asset a : items) g.asset(a).est = kTrue;
    };
    if (c.owned != none) own({Asset::motocikl, Asset::car, Asset::home});
    if (c.owned == setB || c.owned == setC) own({Asset::willa, Asset::air});
    if (c.owned == setC || c.owned == setAWithPalace) own({Asset::castle});
    g.polozenie = c.before;
    g.vybory = 2;
    g.vershina = kTrue;
    proverkapolozenia(g);
    EXPECT_EQ(g.polozenie, c.after) << c.lawyer << ' ' << c.owned << ' ' << c.before;
    EXPECT_EQ(g.vybory, 2);
    EXPECT_EQ(g.vershina, kTrue);
  }
  EXPECT_TRUE(platform.boxes.empty());
}

// Every rank demands at least what the rank below it demands: the season's
// re-check falls one rank at a time and stops at the first rank still held.
TEST(Ladder, EachRankDemandsWhatTheRankBelowDemands) {
  for (std::size_t r = 1; r < kRanks.size(); ++r) {
    for (Asset a : kRanks[r - 1].needs) {
      bool kept = false;
      for (Asset b : kRanks[r].needs) kept = kept || a == b;
      EXPECT_TRUE(kept) << kRanks[r].caption << " drops " << kAssets[index(a)].stem;
    }
    for (Asset a : kRanks[r].needs) EXPECT_FALSE(isBusiness(a)) << kRanks[r].caption;
  }
}

// An election from every rank with each personal set: at most one step, the
// step's own texts, and the break restarted; the top rank names its limit
// first. A rank outside the ladder is held as none and climbs nowhere.
TEST(Ladder, AnElectionClimbsOneStepWithTheSetTheNextRankDemands) {
  enum Owned { none, setA, setB, setC };
  struct Case {
    std::int16_t before;
    Owned owned;
    std::int16_t after;
    std::vector<std::string> texts;  // the messages' texts, in order
  };
  const std::string needA = "Нужно купить мотоцикл, машину и квартиру";
  const std::string needB = "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт";
  const std::string needC = "Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок";
  const std::string top = "Вы уже ТОРГОВАНЕЦ";
  const Case cases[] = {
      {0, none, 0, {needA}},
      {0, setC, 1, {"Теперь вы барыга"}},
      {1, setA, 2, {"Теперь вы валютчик"}},
      {2, setA, 2, {needB}},
      {2, setC, 3, {"Теперь вы перекупщик"}},
      {3, setB, 4, {"Теперь вы предприниматель"}},
      {4, setB, 4, {needC}},
      {4, setC, 5, {"Теперь вы ТОРГОВАНЕЦ"}},
      {5, none, 5, {top}},
      {-1, setC, -1, {}},
      {6, setC, 6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << c.before << " set " << c.owned);
    GameState g;
    const std::span<const Asset> sets[] = {{}, kSetA, kSetB, kSetC};
    for (Asset a : sets[c.owned]) g.asset(a).est = kTrue;
    g.polozenie = c.before;
    g.vybory = kElectionYears;
    const Outcome out = election(g);
    EXPECT_TRUE(out.done);
    EXPECT_EQ(g.polozenie, c.after);
    EXPECT_EQ(g.vybory, 0);
    EXPECT_EQ(g.vershina, c.after == kTopRank && c.before != kTopRank ? kTrue : kFalse);
    std::vector<std::string> texts;
    for (const Message& m : out.messages) texts.push_back(m.text);
    EXPECT_EQ(texts, c.texts);
  }
}

// What cmdobshestvo answers for every rank, and for a rank off the ladder.
TEST(Ladder, TheRankNoteNamesTheRankHeld) {
  const std::pair<std::int16_t, std::string> cases[] = {
      {0, "Обычный человек"}, {1, "Барыга"},     {2, "Валютчик"},        {3, "Перекупщик"},
      {4, "Предприниматель"}, {5, "Торгованец"}, {6, "Обычный человек"}, {-1, "Обычный человек"},
  };
  for (const auto& [rank, caption] : cases) {
    GameState g;
    g.polozenie = rank;
    const Outcome out = rankNote(g);
    ASSERT_EQ(out.messages.size(), 1u) << rank;
    EXPECT_EQ(out.messages[0].title, "Служебная лестница");
    EXPECT_EQ(out.messages[0].text, caption) << rank;
    EXPECT_FALSE(out.done);
  }
}

}  // namespace
}  // namespace torgov
