// SPDX-License-Identifier: GPL-3.0-or-later
// The game the benchmarks play: a player who owns a mix of businesses,
// items, staff and shares.
#pragma once

#include "windows/torgov.h"

namespace torgov::bench {

inline void setUpRichGame(Torgov& game) {
  game.s.nalichnie = 50000000;
  for (int i = 0; i < 20; ++i) game.cmdraboci.click();
  for (Asset a : {Asset::bar, Asset::zabegalovka, Asset::hotel3, Asset::motocikl, Asset::car})
    game.assetControls[static_cast<std::size_t>(a)].cmd->click();
  for (const auto& staff : game.staffControls) staff.cmd->click();
  for (const auto& company : game.companyControls)
    for (int i = 0; i < 5; ++i) company.cmdp->click();
}

// Keeps the player young, healthy and solvent, so every season is a whole
// turn rather than an ending.
inline void keepAlive(GameState& s) {
  s.vozrast = 30;
  s.zdorovie = 0;
  s.srokjizni = 61;
  s.nalichnie = 50000000;
}

}  // namespace torgov::bench
