// The status panel's refresh and the yearly worth history.
#include <gtest/gtest.h>

#include "economy/worth.h"
#include "fake_platform.h"
#include "windows/sloznostigri.h"
#include "windows/status_panel.h"

namespace torgov {
namespace {

using StatusPanel = test::StartedGame;

TEST_F(StatusPanel, InterestOnTheDepositRoundsHalvesToEven) {
  struct Case {
    std::int32_t bank;
    std::int32_t procenti;
  };
  const Case cases[] = {
      {10, 0}, {30, 2}, {50, 2}, {70, 4}, {0, 0}, {-70, -4}, {kI32Max, 107374182},
  };
  for (const Case& c : cases) {
    game().s.bank = c.bank;
    game().proverka();
    EXPECT_EQ(game().s.procenti, c.procenti) << c.bank;
    EXPECT_EQ(game().statusBox(StatusLine::procenti).text(), num(c.procenti)) << c.bank;
    EXPECT_EQ(game().statusBox(StatusLine::bank).text(), num(c.bank)) << c.bank;
  }
}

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
  EXPECT_EQ(t.statusBox(StatusLine::name).text(), "Тестер");
  EXPECT_EQ(t.statusBox(StatusLine::birzday).text(), "30");
  EXPECT_EQ(t.txtvremia.text(), "Весна    1999");
}

TEST_F(StatusPanel, WorthBeyondTheMoneyRangeIsPinned) {
  Torgov& t = game();
  t.s.nalichnie = kI32Max;
  t.s.nedvizimost = kI32Max;
  t.s.bank = kI32Max;
  t.proverka();
  EXPECT_EQ(t.s.all, kI32Max);
  t.s.nalichnie = kI32Min;
  t.s.nedvizimost = 0;
  t.s.bank = -1;
  t.proverka();
  EXPECT_EQ(t.s.all, kI32Min);
  EXPECT_EQ(t.statusBox(StatusLine::all).text(), "-2147483648");
}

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
