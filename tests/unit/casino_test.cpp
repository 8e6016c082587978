// SPDX-License-Identifier: GPL-3.0-or-later
// The casino's tables and its breaking of lots: the legends say what the
// machines pay, the bandit gives back its stake on average, breaking lots
// never makes or loses a chip, and a visit reseeds the dice without drawing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "casino/chips.h"
#include "fake_platform.h"
#include "windows/kazino.h"

namespace torgov {
namespace {

// The figure a legend promises: the number just before " фишек".
std::int32_t legendChips(std::string_view legend) {
  const std::size_t end = legend.find(" фишек");
  if (end == std::string_view::npos) return -1;
  std::size_t begin = end;
  while (begin > 0 && legend[begin - 1] >= '0' && legend[begin - 1] <= '9') --begin;
  std::int32_t chips = 0;
  for (std::size_t i = begin; i < end; ++i) chips = chips * 10 + (legend[i] - '0');
  return chips;
}

constexpr std::int32_t lotSize(Lot lot) {
  return kLots[static_cast<std::size_t>(lot)].size;
}

TEST(CasinoTables, WheelLegendsSayWhatAWinPays) {
  for (const WheelPayout& p : kWheel) {
    const std::int32_t paid = p.lots10 * lotSize(Lot::lot10) + p.lots5 * lotSize(Lot::lot5);
    EXPECT_EQ(legendChips(p.legend), paid) << p.legend;
    EXPECT_TRUE(p.legend.starts_with(std::to_string(p.marks) + " ")) << p.legend;
  }
}

TEST(CasinoTables, BanditLegendsSayWhatAWinPays) {
  for (const BanditPayout& p : kBandit)
    EXPECT_EQ(legendChips(p.legend), p.lots5 * lotSize(Lot::lot5)) << p.legend;
}

TEST(CasinoTables, BanditGivesBackItsStakeOnAverage) {
  // A reel is smiling, neutral, sad with chances 1/4, 1/2, 1/4; in 64ths a
  // combination's chance is the product of its reels' weights 1, 2, 1.
  constexpr std::array<std::int32_t, 3> kWeight{1, 2, 1};
  std::int32_t chipsIn64 = 0;
  for (const BanditPayout& p : kBandit) {
    std::int32_t chance = 1;
    for (Face face : p.reels) chance *= kWeight[static_cast<std::size_t>(face)];
    chipsIn64 += chance * p.lots5 * lotSize(Lot::lot5);
  }
  EXPECT_EQ(chipsIn64, 64 * lotSize(Lot::lot5));
}

using Casino = test::StartedGame;

TEST_F(Casino, AVisitReseedsTheDiceAndDrawsNothing) {
  kazino& k = program.open<kazino>();
  EXPECT_EQ(platform.reseeds, 1);
  EXPECT_TRUE(platform.draws.empty());
  EXPECT_EQ(k.visit.nal, program.state().nalichnie);
}

TEST_F(Casino, BreakingLotsKeepsEveryChip) {
  using Lots = std::array<std::int32_t, kLotCount>;  // kol5, kol10, ... kol100
  struct Case {
    Lots held;
    Lots forWheel;   // after tusovka
    Lots forBandit;  // after tusovkaloh
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
      {{2, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}},
      {{0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}},
      {{3, 2, 2, 1, 1, 1}, {1, 27, 1, 0, 0, 0}, {53, 1, 1, 0, 0, 0}},
      {{0, 0, 0, 0, 0, 40000}, {0, 10, 0, 0, 0, 39999}, {20, 0, 0, 0, 0, 39999}},
  };
  kazino& k = program.open<kazino>();
  const auto hold = [&](const Lots& held) {
    for (std::size_t i = 0; i < kLotCount; ++i) {
      k.visit.kol[i] = held[i];
      k.visit.cs[i] = held[i] * kLots[i].size;
    }
    k.proverka();
  };
  const auto expectHeld = [&](const Lots& want, std::int32_t chips) {
    EXPECT_EQ(k.visit.kol, want);
    for (std::size_t i = 0; i < kLotCount; ++i)
      EXPECT_EQ(k.visit.cs[i], k.visit.kol[i] * kLots[i].size);
    EXPECT_EQ(k.visit.vsegofishek, chips);
  };
  for (const Case& c : cases) {
    hold(c.held);
    const std::int32_t chips = k.visit.vsegofishek;
    SCOPED_TRACE(chips);
    k.tusovka();
    expectHeld(c.forWheel, chips);
    hold(c.held);
    k.tusovkaloh();
    expectHeld(c.forBandit, chips);
  }
  EXPECT_TRUE(platform.boxes.empty());
}

}  // namespace
}  // namespace torgov
