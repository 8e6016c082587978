// Health: the season's drift, the longevity roll, the deaths that end a life,
// and the doctor's two buttons.
#include <array>

#include "core/draw.h"
#include "core/numbers.h"
#include "windows/program.h"
#include "windows/torgov.h"
#include "windows/zdorov.h"

namespace torgov {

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

constexpr std::int64_t kHospital = 100000;

}  // namespace

void Torgov::zdorovieDrift() {
  brosokzdorovie = draw(program().platform(), 20, "zdorovie");
  if (brosokzdorovie != 2) return;
  // A doctor slowly mends the player; without one, life slowly wears him down.
  if (member(Staff::vrach).est == kTrue) {
    s.zdorovie = static_cast<std::int16_t>(std::min<std::int32_t>(s.zdorovie + 1, 5));
  } else {
    s.zdorovie = static_cast<std::int16_t>(std::max<std::int32_t>(s.zdorovie - 1, -5));
  }
}

bool Torgov::proverkanadolgojitie() {
  for (const LongevityRow& row : kLongevity) {
    if (row.zdorovie != s.zdorovie) continue;
    brosokzdorovie = draw(program().platform(), row.range, "proverkanadolgojitie");
    if (brosokzdorovie != row.target) return false;
    if (row.years == 0) {
      inform("Смерть", "Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли");
      openGameover();
      return true;
    }
    s.srokjizni = clamp16(std::int64_t{s.srokjizni} + row.years);
    return false;
  }
  return false;
}

bool Torgov::proverkasmerti() {
  if (s.vozrast >= s.srokjizni) {
    inform("Смерть", "Вы умерли собственной смертью");
    openGameover();
    return true;
  }
  if (s.vozrast == 121) {
    inform("Смерть", "В один прекрасный день вас нечайно сбила машина");
    openGameover();
    return true;
  }
  return false;
}

void Torgov::cmdzdorovie_Click() {
  program().platform().showModal(program().open<zdorov>());
}

void Torgov::cmdhospital_Click() {
  if (nalichnie < kHospital) return;
  nalichnie = static_cast<std::int32_t>(nalichnie - kHospital);
  const std::int32_t raised = s.zdorovie + 2;
  if (raised < 7) {
    inform("Здоровье", "Ваш уровень здоровья увеличился на 2 пункта");
    s.zdorovie = static_cast<std::int16_t>(std::min(raised, 5));
  } else {
    inform("Читать надо",
           "Вам же сказано 'Экстренная госпитализация', а у вас здоровья по максимому");
    inform("Здоровье", "Вы только навредили себе");
    s.zdorovie = static_cast<std::int16_t>(raised - 10);
  }
  proverka();
}

}  // namespace torgov
