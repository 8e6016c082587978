// SPDX-License-Identifier: GPL-3.0-or-later
#include "casino/casino.h"

#include <algorithm>

#include "core/draw.h"
#include "core/ledger.h"
#include "core/numbers.h"

namespace torgov::casino {

namespace {

constexpr std::int32_t kStake = 1;  // lots staked per mark or pull

// Breaking larger lots: for the wheel into 10-chip lots, for the bandit into
// 5-chip lots; each rule applies once per call, in this order.
struct BreakRule {
  Lot from;
  std::int32_t take;  // lots of `from` needed
};

// One table for both games, in the order the lots are broken; the rule for
// the lot being broken into is skipped: the wheel never breaks 10-chip lots,
// the bandit never breaks 5-chip lots.
constexpr std::array<BreakRule, 6> kBreaks{{
    {.from = Lot::lot100, .take = 1},
    {.from = Lot::lot60, .take = 1},
    {.from = Lot::lot50, .take = 1},
    {.from = Lot::lot30, .take = 1},
    {.from = Lot::lot5, .take = 2},
    {.from = Lot::lot10, .take = 1},
}};

std::int32_t sizeOf(Lot lot) {
  return kLots[static_cast<std::size_t>(lot)].size;
}

void pay(CasinoState& c, Lot lot, std::int32_t lots) {
  c.kolOf(lot) = clamp32(std::int64_t{c.kolOf(lot)} + lots);
  c.csOf(lot) = clamp32(std::int64_t{c.csOf(lot)} + std::int64_t{lots} * sizeOf(lot));
}

void breakLots(CasinoState& c, Lot target) {
  for (const BreakRule& rule : kBreaks) {
    if (rule.from == target || c.kolOf(rule.from) < rule.take) continue;
    const std::int32_t chips = rule.take * sizeOf(rule.from);
    c.kolOf(rule.from) -= rule.take;
    c.csOf(rule.from) -= chips;
    pay(c, target, chips / sizeOf(target));
  }
}

Face spinReel(CasinoState& c, Platform& platform) {
  // One number per reel, doubled: 0 smiling, 1 neutral, 2 sad.
  c.rezultat = clamp16(round(2.0 * platform.rnd("cmdgoloh")));
  return static_cast<Face>(std::clamp<std::int16_t>(c.rezultat, 0, 2));
}

}  // namespace

void enter(CasinoState& c, std::int32_t cash) {
  c.kol.fill(0);
  c.cs.fill(0);
  c.kolstavok = 0;
  c.nal = cash;
}

void countChips(CasinoState& c) {
  std::int64_t total = 0;
  for (std::int32_t chips : c.cs) total += chips;
  c.vsegofishek = clamp32(total);
}

bool buy(CasinoState& c, Lot lot) {
  const LotRow& row = kLots[static_cast<std::size_t>(lot)];
  if (c.nal < row.price) return false;
  if (!fits32(std::int64_t{c.csOf(lot)} + row.size)) return false;
  c.nal -= row.price;
  ++c.kolOf(lot);
  c.csOf(lot) += row.size;
  return true;
}

void tusovka(CasinoState& c) {
  breakLots(c, Lot::lot10);
}

void tusovkaloh(CasinoState& c) {
  breakLots(c, Lot::lot5);
}

Outcome mark(CasinoState& c, std::size_t field) {
  if (c.kolstavok > 5) return Outcome::refused("Набор закончен", "Ставки больше не принимаются");
  if (c.kolOf(Lot::lot10) < 1) return Outcome::refused("Нет", "Нужно хотя бы 10 фишек");
  pay(c, Lot::lot10, -kStake);
  c.stavki[field] = -1;
  ++c.kolstavok;
  return Outcome::ok();
}

Outcome spin(CasinoState& c, Platform& platform) {
  if (c.kolstavok < 1) return Outcome::refused("Ставки", "Сделайте свои ставки");
  Outcome done = Outcome::ok();
  c.rezultat = draw(platform, static_cast<std::int32_t>(kFields), "cmdgo");
  if (c.stavki[static_cast<std::size_t>(c.rezultat)] == -1 && c.kolstavok <= 6) {
    const WheelPayout& payout = kWheel[static_cast<std::size_t>(c.kolstavok - 1)];
    done.say("Выигрыш", std::string(payout.text));
    pay(c, Lot::lot5, payout.lots5);
    pay(c, Lot::lot10, payout.lots10);
  } else {
    done.say("Проигрыш", "К сожалению вы проиграли");
  }
  c.kolstavok = 0;
  c.stavki.fill(0);
  return done;
}

Pull pull(CasinoState& c, Platform& platform) {
  Pull pulled;
  if (c.kolOf(Lot::lot5) < 1) {
    pulled.outcome = Outcome::refused("Нет", "Нет фишек");
    return pulled;
  }
  pulled.outcome = Outcome::ok();
  pay(c, Lot::lot5, -kStake);
  for (Face& reel : pulled.reels) reel = spinReel(c, platform);
  for (const BanditPayout& payout : kBandit) {
    if (payout.reels != pulled.reels) continue;
    pulled.outcome.say("Выигрыш", std::string(payout.text));
    pay(c, Lot::lot5, payout.lots5);
    break;
  }
  return pulled;
}

std::int64_t cashOutNominal(const CasinoState& c) {
  return std::int64_t{c.vsegofishek} * kChipValue + c.nal;
}

std::int32_t cashOut(const CasinoState& c) {
  return clamp32(cashOutNominal(c));
}

void settle(GameState& s, std::int64_t nominal, std::int32_t cash) {
  book(s, Account::kazino, nominal - s.nalichnie, std::int64_t{cash} - s.nalichnie);
  s.nalichnie = cash;
}

}  // namespace torgov::casino
