// Buying and selling the fifteen assets: one buy handler and one sale
// handler for all of them, the differences live in the asset table.
#include "core/numbers.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

void Torgov::cmdasset_Click(Asset a) {
  const std::size_t i = static_cast<std::size_t>(a);
  const AssetRow& row = kAssets[i];
  AssetState& s = assets[i];
  if (s.est != kFalse) return inform(row.ownedTitle, row.ownedText);
  if (nalichnie < s.cena) return inform("Нет денег", row.cashText);
  if (rabocii < row.workers) return inform("Нет рабочих", row.workersText);

  const std::int64_t price = s.cena;
  const std::int64_t upkeep = percent(row.rashodPct, price);
  const std::int64_t income = isBusiness(a) ? percent(row.dohodPct, price) : 0;
  const std::int64_t cash = nalichnie - price;
  const std::int64_t property = nedvizimost + price;
  const std::int64_t expense = rashod + upkeep;
  const std::int64_t revenue = dohod + income;
  const std::int64_t limit = normakredita + std::int64_t{row.kredit};
  if (!fits32(cash) || !fits32(property) || !fits32(expense) || !fits32(revenue) ||
      !fits32(limit) || !fits32(upkeep) || !fits32(income))
    return refuseTooLarge();

  // The running totals move by exactly the amounts stored with the asset,
  // so a sale takes back precisely what the purchase added.
  s.pokupka = static_cast<std::int32_t>(price);
  s.rashod = static_cast<std::int32_t>(upkeep);
  rashod = static_cast<std::int32_t>(expense);
  nalichnie = static_cast<std::int32_t>(cash);
  nedvizimost = static_cast<std::int32_t>(property);
  if (isBusiness(a)) {
    s.dohod = static_cast<std::int32_t>(income);
    dohod = static_cast<std::int32_t>(revenue);
  }
  // Ticked while the flag is still clear: the box's click handling sells nothing.
  assetControls[i].chk->setValue(1);
  s.est = kTrue;
  s.marker = 1;
  normakredita = static_cast<std::int32_t>(limit);
  proverka();
}

void Torgov::chkasset_Click(Asset a) {
  const std::size_t i = static_cast<std::size_t>(a);
  const AssetRow& row = kAssets[i];
  AssetState& s = assets[i];
  Control& box = *assetControls[i].chk;
  if (s.est != kTrue) {
    // Nothing owned, nothing to sell; a player's tick does not stay.
    if (box.clickedByPlayer() && box.value() != 0) box.setValue(0);
    return;
  }
  const std::int64_t cash = round(static_cast<double>(std::int64_t{s.pokupka} * 50) / 100.0 +
                                  static_cast<double>(nalichnie));
  const std::int64_t property = std::int64_t{nedvizimost} - s.pokupka;
  const std::int64_t expense = std::int64_t{rashod} - s.rashod;
  const std::int64_t revenue = isBusiness(a) ? std::int64_t{dohod} - s.dohod : dohod;
  const std::int64_t limit = std::int64_t{normakredita} - row.kredit;
  if (!fits32(cash) || !fits32(property) || !fits32(expense) || !fits32(revenue) ||
      !fits32(limit)) {
    keepTicked(box, s.est);
    return refuseTooLarge();
  }
  s.marker = 0;
  s.est = kFalse;
  nalichnie = static_cast<std::int32_t>(cash);
  nedvizimost = static_cast<std::int32_t>(property);
  rashod = static_cast<std::int32_t>(expense);
  dohod = static_cast<std::int32_t>(revenue);
  box.setValue(0);
  normakredita = static_cast<std::int32_t>(limit);
  proverka();
}

void Torgov::inform(std::string_view title, std::string_view text) {
  program().platform().messageBox(title, text, Icon::Information);
}

void Torgov::keepTicked(Control& box, Flag& est) {
  // The click already cleared the tick of something that stays owned: the
  // tick goes back while the flag is briefly clear, so nothing is sold.
  est = kFalse;
  box.setValue(1);
  est = kTrue;
}

void Torgov::refuseTooLarge() {
  inform("Нельзя", "Сумма слишком велика, операция отменена");
}

}  // namespace torgov
