// The autosave: after every season the game is written, as a normal saved
// game, to autosave.trg in the player's data folder, so a crash or a power
// cut loses at most the season being played.
#pragma once

#include <optional>
#include <string>

#include "core/game_state.h"

namespace torgov {

class Platform;

class Autosave {
 public:
  explicit Autosave(Platform& platform) : platform_(platform) {}

  // The autosave's path; empty when there is no data folder.
  std::string path() const;
  // A new game: a failure may be told once again.
  void gameStarted() { told_ = false; }
  // Writes the game; the bytes written, or nullopt when nothing was.
  std::optional<std::string> write(const GameState& s);

 private:
  Platform& platform_;
  bool told_ = false;
};

}  // namespace torgov
