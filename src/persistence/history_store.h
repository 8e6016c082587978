// SPDX-License-Identifier: GPL-3.0-or-later
// The database of the game's memory, torgov.sqlite in the player's data
// folder: the games (each with its identity and, once it ended, its row in
// the hall of fame), the seasons played, the saved files they belong to, and
// the autosave in place. Seasons are kept once, as a tree: each row points at
// the season before it, a saved file points at its latest season, so loading
// an older file and playing on grows a new branch and the later seasons stay
// for the other one. Every write is one transaction; every failure an
// sql::Error. A file that is not the game's own, or is from a later version
// of it, is refused before anything is written to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/sha256.h"
#include "persistence/sqlite.h"
#include "season/history.h"

namespace torgov {

class HistoryStore {
 public:
  // The database's file name inside the data folder.
  static constexpr const char* kFileName = "torgov.sqlite";
  // The mark the game leaves in its databases' header ("TRGV").
  static constexpr std::int32_t kApplicationId = 0x54524756;
  // The layout this game writes; a later one is refused.
  static constexpr std::int64_t kSchemaVersion = 2;

  // The file is a database of another program, or of a later game: it is
  // left exactly as it is, and trying again will not change that.
  class Refused : public sql::Error {
   public:
    using sql::Error::Error;
  };

  // Opens the database at `path`, making the file, its folder and its
  // tables when missing. Throws Refused for a file not the game's own or
  // newer, sql::Error when it cannot be opened for writing (write-protected,
  // damaged, locked for longer than the wait).
  explicit HistoryStore(const std::string& path);

  // Everything of one game the database has not heard yet, written whole or
  // not at all.
  struct Batch {
    // The game's id; none: the game is new to the database and gets a row
    // from `identity`.
    std::optional<std::int64_t> game;
    GameRecord identity;  // name, difficulty and starting age
    // The season the new ones follow (none: they begin a line).
    std::optional<std::int64_t> parent;
    std::vector<const SeasonRecord*> seasons;  // oldest first
    // Saved files: their hash and how many of `seasons` they hold (0: up
    // to `parent`).
    struct Tie {
      Sha256Digest hash;
      std::size_t seasons = 0;
    };
    std::vector<Tie> ties;
    // The autosave about to be written: its tie is among `ties`.
    std::optional<Sha256Digest> autosave;
    // The game ended: its result for the hall of fame, and whether the rules
    // ended it (its autosave, if it holds the autosave's last tie, is then
    // over and does not come back).
    std::optional<GameRecord> ending;
    std::optional<Sha256Digest> retire;  // the autosave retired with the ending
  };
  struct Written {
    std::int64_t game = 0;
    std::vector<std::int64_t> seasons;  // the ids of the batch's seasons
    std::optional<GameRecord> row;      // the game's row in the hall of fame
  };
  Written write(const Batch& batch);

  // What a known file brings back: its game, its latest season and the
  // seasons up to it, oldest first, with their ids.
  struct Saved {
    std::optional<std::int64_t> game;
    std::optional<std::int64_t> tip;
    History seasons;
    std::vector<std::int64_t> ids;
    std::optional<GameRecord> row;  // the game's identity and its result so far
  };
  // Nothing when the file was never saved by the game.
  std::optional<Saved> findSave(const Sha256Digest& hash);
  // The newest season of a player named `imia` that closed as `closed` says
  // and left exactly its figures: where a file the database does not know
  // most likely comes from.
  std::optional<Saved> findSeason(const SeasonRecord& closed, const std::string& imia);

  // The autosave the database last heard of, and the ending that retired it.
  struct AutosaveState {
    Sha256Digest hash{};
    std::optional<Ending> ending;
  };
  std::optional<AutosaveState> autosave();

  // The best `count` ended games by final worth (ties: the earlier game
  // first), of one difficulty (0: all).
  std::vector<GameRecord> best(std::size_t count, std::int16_t sloznost);

  sql::Database& database() { return db_; }

 private:
  void checkOwner(const std::string& path);
  void createSchema();
  void upgradeFrom1();
  void addMissingColumns();
  std::int64_t gameRow(const Batch& batch);
  std::optional<GameRecord> readGame(std::int64_t id);
  Saved chainFrom(std::int64_t tip);

  sql::Database db_;
};

// The row a game keeps when it ends once more: the better of the two
// results by final worth (a tie keeps the first), its starting age and name
// as first recorded, the highest worth over both.
GameRecord betterResult(const GameRecord& kept, const GameRecord& ended);

}  // namespace torgov
