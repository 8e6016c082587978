// The database of the game's memory, torgov.sqlite in the player's data
// folder: the seasons played, the saved files they belong to, and the hall
// of fame. Seasons are kept once, as a tree: each row points at the season
// before it, a saved file points at its latest season, so loading an older
// file and playing on grows a new branch and the later seasons stay for the
// other one. Every write is one transaction; every failure an sql::Error.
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

  // Opens the database at `path`, making the file, its folder and its
  // tables when missing. Throws when it cannot be opened for writing (a
  // write-protected file, a damaged one, one locked for longer than the
  // wait, one made by a later version of the game).
  explicit HistoryStore(const std::string& path);

  // A season closed after `parent` (none: the first of its line); its id.
  std::int64_t addSeason(std::optional<std::int64_t> parent, const SeasonRecord& record);
  // The file with this hash holds the game as of season `tip` (none: no
  // season closed yet).
  void mapSave(const Sha256Digest& hash, std::optional<std::int64_t> tip);

  // What a known file brings back: its latest season and the seasons up to
  // it, oldest first.
  struct Saved {
    std::optional<std::int64_t> tip;
    History seasons;
  };
  // Nothing when the file was never saved by the game.
  std::optional<Saved> findSave(const Sha256Digest& hash);

  // A finished game into the hall of fame; its id.
  std::int64_t addGame(const GameRecord& game);
  // The best `count` games by final worth (ties: the earlier game first),
  // of one difficulty (0: all).
  std::vector<GameRecord> best(std::size_t count, std::int16_t sloznost);

 private:
  void createSchema();
  // A database of the first layout gains the seasons' books.
  void addBooks();

  sql::Database db_;
};

}  // namespace torgov
