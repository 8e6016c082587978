// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/prices.h"

#include "core/numbers.h"

namespace torgov {

namespace {

// r * spread + base + yearTerm is exact in double: r has 24 significant bits
// and no spread exceeds 2^20.
std::int32_t drawPrice(Platform& platform, std::int32_t spread, std::int32_t base,
                       std::int32_t yearTerm) {
  const double r = platform.rnd("cennik");
  return round32(r * spread + base + yearTerm);
}

}  // namespace

void cennik(GameState& s, Platform& platform) {
  platform.randomize();
  // People cost a little more every year; things do not.
  s.cenarabochego = drawPrice(platform, WorkerPrice::spread, WorkerPrice::base,
                              std::int32_t{s.god} + WorkerPrice::yearOffset);
  for (std::size_t i = 0; i < kStaffCount; ++i) {
    const StaffRow& row = kStaff[i];
    s.staff[i].cena =
        drawPrice(platform, row.spread, row.base, std::int32_t{s.god} + row.yearOffset);
  }
  for (std::size_t i = 0; i < kAssetCount; ++i)
    s.assets[i].cena = drawPrice(platform, kAssets[i].spread, kAssets[i].base, 0);
}

}  // namespace torgov
