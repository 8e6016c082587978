// SPDX-License-Identifier: GPL-3.0-or-later
// A visit to the casino as plain data, and the rules of its tables: lots of
// chips bought with cash, lots broken for the wheel and the bandit, the
// wheel's marks and spin, the bandit's pull, and the cashier at the way out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "casino/chips.h"
#include "core/game_state.h"
#include "core/outcome.h"
#include "core/platform.h"

namespace torgov {

struct CasinoState {
  std::int32_t nal = 0;  // the cash brought in, less the lots bought
  // Lot counts and chip sums per kind. 32 bits wide: a rich player's chips
  // of one kind may pass 32767, and nothing saved relies on a narrower width.
  std::array<std::int32_t, kLotCount> kol{};
  std::array<std::int32_t, kLotCount> cs{};
  std::int32_t vsegofishek = 0;                    // all chips, as last counted
  std::array<std::int16_t, kFields + 1> stavki{};  // a marked field is -1; index 1..12
  std::int16_t kolstavok = 0;                      // fields marked
  std::int16_t rezultat = 0;                       // the last field or reel drawn

  std::int32_t& kolOf(Lot lot) { return kol[static_cast<std::size_t>(lot)]; }
  std::int32_t& csOf(Lot lot) { return cs[static_cast<std::size_t>(lot)]; }
};

namespace casino {

inline constexpr std::int64_t kChipValue = 2500;  // what the cashier pays per chip

// A visit begins with the cash and no chips.
void enter(CasinoState& c, std::int32_t cash);
// Counts all chips into vsegofishek.
void countChips(CasinoState& c);
// Buys one lot (Command_Click); false, silently, without its price in cash.
bool buy(CasinoState& c, Lot lot);
// Breaks larger lots into 10-chip lots for the wheel (tusovka) and into
// 5-chip lots for the bandit (tusovkaloh).
void tusovka(CasinoState& c);
void tusovkaloh(CasinoState& c);
// Marks a wheel field (cmds_Click) with a 10-chip lot; refused with six
// marks down or no 10-chip lot.
Outcome mark(CasinoState& c, std::size_t field);
// Spins the wheel (cmdgo_Click): a marked field pays by the number of marks.
// Refused without a mark; done, the marks are cleared.
Outcome spin(CasinoState& c, Platform& platform);

// A pull of the bandit's handle (cmdgoloh_Click) and the faces it shows.
struct Pull {
  Outcome outcome;
  std::array<Face, 3> reels{};
};
// Refused without a 5-chip lot; otherwise one lot staked and a winning row
// paid.
Pull pull(CasinoState& c, Platform& platform);

// The cash the visit leaves with: every chip counted is worth the same at
// the cashier, whatever lot it came in; marks not yet spun are lost with
// their stakes. The cash stops at the top of its range.
std::int32_t cashOut(const CasinoState& c);

// The main game's cash follows the visit's (`cash`: what the player holds
// now, or `nominal` before the cashier pinned it): the difference is the
// casino's, so a whole visit books one amount, its door fee and its tables.
void settle(GameState& s, std::int64_t nominal, std::int32_t cash);
inline void settle(GameState& s, std::int32_t cash) {
  settle(s, cash, cash);
}
// What the cashier pays before the cash is pinned to its range.
std::int64_t cashOutNominal(const CasinoState& c);

}  // namespace casino
}  // namespace torgov
