// SPDX-License-Identifier: GPL-3.0-or-later
// The social ladder (polozenie 0..5): a step up at an election every four
// years, with the personal property each rank demands, and the season's
// re-check that takes ranks away when that property is gone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/outcome.h"

namespace torgov {

// The title of the message that brings a new rank.
inline constexpr std::string_view kPromotionTitle = "Повышение";

struct RankRow {
  std::string_view caption;      // what cmdobshestvo answers
  std::span<const Asset> needs;  // personal items to reach this rank and to keep it
  std::string_view promotion;    // titled kPromotionTitle, on reaching it
  std::string_view refusal;      // titled "Нет", when an election finds something missing
};

// The personal sets: motorcycle, car, flat; then villa and aeroplane; then
// the palace.
inline constexpr Asset kSetA[] = {Asset::motocikl, Asset::car, Asset::home};
inline constexpr Asset kSetB[] = {Asset::motocikl, Asset::car, Asset::home, Asset::willa,
                                  Asset::air};
inline constexpr Asset kSetC[] = {Asset::motocikl, Asset::car, Asset::home,
                                  Asset::willa,    Asset::air, Asset::castle};

// clang-format off
inline constexpr std::array<RankRow, 6> kRanks{{
    {.caption = "Обычный человек", .needs = {}, .promotion = "", .refusal = ""},
    {.caption = "Барыга", .needs = kSetA, .promotion = "Теперь вы барыга", .refusal = "Нужно купить мотоцикл, машину и квартиру"},
    {.caption = "Валютчик", .needs = kSetA, .promotion = "Теперь вы валютчик", .refusal = "Нужно купить мотоцикл, машину и квартиру"},
    {.caption = "Перекупщик", .needs = kSetB, .promotion = "Теперь вы перекупщик", .refusal = "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт"},
    {.caption = "Предприниматель", .needs = kSetB, .promotion = "Теперь вы предприниматель", .refusal = "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт"},
    {.caption = "Торгованец", .needs = kSetC, .promotion = "Теперь вы ТОРГОВАНЕЦ", .refusal = "Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок"},
}};
// clang-format on

// The top of the ladder; reaching it sets vershina for good.
inline constexpr std::int16_t kTopRank = static_cast<std::int16_t>(kRanks.size() - 1);
// Years between elections; vybory counts up to it at every year end.
inline constexpr std::int16_t kElectionYears = 4;

// The name of a rank on the social ladder ("" beyond it).
std::string_view rankCaption(std::int16_t polozenie);

// Whether every item the rank demands is owned.
bool holds(const GameState& s, const RankRow& rank);

// cmdup: at the top the limit is named first. Between elections the wait is
// named and nothing else happens. An election climbs at most one step, or
// names what is missing; either way the election is held (done) and the
// wait for the next one starts.
Outcome election(GameState& s);

// cmdobshestvo: the caption of the rank held.
Outcome rankNote(const GameState& s);

// The season's re-check: without the lawyer the rank is lost; with him each
// rank whose property is gone falls one step, from the top down.
void proverkapolozenia(GameState& s);

}  // namespace torgov
