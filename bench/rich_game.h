// SPDX-License-Identifier: GPL-3.0-or-later
// The game the benchmarks play: a player who owns a mix of businesses,
// items, staff and shares.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "windows/torgov.h"

namespace torgov::bench {

// The player's data folder for one benchmark: a scratch folder the game
// keeps its memory in, or none at all; gone again afterwards.
class ScratchDataFolder {
 public:
  explicit ScratchDataFolder(bool keep)
      : folder_((std::filesystem::temp_directory_path() / "torgov-bench-XXXXXX").string()) {
    made_ = ::mkdtemp(folder_.data()) != nullptr;
    if (made_ && keep)
      ::setenv("TORGOV_DATA_DIR", (std::filesystem::path(folder_) / "data").c_str(), 1);
    else
      ::unsetenv("TORGOV_DATA_DIR");
  }
  ~ScratchDataFolder() {
    ::unsetenv("TORGOV_DATA_DIR");
    if (made_) std::filesystem::remove_all(folder_);
  }
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;
  bool made() const { return made_; }

 private:
  std::string folder_;
  bool made_ = false;
};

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
