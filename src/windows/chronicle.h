// The game's memory beyond its saved files: the seasons played (for the
// history window) and the finished games (for the hall of fame). It lives
// in memory and, when the player's data folder allows, in a database there;
// nothing about the database may ever stop the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "season/history.h"

namespace torgov {

class Platform;

class Chronicle {
 public:
  explicit Chronicle(Platform& platform);
  ~Chronicle();
  Chronicle(const Chronicle&) = delete;
  Chronicle& operator=(const Chronicle&) = delete;

  // The seasons of the game in play, oldest first.
  const History& history() const { return history_; }

  // A new game or a restart: the history starts empty.
  void gameStarted();
  // A season turn closed: its row joins the history (and the database).
  void seasonEnded(SeasonRecord record);
  // The game was written to a file with exactly these bytes: the history so
  // far belongs to that file from now on.
  void gameSaved(const std::string& bytes);
  // A file with these bytes was loaded: its history comes back when the file
  // is known, otherwise the history starts afresh at its season.
  void gameLoaded(const std::string& bytes);

  // A game finished (won, bankrupt, dead, or left after a season): its row
  // joins the hall of fame. Returns the row as stored.
  GameRecord gameEnded(const GameState& s, Ending how);
  // The hall of fame's best `count` games by final worth, of one difficulty
  // (0: all of them).
  std::vector<GameRecord> best(std::size_t count, std::int16_t sloznost);
  // The id of the game that ended last in this run (0: none yet).
  std::int64_t lastEnded() const { return lastEnded_; }

 private:
  Platform& platform_;
  History history_;
  std::vector<GameRecord> ended_;
  std::int64_t lastEnded_ = 0;
};

}  // namespace torgov
