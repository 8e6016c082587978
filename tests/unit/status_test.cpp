// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel's refresh and the yearly worth history.
#include <gtest/gtest.h>

#include "economy/worth.h"
#include "fake_platform.h"
#include "windows/sloznostigri.h"
#include "windows/status_panel.h"

namespace torgov {
namespace {

using StatusPanel = test::StartedGame;

// The expected interest equals a twentieth of the deposit with halves going to the even neighbour:
// 10 gives 0.5 and lands on 0, 30 gives 1.5 and lands on 2, 50 gives 2.5 and stays at 2, and -70
// gives -3.5 and lands on -4.
TEST_F(StatusPanel, InterestOnTheDepositRoundsHalvesToEven) {
  struct Case {
    std::int32_t bank;
    std::int32_t procenti;
  };
  const Case cases[] = {
      {10, 0}, {30, 2}, {50, 2}, {70, 4}, {0, 0}, {-70, -4}, {kI32Max, 107374182},
  };
  for (const Case& c : cases) {
    // Each case changes only the deposit and then refreshes. The interest field and both panel
    // boxes must follow from that single value.
    game().s.bank = c.bank;
    game().proverka();
    EXPECT_EQ(game().s.procenti, c.procenti) << c.bank;
    EXPECT_EQ(game().statusBox(StatusLine::procenti).text(), num(c.procenti)) << c.bank;
    EXPECT_EQ(game().statusBox(StatusLine::bank).text(), num(c.bank)) << c.bank;
  }
}

// The worth counts only cash, property and deposit: -1234 + 20000 + 300 = 19066. The loan,
// workers, expenses and income are left out of the sum, although the panel still shows each of
// them.
TEST_F(StatusPanel, WorthIsCashPlusPropertyPlusDepositShownPlainly) {
  Torgov& t = game();
  t.s.nalichnie = -1234;
  t.s.nedvizimost = 20000;
  t.s.bank = 300;
  t.s.kredit = 5000;
  t.s.rabocii = 3;
  t.s.rashod = 150;
  t.s.dohod = -40;
  t.proverka();
  EXPECT_EQ(t.s.all, 19066);
  EXPECT_EQ(t.statusBox(StatusLine::nalichnie).text(), "-1234");
  EXPECT_EQ(t.statusBox(StatusLine::nedvizimost).text(), "20000");
  EXPECT_EQ(t.statusBox(StatusLine::all).text(), "19066");
  EXPECT_EQ(t.statusBox(StatusLine::kredit).text(), "5000");
  EXPECT_EQ(t.statusBox(StatusLine::rabocii).text(), "3");
  EXPECT_EQ(t.statusBox(StatusLine::rashod).text(), "150");
  EXPECT_EQ(t.statusBox(StatusLine::dohod).text(), "-40");
  // The name, age and season line are not set here. They come from the started game.
  EXPECT_EQ(t.statusBox(StatusLine::name).text(), "Тестер");
  EXPECT_EQ(t.statusBox(StatusLine::birzday).text(), "30");
  EXPECT_EQ(t.txtvremia.text(), "Весна    1999");
}

// The first refresh sums three maximum values, which overflows 32 bits, so the worth is held at
// kI32Max.
TEST_F(StatusPanel, WorthBeyondTheMoneyRangeIsPinned) {
  Torgov& t = game();
  t.s.nalichnie = kI32Max;
  t.s.nedvizimost = kI32Max;
  t.s.bank = kI32Max;
  t.proverka();
  EXPECT_EQ(t.s.all, kI32Max);
  // The minimum cash plus a deposit of -1 falls one below the range. That sum is held at kI32Min,
  // and the panel prints the whole number.
  t.s.nalichnie = kI32Min;
  t.s.nedvizimost = 0;
  t.s.bank = -1;
  t.proverka();
  EXPECT_EQ(t.s.all, kI32Min);
  EXPECT_EQ(t.statusBox(StatusLine::all).text(), "-2147483648");
}

// The refresh must not touch the price, share-value and difficulty boxes. They keep their marker
// text even after the bar's price in the state changes.
TEST_F(StatusPanel, RefreshLeavesPricesExchangeAndDifficultyAlone) {
  Torgov& t = game();
  t.assetControls[0].txtcena->setText("x");
  t.companyControls[0].txtstoimost->setText("y");
  t.txtsloznost.setText("z");
  t.s.asset(Asset::bar).cena = 1;
  t.proverka();
  EXPECT_EQ(t.assetControls[0].txtcena->text(), "x");
  EXPECT_EQ(t.companyControls[0].txtstoimost->text(), "y");
  EXPECT_EQ(t.txtsloznost.text(), "z");
}

// A stake is worth pr times prodazaakcii, so 100 × kI32Max gives 214748364700 and 2 × -500 gives
// -1000. The years-left box shows 10 minus godikredita only while a loan is held, and it warns
// only in the last year. A rank past the ladder shows as empty.
TEST_F(StatusPanel, RankSharesNetWorthAndTheBanksDeadline) {
  struct Case {
    const char* what;
    std::int16_t polozenie;
    std::int32_t pr;            // every company
    std::int32_t prodazaakcii;  // every company
    std::int32_t kredit;
    std::int32_t godikredita;
    const char* rank;
    std::int64_t akciiEach;  // what one company's stake fetches
    const char* dolg;
    bool warning;
  };
  // The worth is 1000 of cash in every case.
  const Case cases[] = {
      {"nothing held", 0, 0, 5000, 0, 0, "Обычный человек", 0, "", false},
      {"a loan just taken", 1, 0, 5000, 300, 0, "Барыга", 0, "10", false},
      {"the last year", 5, 0, 5000, 300, 9, "Торгованец", 0, "1", true},
      {"two years left", 2, 0, 5000, 300, 8, "Валютчик", 0, "2", false},
      {"a count left from a repaid loan", 0, 0, 5000, 0, 9, "Обычный человек", 0, "", false},
      {"shares past the money range", 3, 100, kI32Max, kI32Max, 0, "Перекупщик", 214748364700, "10",
       false},
      {"shares at a negative price", 4, 2, -500, 0, 0, "Предприниматель", -1000, "", false},
      {"a rank beyond the ladder", 6, 0, 0, 0, 0, "", 0, "", false},
  };
  Torgov& t = game();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cash is reset for every case, so the net worth is always 1000 plus the shares minus the
    // loan.
    t.s.nalichnie = 1000;
    t.s.polozenie = c.polozenie;
    for (CompanyState& company : t.s.companies) {
      company.pr = c.pr;
      company.prodazaakcii = c.prodazaakcii;
    }
    t.s.kredit = c.kredit;
    t.s.godikredita = c.godikredita;
    t.proverka();
    EXPECT_EQ(t.statusBox(StatusLine::polozenie).text(), c.rank);
    // Every company holds the same stake: the sum grows with the companies.
    const std::int64_t akcii = static_cast<std::int64_t>(kCompanyCount) * c.akciiEach;
    EXPECT_EQ(t.statusBox(StatusLine::akcii).text(), num(akcii));
    EXPECT_EQ(t.statusBox(StatusLine::chistaia).text(), num(1000 + akcii - c.kredit));
    EXPECT_EQ(t.statusBox(StatusLine::dolg).text(), c.dolg);
    EXPECT_EQ(t.statusBox(StatusLine::dolg).warning(), c.warning);
    // Apart from the years-left box, no other panel box may carry the warning in any case.
    for (const StatusRow& row : kStatusPanel) {
      if (row.id != StatusLine::dolg) {
        EXPECT_FALSE(t.statusBox(row.id).warning()) << row.box;
      }
    }
  }
}

// Each call appends the current worth after the entries already stored and raises the length by
// one.
TEST_F(StatusPanel, WorthHistoryAppendsTheLastRefreshedWorth) {
  GameState& s = program.state();
  s.all = 555;
  proverkagrafik(s);
  s.all = 777;
  proverkagrafik(s);
  EXPECT_EQ(s.dlinagrafika, 2);
  EXPECT_EQ(s.grafik[0], 555);
  EXPECT_EQ(s.grafik[1], 777);
}

// With all 201 slots full, an append shifts every entry down by one and drops the oldest. After
// the first append slot 0 holds 1, and the new worth sits in slot 200.
TEST_F(StatusPanel, FullWorthHistoryKeepsTheNewest201) {
  GameState& s = program.state();
  for (std::size_t i = 0; i < s.grafik.size(); ++i) s.grafik[i] = static_cast<std::int32_t>(i);
  s.dlinagrafika = 201;
  s.all = -9;
  proverkagrafik(s);
  EXPECT_EQ(s.dlinagrafika, 201);
  EXPECT_EQ(s.grafik[0], 1);
  EXPECT_EQ(s.grafik[199], 200);
  EXPECT_EQ(s.grafik[200], -9);

  s.all = -10;
  proverkagrafik(s);
  EXPECT_EQ(s.dlinagrafika, 201);
  EXPECT_EQ(s.grafik[0], 2);
  EXPECT_EQ(s.grafik[199], -9);
  EXPECT_EQ(s.grafik[200], -10);
}

// A length above the capacity is treated as full, so the new worth takes the last slot. A negative
// length is treated as empty, so the worth goes to slot 0 and the length becomes 1.
TEST_F(StatusPanel, WorthHistoryWithAnImpossibleLengthStaysInBounds) {
  GameState& s = program.state();
  s.dlinagrafika = kI32Max;  // only a hand-made state gets here
  s.all = 42;
  proverkagrafik(s);
  EXPECT_EQ(s.dlinagrafika, 201);
  EXPECT_EQ(s.grafik[200], 42);

  s.dlinagrafika = -5;
  proverkagrafik(s);
  EXPECT_EQ(s.dlinagrafika, 1);
  EXPECT_EQ(s.grafik[0], 42);
}

// Empty answers to the name and age prompts still start a game, with the age set to 18. Difficulty
// 3 shows as "Трудно", and the difficulty window is shown modally once and then unloaded.
TEST(StartUp, TheChosenDifficultyReachesTheGame) {
  test::FakePlatform platform;
  platform.inputs = {"", ""};
  platform.difficulty = 3;
  platform.rngFill = 0.0f;
  Program program(platform);
  program.start();
  ASSERT_NE(program.torgov(), nullptr);
  EXPECT_EQ(program.state().sloznost, 3);
  EXPECT_EQ(program.torgov()->txtsloznost.text(), "Трудно");
  EXPECT_EQ(program.state().vozrast, 18);
  EXPECT_EQ(program.find<sloznostigri>(), nullptr) << "the difficulty window is unloaded";
  EXPECT_EQ(platform.modals, std::vector<std::string>{"sloznostigri"});
  EXPECT_TRUE(platform.isShown(*program.torgov()));
}

}  // namespace
}  // namespace torgov
