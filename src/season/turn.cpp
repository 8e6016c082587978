// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/turn.h"

#include <algorithm>
#include <string>

#include "core/ledger.h"
#include "core/numbers.h"
#include "economy/worth.h"
#include "season/help_text.h"

namespace torgov::season {

// The season counter runs past 4 before the year ends. For example, 4 becomes 5 and the call
// returns true, and novyigod then puts it back to 1.
bool nextSeason(GameState& s) {
  s.sezon = clamp16(std::int64_t{s.sezon} + 1);
  return s.sezon >= 5;
}

void startSeason(GameState& s) {
  s.nazvaniesezona = std::string(seasonName(s.sezon));
  for (CompanyState& c : s.companies) c.novost = 0;
}

Outcome novyigod(GameState& s) {
  Outcome step;
  s.sezon = 1;
  s.god = clamp16(std::int64_t{s.god} + 1);
  s.vozrast = clamp16(std::int64_t{s.vozrast} + 1);
  // Any debt at all at a year end counts towards the bank's patience.
  s.godikredita = s.kredit > 0 ? clamp32(std::int64_t{s.godikredita} + 1) : 0;
  // With kBankPatience at 10, the tenth year in a row in debt ends the game and the ninth brings a
  // warning.
  if (s.godikredita == kBankPatience)
    return step.say("Конец игры", "Вы бонкрот т.к. вовремя не отдали банку деньги")
        .end(Ending::bankrotstvo);
  if (s.godikredita == kBankPatience - 1) step.say("Банк", "Время отдовать кредит");
  s.vybory = static_cast<std::int16_t>(std::min<std::int32_t>(s.vybory + 1, 4));
  return step;
}

void yearInterest(GameState& s) {
  const std::int64_t bank = std::int64_t{s.bank} + s.procenti;
  // The booked amount is the change the deposit actually made once clamped, which can be less than
  // procenti near the int32 limit.
  book(s, Account::vklad, s.procenti, clamp32(bank) - std::int64_t{s.bank});
  s.bank = clamp32(bank);
  s.all = worthOf(s);
}

std::int64_t shareIncome(const GameState& s) {
  std::int64_t sum = 0;
  for (const CompanyState& c : s.companies) sum += c.dahod;
  return sum;
}

void minusdohod(GameState& s) {
  s.dohod = clamp32(std::int64_t{s.dohod} - shareIncome(s));
}

void plusdohod(GameState& s) {
  s.dohod = clamp32(std::int64_t{s.dohod} + shareIncome(s));
}

void seasonMoney(GameState& s) {
  // This must run before shareIncome is added back. dohod then holds business income alone, and
  // the shares are booked and counted separately.
  minusdohod(s);
  const std::int64_t shares = shareIncome(s);
  const std::int64_t cash = std::int64_t{s.nalichnie} + s.dohod - s.rashod + shares;
  // The season's booking as the player reads it: what the businesses
  // brought, what the shares paid, what everything owned cost.
  book(s, Account::predpriatia, s.dohod);
  book(s, Account::akcii, shares);
  book(s, Account::rashod, -std::int64_t{s.rashod});
  // This records what clamping cut from the cash, so the booked amounts add up to the real change.
  book(s, Account::okruglenie, clamp32(cash) - cash);
  s.nalichnie = clamp32(cash);
}

void loanGrows(GameState& s) {
  // The debt grows by 5% of itself and the result is rounded. For example, 1000 becomes 1050.
  const std::int64_t grown = round(static_cast<double>(std::int64_t{s.kredit} * 5) / 100.0 +
                                   static_cast<double>(s.kredit));
  // The interest is added to the debt: money less by as much.
  book(s, Account::kredit, std::int64_t{s.kredit} - grown, std::int64_t{s.kredit} - clamp32(grown));
  s.kredit = clamp32(grown);
}

Outcome endgame(const GameState& s) {
  Outcome step;
  // Winning needs both the top rank flag and a worth of at least 10,000,000.
  if (s.vershina != kTrue || s.all < kWinningWorth) return step;
  step.say("Конец", "Можете похлопать себя по плечу вы прошли игру до конца");
  step.say("Шлите", std::string("Присылайте свои пожелания по E-mail'у ") + kContact);
  return step.end(Ending::pobeda);
}

std::int64_t yearsBeforeBankruptcy(const GameState& s) {
  // For example, after 7 year ends in debt, 3 are left.
  return std::int64_t{kBankPatience} - s.godikredita;
}

}  // namespace torgov::season
