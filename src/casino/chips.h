// SPDX-License-Identifier: GPL-3.0-or-later
// The casino's chip lots and the wheel's payouts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/family.h"

namespace torgov {

enum class Lot : std::uint8_t { lot5, lot10, lot30, lot50, lot60, lot100, kCount };

inline constexpr std::size_t kLotCount = kCountOf<Lot>;

struct LotRow {
  Lot id;
  std::int32_t price;       // cash for one lot
  std::int32_t size;        // chips in one lot
  std::string_view label;   // the price label Label2..Label7
  std::string_view button;  // Command1..Command6
  std::string_view kol;     // lot count kol<size>, shown in txt<size>call
  std::string_view cs;      // chips cs<size>, shown in txt<size>cs
};

// clang-format off
inline constexpr std::array<LotRow, kLotCount> kLots{{
    {.id = Lot::lot5, .price = 20000, .size = 5, .label = "20000$", .button = "Command1", .kol = "kol5", .cs = "cs5"},
    {.id = Lot::lot10, .price = 35000, .size = 10, .label = "35000$", .button = "Command2", .kol = "kol10", .cs = "cs10"},
    {.id = Lot::lot30, .price = 100000, .size = 30, .label = "100000$", .button = "Command3", .kol = "kol30", .cs = "cs30"},
    {.id = Lot::lot50, .price = 150000, .size = 50, .label = "150000$", .button = "Command4", .kol = "kol50", .cs = "cs50"},
    {.id = Lot::lot60, .price = 190000, .size = 60, .label = "190000$", .button = "Command5", .kol = "kol60", .cs = "cs60"},
    {.id = Lot::lot100, .price = 300000, .size = 100, .label = "300000$", .button = "Command6", .kol = "kol100", .cs = "cs100"},
}};
// clang-format on

static_assert(matchesEnum(kLots), "one lot row per member, in enum order");

inline constexpr std::size_t kFields = 12;  // wheel fields cmds1..cmds12
inline constexpr std::size_t kMaxMarks = 6;

// What a win on the wheel pays, by the number of fields marked (1..6).
struct WheelPayout {
  std::int32_t marks;
  std::string_view text;
  std::int32_t lots10;  // 10-chip lots paid
  std::int32_t lots5;   // 5-chip lots paid
  std::string_view legend;
};

// clang-format off
inline constexpr std::array<WheelPayout, kMaxMarks> kWheel{{
    {.marks = 1, .text = "Поздравляю, такой выигрыш бывает только раз в жизни", .lots10 = 11, .lots5 = 0, .legend = "1 ставка - 110 фишек"},
    {.marks = 2, .text = "Поздравляю, так у нас играют редко", .lots10 = 8, .lots5 = 0, .legend = "2 ставки - 80 фишек"},
    {.marks = 3, .text = "Поздравляю, вы выиграли много денег", .lots10 = 7, .lots5 = 0, .legend = "3 ставки - 70 фишек"},
    {.marks = 4, .text = "Вы выиграли, удача благосклонна к вам", .lots10 = 7, .lots5 = 0, .legend = "4 ставки - 70 фишек"},
    {.marks = 5, .text = "Поздравляю, вы выиграли", .lots10 = 7, .lots5 = 1, .legend = "5 ставок - 75 фишек"},
    {.marks = 6, .text = "Поздравляю, выигрыш", .lots10 = 8, .lots5 = 0, .legend = "6 ставок - 80 фишек"},
}};
// clang-format on

// The bandit's faces; a reel shows round(2r): 0 smiling, 1 neutral, 2 sad.
enum class Face : std::uint8_t { ul, norm, bad };

struct BanditPayout {
  std::array<Face, 3> reels;
  std::string_view text;
  std::int32_t lots5;  // 5-chip lots paid
  std::string_view legend;
};

// Tested in this order; at most one can hold. The legend lists the jackpot
// first, as the machine shows it.
// clang-format off
inline constexpr std::array<BanditPayout, 4> kBandit{{
    {.reels = {Face::ul, Face::ul, Face::ul}, .text = "!!!Вы выиграли!!!:-)", .lots5 = 7, .legend = "35 фишек"},
    {.reels = {Face::norm, Face::norm, Face::norm}, .text = "Поздравляю, вы выиграли :-|", .lots5 = 4, .legend = "20 фишек"},
    {.reels = {Face::bad, Face::bad, Face::bad}, .text = "Выигриш :-(", .lots5 = 1, .legend = "5 фишек"},
    {.reels = {Face::ul, Face::norm, Face::bad}, .text = "JACKPOT :-) :-| :-(", .lots5 = 12, .legend = "JACKPOT 60 фишек"},
}};
// clang-format on

}  // namespace torgov
