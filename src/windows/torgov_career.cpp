// The social ladder: promotion by election every four years, and the
// season's re-check that takes ranks away when the property is gone.
#include <array>

#include "core/numbers.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

namespace {

constexpr std::array<std::string_view, 6> kRanks{
    "Обычный человек", "Барыга", "Валютчик", "Перекупщик", "Предприниматель", "Торгованец",
};

}  // namespace

bool Torgov::owns(std::initializer_list<Asset> items) {
  for (Asset a : items)
    if (asset(a).est != kTrue) return false;
  return true;
}

// Set A: motorcycle, car, flat.
bool Torgov::ownsSetA() {
  return owns({Asset::motocikl, Asset::car, Asset::home});
}
// Set B: set A, villa and aeroplane.
bool Torgov::ownsSetB() {
  return ownsSetA() && owns({Asset::willa, Asset::air});
}
// Set C: set B and the palace.
bool Torgov::ownsSetC() {
  return ownsSetB() && owns({Asset::castle});
}

void Torgov::cmdup_Click() {
  if (polozenie == 5) inform("Предел", "Вы уже ТОРГОВАНЕЦ");
  if (vybory != 4) {
    return inform("Ждёмс", "Перерыв в избирательстве 4 года, вам осталось ждать: " +
                               num(4 - std::int32_t{vybory}));
  }
  // From the top down, each test on the rank held at that moment, so one
  // election climbs at most one step.
  if (polozenie == 4) {
    if (ownsSetC()) {
      vershina = kTrue;
      polozenie = 5;
      inform("Повышение", "Теперь вы ТОРГОВАНЕЦ");
    } else {
      inform("Нет", "Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок");
    }
  } else if (polozenie == 2 || polozenie == 3) {
    if (ownsSetB()) {
      inform("Повышение", polozenie == 2 ? "Теперь вы перекупщик" : "Теперь вы предприниматель");
      ++polozenie;
    } else {
      inform("Нет", "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт");
    }
  } else if (polozenie == 0 || polozenie == 1) {
    if (ownsSetA()) {
      inform("Повышение", polozenie == 0 ? "Теперь вы барыга" : "Теперь вы валютчик");
      ++polozenie;
    } else {
      inform("Нет", "Нужно купить мотоцикл, машину и квартиру");
    }
  }
  vybory = 0;
}

void Torgov::cmdobshestvo_Click() {
  const std::size_t rank =
      polozenie >= 0 && polozenie < static_cast<std::int16_t>(kRanks.size()) ? polozenie : 0;
  inform("Служебная лестница", kRanks[rank]);
}

void Torgov::proverkapolozenia() {
  if (member(Staff::advokat).est != kTrue) {
    polozenie = 0;
    return;
  }
  if (polozenie == 5 && !ownsSetC()) polozenie = 4;
  if (polozenie == 4 && !ownsSetB()) polozenie = 3;
  if (polozenie == 3 && !ownsSetB()) polozenie = 2;
  if (polozenie == 2 && !ownsSetA()) polozenie = 1;
  if (polozenie == 1 && !ownsSetA()) polozenie = 0;
}

}  // namespace torgov
