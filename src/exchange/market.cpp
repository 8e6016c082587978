// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/market.h"

#include "core/numbers.h"

namespace torgov {

void cennikbirza(GameState& s, Platform& platform) {
  platform.randomize();
  // One draw picks the company that jumps; slots 1..10 are the companies in
  // order, every other index (0, and 11 up to 51 at the hardest level) lets
  // no company jump this season.
  const std::int64_t jumpRange = 4 * std::int64_t{s.sloznost} + 39;
  const std::int64_t jumpIndex =
      round(static_cast<double>(platform.rnd("cennikbirza")) * jumpRange);

  for (std::size_t k = 0; k < kCompanyCount; ++k) {
    const CompanyRow& row = kCompanies[k];
    CompanyState& c = s.companies[k];
    const double r1 = platform.rnd("cennikbirza");
    const double r2 = platform.rnd("cennikbirza");
    const std::int64_t news = std::int64_t{c.novost} * row.newsStep;
    const std::int64_t jump = (jumpIndex == static_cast<std::int64_t>(k) + 1) ? kJump : 0;
    const double moved = r1 * row.rise + c.stoimost - static_cast<double>(news) -
                         (s.sloznost * r2) * 100000.0 + static_cast<double>(jump);
    c.stoimost = round32(moved);
  }
}

std::int32_t incomeOf(std::int32_t stoimost, std::int64_t pr) {
  return round32(static_cast<double>(stoimost) / 100.0 / 100.0 * static_cast<double>(pr));
}

std::int32_t saleOf(std::int32_t stoimost) {
  return round32(static_cast<double>(std::int64_t{stoimost} * 10) / 100.0 / 100.0);
}

void poroverkabirza(GameState& s) {
  for (CompanyState& c : s.companies) {
    // The tenfold and 25-fold are formed in 64 bits, so every 32-bit value
    // has its prices; a figure beyond the money range is pinned to its end.
    c.dahod = incomeOf(c.stoimost, c.pr);
    c.prodazaakcii = saleOf(c.stoimost);
    c.stoimostakcii = round32(static_cast<double>(std::int64_t{c.stoimost} * 25) / 100.0 / 100.0);
  }
}

}  // namespace torgov
