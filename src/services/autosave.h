// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave: after every season the game is written, as a normal saved
// game, to autosave.trg in the player's data folder, so a crash or a power
// cut loses at most the season being played. A game that the rules ended
// takes its autosave with it.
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
  // The bytes an autosave of `s` holds; nullopt when there is nowhere to
  // write them, or the game cannot be written (told once a game).
  std::optional<std::string> bytes(const GameState& s);
  // Puts those bytes in place; false (told once a game) when it failed.
  bool put(const std::string& bytes);
  // Writes the game; the bytes written, or nullopt when nothing was.
  std::optional<std::string> write(const GameState& s);
  // The game in it is over: the file goes.
  void retire();

 private:
  void fail(const std::string& target);

  Platform& platform_;
  bool told_ = false;
};

}  // namespace torgov
