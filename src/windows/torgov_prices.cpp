// The season's price list: nineteen prices drawn together, worker first,
// then the three staff members, the nine businesses and the six items.
#include "core/numbers.h"
#include "windows/program.h"
#include "windows/torgov.h"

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

void Torgov::cennik() {
  Platform& platform = program().platform();
  platform.randomize();
  cenarabochego = drawPrice(platform, WorkerPrice::spread, WorkerPrice::base,
                            std::int32_t{god} + WorkerPrice::yearOffset);
  for (std::size_t i = 0; i < kStaffCount; ++i) {
    const StaffRow& row = kStaff[i];
    staff[i].cena = drawPrice(platform, row.spread, row.base, std::int32_t{god} + row.yearOffset);
  }
  for (std::size_t i = 0; i < kAssetCount; ++i)
    assets[i].cena = drawPrice(platform, kAssets[i].spread, kAssets[i].base, 0);

  txtcenarabochego.setText(num(cenarabochego));
  for (std::size_t i = 0; i < kStaffCount; ++i)
    staffControls[i].txtcena->setText(num(staff[i].cena));
  for (std::size_t i = 0; i < kAssetCount; ++i)
    assetControls[i].txtcena->setText(num(assets[i].cena));
}

}  // namespace torgov
