// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/career.h"

#include "core/numbers.h"

namespace torgov {

// Any polozenie outside 0..5 gives an empty caption rather than an out-of-range read.
std::string_view rankCaption(std::int16_t polozenie) {
  if (polozenie < 0 || static_cast<std::size_t>(polozenie) >= kRanks.size()) return {};
  return kRanks[static_cast<std::size_t>(polozenie)].caption;
}

bool holds(const GameState& s, const RankRow& rank) {
  for (Asset a : rank.needs)
    if (s.asset(a).est != kTrue) return false;
  return true;
}

Outcome election(GameState& s) {
  Outcome out = Outcome::silent();
  // The limit is only said here. The wait check and the reset of vybory still follow.
  if (s.polozenie == kTopRank) out.say("Предел", "Вы уже ТОРГОВАНЕЦ");
  // An election happens only when vybory equals 4 exactly. For example, vybory 1 names a wait of
  // 3.
  if (s.vybory != kElectionYears) {
    return out.say("Ждёмс", "Перерыв в избирательстве 4 года, вам осталось ждать: " +
                                num(kElectionYears - std::int32_t{s.vybory}));
  }
  // Keeps polozenie+1 inside kRanks, so at the top or on a bad value nobody climbs.
  if (s.polozenie >= 0 && s.polozenie < kTopRank) {
    const RankRow& next = kRanks[static_cast<std::size_t>(s.polozenie) + 1];
    if (holds(s, next)) {
      ++s.polozenie;
      // The only place vershina is set. Nothing here clears it.
      if (s.polozenie == kTopRank) s.vershina = kTrue;
      out.say(std::string(kPromotionTitle), std::string(next.promotion));
    } else {
      out.say("Нет", std::string(next.refusal));
    }
  }
  // Held, whatever came of it: the break starts again.
  s.vybory = 0;
  out.done = true;
  return out;
}

Outcome rankNote(const GameState& s) {
  const bool known = s.polozenie >= 0 && s.polozenie <= kTopRank;
  // A rank outside 0..5 answers with row 0's caption.
  const RankRow& rank = kRanks[known ? static_cast<std::size_t>(s.polozenie) : 0];
  return Outcome::silent().say("Служебная лестница", std::string(rank.caption));
}

void proverkapolozenia(GameState& s) {
  if (s.member(Staff::advokat).est != kTrue) {
    s.polozenie = 0;
    return;
  }
  // Runs top down, so one check can drop several steps. At rank 5 with the castle and villa gone,
  // 5 falls to 4, 4 to 3 and 3 to 2, and rank 2's set still holds.
  for (std::int16_t rank = kTopRank; rank > 0; --rank)
    if (s.polozenie == rank && !holds(s, kRanks[static_cast<std::size_t>(rank)])) --s.polozenie;
}

}  // namespace torgov
