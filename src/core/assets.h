// SPDX-License-Identifier: GPL-3.0-or-later
// The fifteen things a player can own: nine businesses, then six personal
// items, always in this order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/family.h"

namespace torgov {

// The order carries meaning. isBusiness counts the first nine members as businesses, kAssets must
// hold its rows in this same order (the static_assert below checks it), and kCount must stay last
// because kAssetCount is taken from it.
enum class Asset : std::uint8_t {
  bar,
  zabegalovka,
  dom,
  hotel3,
  hotel4,
  hotel5,
  airport,
  fabrika,
  zavod,
  motocikl,
  car,
  home,
  willa,
  air,
  castle,
  kCount
};

// Fifteen with the members above. It sizes kAssets, so each member needs its own row.
inline constexpr std::size_t kAssetCount = kCountOf<Asset>;
// Not derived from the enum. It marks where businesses end, so a member added before motocikl also
// needs this count raised, or isBusiness will sort one asset into the wrong group.
inline constexpr std::size_t kBusinessCount = 9;

// Compares the underlying index with the business count. bar (0) through zavod (8) give true;
// motocikl (9) through castle (14) give false.
constexpr bool isBusiness(Asset a) {
  return static_cast<std::size_t>(a) < kBusinessCount;
}

// One constant row per asset. The strings name the toolkit controls and variables built from the
// stem and the texts shown on a refusal, while the numbers fix the price range, the running costs
// and what buying it requires.
struct AssetRow {
  Asset id;
  std::string_view stem;     // cmd<stem>, chk<stem>, est<stem>, pokupka<stem>, ...
  std::string_view caption;  // the buy button
  std::string_view cena;     // price variable; its box is txt<cena>
  // The price is spread times r plus base, rounded, so base is the price at r = 0. For the bar, r
  // = 0.5 gives 0.5 · 1000 + 10000 = 10500; for the zavod the spread is half of the price at its
  // base.
  std::int32_t spread;       // price = round(r * spread + base)
  std::int32_t base;
  // Taken from the price paid, not this season's price. A bar bought at 10500 carries a 6%
  // expense, 630 each season.
  std::int32_t rashodPct;  // season expense, percent of the price paid
  // A bar bought at 10500 earns 8%, 840 each season. The six personal items have 0 here, so they
  // only ever cost money.
  std::int32_t dohodPct;   // season income, percent of the price paid
  // Zero for every personal item. Businesses ask for 1 (bar), then 3, 5, 10, 15, 20, 30, 40 and up
  // to 50 (zavod) in enum order.
  std::int16_t workers;    // workers needed to buy it
  // Not proportional to price. hotel4 and hotel5 add the same 100000 as hotel3, and castle adds
  // 1500000 against a base price of 1000000.
  std::int32_t kredit;     // what owning it adds to the credit limit
  std::string_view ownedTitle;
  std::string_view ownedText;
  // The personal items share one text, except the castle, which has its own.
  std::string_view cashText;     // the title is always "Нет денег"
  // Empty for the six personal items, which match their zero workers.
  std::string_view workersText;  // the title is always "Нет рабочих"
  std::string_view buyHint;      // the hint line over cmd<stem>
  std::string_view sellHint;     // the hint line over chk<stem>
};

// clang-format off
inline constexpr std::array<AssetRow, kAssetCount> kAssets{{
    {.id = Asset::bar, .stem = "bar", .caption = "Бар", .cena = "cenabara", .spread = 1000, .base = 10000, .rashodPct = 6, .dohodPct = 8, .workers = 1, .kredit = 10000, .ownedTitle = "Уже есть", .ownedText = "У вас уже есть один бар", .cashText = "Нет наличных", .workersText = "Нужен 1 рабочий", .buyHint = "Купить бар", .sellHint = "Продать бар (если есть)"},
    {.id = Asset::zabegalovka, .stem = "zabegalovka", .caption = "Забегаловка", .cena = "cenazabegalovki", .spread = 2000, .base = 20000, .rashodPct = 6, .dohodPct = 8, .workers = 3, .kredit = 20000, .ownedTitle = "Уже есть", .ownedText = "У вас уже есть забегаловка", .cashText = "Нет наличных", .workersText = "Нужно иметь хотя бы 3 рабочих", .buyHint = "Купить забегаловку", .sellHint = "Продать забегаловку (если есть)"},
    {.id = Asset::dom, .stem = "dom", .caption = "Дом", .cena = "cenadoma", .spread = 5000, .base = 40000, .rashodPct = 6, .dohodPct = 8, .workers = 5, .kredit = 40000, .ownedTitle = "Уже есть", .ownedText = "У вас уже есть дом", .cashText = "Нет наличных", .workersText = "Нужно 5 рабочих", .buyHint = "Купить дом", .sellHint = "Продать дом (если есть)"},
    {.id = Asset::hotel3, .stem = "hotel3", .caption = "Отель***", .cena = "cenahotel3", .spread = 20000, .base = 100000, .rashodPct = 6, .dohodPct = 8, .workers = 10, .kredit = 100000, .ownedTitle = "Уже есть", .ownedText = "У вас уже есть трёхзвёздночный отель", .cashText = "Нет наличных", .workersText = "Нужно 10 рабочих", .buyHint = "Купить трехзвёздочный отель", .sellHint = "Продать трёхзвёздочный отель (если есть)"},
    {.id = Asset::hotel4, .stem = "hotel4", .caption = "Отель****", .cena = "cenahotel4", .spread = 40000, .base = 330000, .rashodPct = 6, .dohodPct = 8, .workers = 15, .kredit = 100000, .ownedTitle = "Уже есть", .ownedText = "У вас уже есть четырёхзвёздночный отель", .cashText = "Нет наличных", .workersText = "Нужно 15 рабочих", .buyHint = "Купить четырёхзвёздочный отель", .sellHint = "Продать четырёхзвёздочный отель (если есть)"},
    {.id = Asset::hotel5, .stem = "hotel5", .caption = "Отель*****", .cena = "cenahotel5", .spread = 100000, .base = 485000, .rashodPct = 6, .dohodPct = 8, .workers = 20, .kredit = 100000, .ownedTitle = "Уже есть", .ownedText = "У вас уже есть пятизвёздночный отель", .cashText = "Нет наличных", .workersText = "Нужно 20 рабочих", .buyHint = "Купить пятизвёздочный отель", .sellHint = "Продать пятизвёздочный отель (если есть)"},
    {.id = Asset::airport, .stem = "airport", .caption = "Аэропорт", .cena = "cenaairporta", .spread = 200000, .base = 700000, .rashodPct = 6, .dohodPct = 8, .workers = 30, .kredit = 150000, .ownedTitle = "Уже есть", .ownedText = "У вас уже есть аэропорт", .cashText = "Нет наличных", .workersText = "Нужно 30 рабочих", .buyHint = "Купить аэропорт", .sellHint = "Продать аэропорт (если есть)"},
    {.id = Asset::fabrika, .stem = "fabrika", .caption = "Фабрика", .cena = "cenafabriki", .spread = 300000, .base = 1000000, .rashodPct = 6, .dohodPct = 8, .workers = 40, .kredit = 200000, .ownedTitle = "Уже есть", .ownedText = "У вас уже есть фабрика", .cashText = "Нет наличных", .workersText = "Нужно 40 рабочих", .buyHint = "Купить фабрику", .sellHint = "Продать фабрику (если есть)"},
    {.id = Asset::zavod, .stem = "zavod", .caption = "Завод", .cena = "cenazavoda", .spread = 1000000, .base = 2000000, .rashodPct = 6, .dohodPct = 8, .workers = 50, .kredit = 200000, .ownedTitle = "Уже есть", .ownedText = "У вас уже есть завод", .cashText = "Нет наличных", .workersText = "Нужно 50 рабочих", .buyHint = "Купить завод", .sellHint = "Продать завод (если есть)"},
    {.id = Asset::motocikl, .stem = "motocikl", .caption = "Мотоцикл", .cena = "cenamotocikl", .spread = 500, .base = 500, .rashodPct = 10, .dohodPct = 0, .workers = 0, .kredit = 5000, .ownedTitle = "Нельзя", .ownedText = "Больше одного мотоцикла иметь нельзя", .cashText = "У вас денег просто кучами", .workersText = "", .buyHint = "Купить мотоцикл", .sellHint = "Продать мотоцикл (если есть)"},
    {.id = Asset::car, .stem = "car", .caption = "Машина", .cena = "cenacar", .spread = 2000, .base = 2000, .rashodPct = 10, .dohodPct = 0, .workers = 0, .kredit = 10000, .ownedTitle = "Нельзя", .ownedText = "Больше одной мошины иметь вредно", .cashText = "У вас денег просто кучами", .workersText = "", .buyHint = "Купить машину", .sellHint = "Продать машину (если есть)"},
    {.id = Asset::home, .stem = "home", .caption = "Квартира", .cena = "cenahome", .spread = 3000, .base = 5000, .rashodPct = 10, .dohodPct = 0, .workers = 0, .kredit = 50000, .ownedTitle = "Нельзя", .ownedText = "У вас есть квартира", .cashText = "У вас денег просто кучами", .workersText = "", .buyHint = "Купить квартиру", .sellHint = "Продать квартиру (если есть)"},
    {.id = Asset::willa, .stem = "willa", .caption = "Вилла", .cena = "cenawilla", .spread = 20000, .base = 200000, .rashodPct = 5, .dohodPct = 0, .workers = 0, .kredit = 300000, .ownedTitle = "Нельзя", .ownedText = "У вас есть вилла", .cashText = "У вас денег просто кучами", .workersText = "", .buyHint = "Купить виллу", .sellHint = "Продать виллу (если есть)"},
    {.id = Asset::air, .stem = "air", .caption = "Самолёт", .cena = "cenaair", .spread = 50000, .base = 500000, .rashodPct = 2, .dohodPct = 0, .workers = 0, .kredit = 500000, .ownedTitle = "Нельзя", .ownedText = "У вас есть самолёт", .cashText = "У вас денег просто кучами", .workersText = "", .buyHint = "Купить самолёт", .sellHint = "Продать самолёт (если есть)"},
    {.id = Asset::castle, .stem = "castle", .caption = "Дворец", .cena = "cenacastle", .spread = 200000, .base = 1000000, .rashodPct = 2, .dohodPct = 0, .workers = 0, .kredit = 1500000, .ownedTitle = "Нельзя", .ownedText = "У вас есть замок", .cashText = "У вас нет денег", .workersText = "", .buyHint = "Купить дворец", .sellHint = "Продать дворец (если есть)"},
}};
// clang-format on

static_assert(matchesEnum(kAssets), "one asset row per member, in enum order");

// What the game keeps per asset.
struct AssetState {
  // Owned is 1 here while est uses -1 for the same thing, so the two fields cannot be compared
  // with each other directly.
  std::int16_t marker = 0;   // the saved marker <stem>: 1 owned, 0 not
  // Owned is -1 and not owned is 0; this is the in-game flag as opposed to the saved marker.
  std::int16_t est = 0;      // owned flag, -1/0
  // Rolled again each season from spread and base. Buying copies it into pokupka, so later price
  // changes do not touch the fixed expense and income.
  std::int32_t cena = 0;     // this season's price
  std::int32_t pokupka = 0;  // price paid
  // The percentage from rashodPct applied to pokupka, e.g. 6% of 10500 gives 630. It stays
  // unchanged until the asset is bought again.
  std::int32_t rashod = 0;   // season expense fixed at purchase
  // Stays 0 for personal items, because their dohodPct is 0.
  std::int32_t dohod = 0;    // season income fixed at purchase (businesses only)
};

}  // namespace torgov
