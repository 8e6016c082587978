// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/worth.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"

namespace torgov {

// Summed in 64 bits, so three 32-bit figures cannot wrap before the pin. Shares and the loan are
// left out; chistaiaWorth adds them.
std::int32_t worthOf(const GameState& s) {
  return clamp32(std::int64_t{s.nalichnie} + s.nedvizimost + s.bank);
}

void recountWorth(GameState& s) {
  s.procenti = clamp32(percent(5, s.bank));
  s.all = worthOf(s);
}

void proverkagrafik(GameState& s) {
  auto& grafik = s.grafik;
  const auto capacity = static_cast<std::int32_t>(grafik.size());
  // Example: with 10 slots and a length of 10, the entries shift left by one, slot 9 takes the new
  // worth, and the length is 10 again.
  if (s.dlinagrafika < 0) s.dlinagrafika = 0;
  if (s.dlinagrafika >= capacity) {
    // A full history keeps the newest years: the oldest entry makes room.
    std::copy(grafik.begin() + 1, grafik.end(), grafik.begin());
    s.dlinagrafika = capacity - 1;
  }
  grafik[static_cast<std::size_t>(s.dlinagrafika)] = s.all;
  ++s.dlinagrafika;
}

std::int64_t akciiWorth(const GameState& s) {
  std::int64_t sum = 0;
  // The percent held times this season's buy-back price for one percent, summed in 64 bits.
  for (const CompanyState& c : s.companies) sum += std::int64_t{c.pr} * c.prodazaakcii;
  return sum;
}

std::int64_t chistaiaWorth(const GameState& s) {
  return chistaiaWorth(s.all, akciiWorth(s), s.kredit);
}

}  // namespace torgov
