// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/new_game.h"

#include <cstddef>
#include <cstdint>

#include "core/companies.h"
#include "core/numbers.h"
#include "economy/worth.h"

namespace torgov {

// Resets every figure a new or restarted game needs. The worth is recounted last, after cash,
// property, bank and loan are set, so it matches them.
void startingFigures(GameState& s) {
  s.dlinagrafika = 0;
  s.vozrast = s.nachvozrast;
  s.vershina = kFalse;
  s.vybory = 4;
  s.srokjizni = 61;
  s.zdorovie = 0;
  for (CompanyState& c : s.companies) {
    c.pr = 0;
    c.novost = 0;
  }
  s.normakredita = 5000;
  s.nomerrabochego = 0;
  s.rashod = 0;
  s.godikredita = 0;
  s.sezon = 1;
  s.god = kFirstYear;
  s.nazvaniesezona = "Весна";
  for (std::size_t i = 0; i < kCompanyCount; ++i) s.companies[i].stoimost = kCompanies[i].start;
  s.nalichnie = 100000;
  s.nedvizimost = 0;
  s.bank = 0;
  s.kredit = 0;
  s.rabocii = 0;
  recountWorth(s);
}

// Overwrites the cash rather than adding to it, so running it after startingFigures replaces the
// starting 100000. Any other name leaves the cash as it was.
void kodi(GameState& s) {
  if (s.imia == "%%%") s.nalichnie = 1000000;
  if (s.imia == "torgovanec") s.nalichnie = 10000000;
}

}  // namespace torgov
