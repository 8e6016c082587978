// One season: the calendar, the year's end, the misfortunes, the money, the
// deaths, the summary, and the new prices. The first ending stops the turn.
#include <array>

#include "core/draw.h"
#include "core/numbers.h"
#include "windows/et.h"
#include "windows/gameover.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

namespace {

constexpr std::int32_t kWinningWorth = 10000000;

}  // namespace

std::int64_t Torgov::shareIncome() const {
  std::int64_t sum = 0;
  for (const CompanyState& c : companies) sum += c.dahod;
  return sum;
}

void Torgov::minusdohod() {
  dohod = clamp32(std::int64_t{dohod} - shareIncome());
}

void Torgov::plusdohod() {
  dohod = clamp32(std::int64_t{dohod} + shareIncome());
}

void Torgov::openGameover() {
  program().platform().showModal(program().open<gameover>());
}

bool Torgov::endgame() {
  if (vershina != kTrue || all < kWinningWorth) return false;
  inform("Конец", "Можете похлопать себя по плечу вы прошли игру до конца");
  inform("Шлите", std::string("Присылайте свои пожелания по E-mail'у ") + kContact);
  openGameover();
  return true;
}

bool Torgov::novyigod() {
  sezon = 1;
  god = clamp16(std::int64_t{god} + 1);
  s.vozrast = clamp16(std::int64_t{s.vozrast} + 1);
  // Any debt at all at a year end counts towards the bank's patience.
  godikredita = kredit > 0 ? clamp32(std::int64_t{godikredita} + 1) : 0;
  if (godikredita == 10) {
    inform("Конец игры", "Вы бонкрот т.к. вовремя не отдали банку деньги");
    openGameover();
    return true;
  }
  if (godikredita == 9) inform("Банк", "Время отдовать кредит");
  vybory = static_cast<std::int16_t>(std::min<std::int32_t>(vybory + 1, 4));
  proverkagrafik();
  bank = clamp32(std::int64_t{bank} + procenti);
  all = clamp32(std::int64_t{nedvizimost} + nalichnie + bank);
  proverka();
  return false;
}

void Torgov::cmdendturn_Click() {
  sezon = clamp16(std::int64_t{sezon} + 1);
  if (sezon >= 5 && novyigod()) return;
  nazvaniesezona = std::string(seasonName(sezon));
  for (CompanyState& c : companies) c.novost = 0;
  proverkapolozenia();
  zdorovieDrift();
  sluchai();
  if (member(Staff::ohrana).est != kTrue && pizdelka()) return;
  if (proverkanadolgojitie()) return;
  minusdohod();
  // The season's money: business income less every expense, plus the share
  // incomes as they stood before this season's prices move.
  nalichnie = clamp32(std::int64_t{nalichnie} + dohod - rashod + shareIncome());
  if (proverkasmerti()) return;
  if (endgame()) return;

  Program& p = program();
  et& summary = p.open<et>();
  p.platform().showModeless(summary);
  p.platform().hide(summary);
  nomerstroki = 0;
  proverkapogoda();
  proverkapogoda();
  proverkapogoda();
  p.platform().showModal(summary);

  cennikbirza();
  poroverkabirza();
  plusdohod();
  cennik();
  // The loan grows by 5% every season, compounding.
  kredit =
      round32(static_cast<double>(std::int64_t{kredit} * 5) / 100.0 + static_cast<double>(kredit));
  proverka();
}

void Torgov::cmdexit_Click() {
  openGameover();
}

void Torgov::cmdabout_Click() {
  program().platform().showModal(program().open<about>());
}

void Torgov::vmdhelp2_Click() {
  program().platform().showModeless(program().open<help2>());
}

}  // namespace torgov
