#include "economy/property.h"

#include "core/ledger.h"
#include "core/numbers.h"

namespace torgov {

Outcome buyAsset(GameState& s, Asset a) {
  const AssetRow& row = kAssets[index(a)];
  AssetState& owned = s.asset(a);
  if (owned.est != kFalse)
    return Outcome::refused(std::string(row.ownedTitle), std::string(row.ownedText));
  if (s.nalichnie < owned.cena) return Outcome::refused("Нет денег", std::string(row.cashText));
  if (s.rabocii < row.workers) return Outcome::refused("Нет рабочих", std::string(row.workersText));

  const std::int64_t price = owned.cena;
  const std::int64_t upkeep = percent(row.rashodPct, price);
  const std::int64_t income = isBusiness(a) ? percent(row.dohodPct, price) : 0;
  const std::int64_t cash = s.nalichnie - price;
  const std::int64_t property = s.nedvizimost + price;
  const std::int64_t expense = s.rashod + upkeep;
  const std::int64_t revenue = s.dohod + income;
  const std::int64_t limit = s.normakredita + std::int64_t{row.kredit};
  if (!fits32(cash) || !fits32(property) || !fits32(expense) || !fits32(revenue) ||
      !fits32(limit) || !fits32(upkeep) || !fits32(income))
    return tooLarge();

  // The running totals move by exactly the amounts stored with the asset,
  // so a sale takes back precisely what the purchase added.
  owned.pokupka = static_cast<std::int32_t>(price);
  owned.rashod = static_cast<std::int32_t>(upkeep);
  s.rashod = static_cast<std::int32_t>(expense);
  s.nalichnie = static_cast<std::int32_t>(cash);
  book(s, Account::pokupki, -price);
  s.nedvizimost = static_cast<std::int32_t>(property);
  if (isBusiness(a)) {
    owned.dohod = static_cast<std::int32_t>(income);
    s.dohod = static_cast<std::int32_t>(revenue);
  }
  owned.est = kTrue;
  owned.marker = 1;
  s.normakredita = static_cast<std::int32_t>(limit);
  return Outcome::ok();
}

Outcome sellAsset(GameState& s, Asset a, Account proceeds) {
  const AssetRow& row = kAssets[index(a)];
  AssetState& owned = s.asset(a);
  if (owned.est != kTrue) return Outcome::silent();
  const std::int64_t cash = round(static_cast<double>(std::int64_t{owned.pokupka} * 50) / 100.0 +
                                  static_cast<double>(s.nalichnie));
  const std::int64_t property = std::int64_t{s.nedvizimost} - owned.pokupka;
  const std::int64_t expense = std::int64_t{s.rashod} - owned.rashod;
  const std::int64_t revenue = isBusiness(a) ? std::int64_t{s.dohod} - owned.dohod : s.dohod;
  const std::int64_t limit = std::int64_t{s.normakredita} - row.kredit;
  if (!fits32(cash) || !fits32(property) || !fits32(expense) || !fits32(revenue) || !fits32(limit))
    return tooLarge();
  // What was paid stays recorded until the next purchase.
  owned.marker = 0;
  owned.est = kFalse;
  book(s, proceeds, cash - s.nalichnie);
  s.nalichnie = static_cast<std::int32_t>(cash);
  s.nedvizimost = static_cast<std::int32_t>(property);
  s.rashod = static_cast<std::int32_t>(expense);
  s.dohod = static_cast<std::int32_t>(revenue);
  s.normakredita = static_cast<std::int32_t>(limit);
  return Outcome::ok();
}

}  // namespace torgov
