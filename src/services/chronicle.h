// The game's memory beyond its saved files: the seasons played (for the
// history window) and the finished games (for the hall of fame). It lives
// in memory and, when the player's data folder allows, in a database there;
// nothing about the database may ever stop the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "season/history.h"

namespace torgov {

class Platform;
class HistoryStore;

class Chronicle {
 public:
  // The player is told this once in a run when the database cannot be used.
  static constexpr const char* kLostTitle = "История";
  static constexpr const char* kLostText =
      "Не удалось открыть базу истории игр. История и рекорды в этот раз не будут сохранены.";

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

  // Whether the database keeps what happens (false before it is first
  // needed, and for the rest of the run once it failed).
  bool stored() const { return store_ != nullptr; }

 private:
  // The database, opened at its first need; null when there is none.
  HistoryStore* store();
  // The database failed: the rest of the run stays in memory, and the
  // player hears of it. Once only: afterwards store() has no database to
  // fail again.
  void lose();

  Platform& platform_;
  History history_;
  std::optional<std::int64_t> tip_;  // the database's row of the last season
  std::unique_ptr<HistoryStore> store_;
  bool tried_ = false;             // the database was asked for (opened, or failed)
  std::vector<GameRecord> ended_;  // this run's finished games
  std::int64_t lastEnded_ = 0;
};

}  // namespace torgov
