// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/health.h"

#include <algorithm>
#include <array>

#include "core/draw.h"
#include "core/ledger.h"
#include "core/numbers.h"

namespace torgov::season {

namespace {

struct LongevityRow {
  std::int16_t zdorovie;
  std::int16_t range;   // draw(range)
  std::int16_t target;  // the draw that hits
  std::int16_t years;   // added to the life span on a hit; 0 means death
};

// At 3 and -2 the chances sit between their neighbours' (1/8 and 1/10).
inline constexpr std::array<LongevityRow, 11> kLongevity{{
    {.zdorovie = 5, .range = 3, .target = 2, .years = 1},
    {.zdorovie = 4, .range = 5, .target = 3, .years = 1},
    {.zdorovie = 3, .range = 8, .target = 4, .years = 1},
    {.zdorovie = 2, .range = 7, .target = 7, .years = 1},
    {.zdorovie = 1, .range = 10, .target = 1, .years = 1},
    {.zdorovie = 0, .range = 20, .target = 10, .years = 1},
    {.zdorovie = -1, .range = 15, .target = 5, .years = -2},
    {.zdorovie = -2, .range = 10, .target = 5, .years = -2},
    {.zdorovie = -3, .range = 6, .target = 3, .years = -3},
    {.zdorovie = -4, .range = 3, .target = 2, .years = -5},
    {.zdorovie = -5, .range = 3, .target = 1, .years = 0},
}};
static_assert(kLongevity.front().zdorovie == kHealthMax && kLongevity.back().zdorovie == kHealthMin,
              "one row per health level");

constexpr std::int32_t kHospitalPoints = 2;

}  // namespace

void zdorovieDrift(GameState& s, Platform& platform) {
  s.brosokzdorovie = draw(platform, 20, "zdorovie");
  if (s.brosokzdorovie != 2) return;
  // A doctor slowly mends the player; without one, life slowly wears him down.
  if (s.member(Staff::vrach).est == kTrue) {
    s.zdorovie = static_cast<std::int16_t>(std::min<std::int32_t>(s.zdorovie + 1, kHealthMax));
  } else {
    s.zdorovie = static_cast<std::int16_t>(std::max<std::int32_t>(s.zdorovie - 1, kHealthMin));
  }
}

Outcome proverkanadolgojitie(GameState& s, Platform& platform) {
  Outcome step;
  for (const LongevityRow& row : kLongevity) {
    if (row.zdorovie != s.zdorovie) continue;
    s.brosokzdorovie = draw(platform, row.range, "proverkanadolgojitie");
    if (s.brosokzdorovie != row.target) return step;
    if (row.years == 0) {
      return step.say("Смерть", "Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли")
          .end(Ending::smert);
    }
    s.srokjizni = clamp16(std::int64_t{s.srokjizni} + row.years);
    return step;
  }
  return step;
}

Outcome proverkasmerti(const GameState& s) {
  Outcome step;
  if (s.vozrast >= s.srokjizni)
    return step.say("Смерть", "Вы умерли собственной смертью").end(Ending::smert);
  if (s.vozrast == 121)
    return step.say("Смерть", "В один прекрасный день вас нечайно сбила машина").end(Ending::smert);
  return step;
}

Outcome hospital(GameState& s) {
  if (s.nalichnie < kHospital) return Outcome::silent();
  s.nalichnie = static_cast<std::int32_t>(s.nalichnie - kHospital);
  book(s, Account::bolnica, -kHospital);
  const std::int32_t raised = s.zdorovie + kHospitalPoints;
  Outcome done = Outcome::ok();
  // Up to one point past the top the gain is only capped; further past it,
  // health wraps round to the bottom half of the scale.
  if (raised <= kHealthMax + 1) {
    done.say("Здоровье", "Ваш уровень здоровья увеличился на 2 пункта");
    s.zdorovie = static_cast<std::int16_t>(std::min<std::int32_t>(raised, kHealthMax));
  } else {
    done.say("Читать надо",
             "Вам же сказано 'Экстренная госпитализация', а у вас здоровья по максимому");
    done.say("Здоровье", "Вы только навредили себе");
    s.zdorovie = static_cast<std::int16_t>(raised - (kHealthMax - kHealthMin));
  }
  return done;
}

}  // namespace torgov::season
