// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

// What a sale books, formed wide: half of what was paid back in cash, and
// the asset's own share taken off each running total.
struct Sale {
  std::int64_t cash;
  std::int64_t property;
  std::int64_t expense;
  std::int64_t revenue;
  std::int64_t limit;

  bool fits() const {
    return fits32(cash) && fits32(property) && fits32(expense) && fits32(revenue) && fits32(limit);
  }
};

Sale saleOf(const GameState& s, Asset a) {
  const AssetState& owned = s.asset(a);
  return {
      .cash = round(static_cast<double>(std::int64_t{owned.pokupka} * 50) / 100.0 +
                    static_cast<double>(s.nalichnie)),
      .property = std::int64_t{s.nedvizimost} - owned.pokupka,
      .expense = std::int64_t{s.rashod} - owned.rashod,
      .revenue = isBusiness(a) ? std::int64_t{s.dohod} - owned.dohod : s.dohod,
      .limit = std::int64_t{s.normakredita} - kAssets[index(a)].kredit,
  };
}

// Books a sale, each figure pinned to the money range (a checked sale has
// nothing to pin); the proceeds go to the ledger under `proceeds`.
void bookSale(GameState& s, Asset a, const Sale& sale, Account proceeds) {
  AssetState& owned = s.asset(a);
  // What was paid stays recorded until the next purchase.
  owned.marker = 0;
  owned.est = kFalse;
  book(s, proceeds, sale.cash - s.nalichnie, clamp32(sale.cash) - std::int64_t{s.nalichnie});
  s.nalichnie = clamp32(sale.cash);
  s.nedvizimost = clamp32(sale.property);
  s.rashod = clamp32(sale.expense);
  s.dohod = clamp32(sale.revenue);
  s.normakredita = clamp32(sale.limit);
}

}  // namespace

std::int64_t saleProceeds(const GameState& s, Asset a) {
  return saleOf(s, a).cash - s.nalichnie;
}

Outcome sellAsset(GameState& s, Asset a, Account proceeds) {
  if (s.asset(a).est != kTrue) return Outcome::silent();
  const Sale sale = saleOf(s, a);
  if (!sale.fits()) return tooLarge();
  bookSale(s, a, sale, proceeds);
  return Outcome::ok();
}

void loseAsset(GameState& s, Asset a) {
  if (s.asset(a).est != kTrue) return;
  // The refund of a business lost to misfortune is the misfortune's.
  bookSale(s, a, saleOf(s, a), Account::sluchai);
}

}  // namespace torgov
