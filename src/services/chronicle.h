// SPDX-License-Identifier: GPL-3.0-or-later
// The game's memory beyond its saved files: the seasons played (for the
// history window) and the finished games (for the hall of fame), one row per
// game holding its best result. It lives in memory and, when the player's
// data folder allows, in a database there. Nothing about the database may
// ever stop the game: what could not be written waits in memory and goes with
// the next write that succeeds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "persistence/sha256.h"
#include "season/history.h"

namespace torgov {

class Autosave;
class Platform;
class HistoryStore;

class Chronicle {
 public:
  // The player hears once in a run what went wrong with the database.
  static constexpr const char* kTitle = "История";
  static constexpr const char* kOpenFailed =
      "Не удалось открыть базу истории игр. Игра продолжается; история и рекорды будут "
      "записаны, когда база снова откроется.";
  static constexpr const char* kWriteFailed =
      "Не удалось записать историю игр в базу. Игра продолжается; незаписанные сезоны и "
      "рекорды будут записаны при следующей удачной записи.";
  static constexpr const char* kRefused =
      "Файл базы истории игр torgov.sqlite сделан не этой игрой или её более новой версией; "
      "игра его не трогает. История и рекорды в этот раз не будут сохранены.";

  // `autosave`, when given, is the game's autosave: a game that ends by the
  // rules retires it.
  explicit Chronicle(Platform& platform, Autosave* autosave = nullptr);
  ~Chronicle();
  Chronicle(const Chronicle&) = delete;
  Chronicle& operator=(const Chronicle&) = delete;

  // The seasons of the game in play, oldest first.
  const History& history() const { return history_; }

  // A new game or a restart: the history starts empty, a new game begins.
  void gameStarted();
  // A season turn closed: its row joins the history in memory; the database
  // hears of it with the next commit.
  void seasonEnded(SeasonRecord record);
  // Writes what the database has not heard yet of the game `s`, in one
  // transaction; `autosave` is the hash of the autosave about to be written
  // (it then holds the latest season). False when it could not be written
  // (it stays for the next try).
  bool commit(const GameState& s, std::optional<Sha256Digest> autosave = std::nullopt);
  // The autosave with this hash is now in place and holds the game in play.
  void autosaved(const Sha256Digest& hash) { autosave_ = hash; }
  // The game was written to a file with exactly these bytes: the history so
  // far belongs to that file from now on.
  void gameSaved(const std::string& bytes, const GameState& s);
  // A file with these bytes was loaded into `s`: its game and history come
  // back when the file is known (an autosave the database missed is matched
  // by its last season), otherwise a new game starts at its season.
  void gameLoaded(const std::string& bytes, const GameState& s, bool fromAutosave = false);

  // A game finished (won, bankrupt, dead, or left after a season): its row
  // in the hall of fame is made, or kept at the better of both results. An
  // ending by the rules retires the game's autosave in the same write.
  // Returns this ending's row.
  GameRecord gameEnded(const GameState& s, Ending how);
  // How the game of the autosave with these bytes ended (no bytes: the
  // autosave was taken away), or nothing when it can go on.
  std::optional<Ending> autosaveEnded(const std::optional<std::string>& bytes);
  // The hall of fame's best `count` games by final worth, of one difficulty
  // (0: all of them).
  std::vector<GameRecord> best(std::size_t count, std::int16_t sloznost);
  // The id of the game that ended last in this run (0: none yet).
  std::int64_t lastEnded() const { return lastEnded_; }

  // Whether the database is open now (false before it is first needed and
  // while it cannot be had).
  bool stored() const { return store_ != nullptr; }
  // Whether something waits to be written.
  bool pending() const;
  // Tries once more to write what waits.
  void retry() { flush(); }

 private:
  // The database, opened at its first need and again after a failure; null
  // when there is none.
  HistoryStore* store();
  // Tells the player, once in a run.
  void tell(const char* text);
  // Writes whatever waits; false when it could not.
  bool flush();
  void identify(const GameState& s);
  // A game begins: what waits of the last one is written first, if it can be.
  void newGame();

  struct Tie {
    Sha256Digest hash;
    std::size_t seasons;  // the seasons of the history it holds
  };
  // A finished game as this run knows it.
  struct Ended {
    std::uint64_t serial;  // the game in this run
    GameRecord row;
    bool stored = false;
  };

  Platform& platform_;
  Autosave* autosaveFile_;
  History history_;
  std::vector<std::int64_t> ids_;  // the database's rows of the history's first seasons
  std::vector<Tie> ties_;          // saved files the database has not heard of
  std::optional<Sha256Digest> autosaveTie_;
  std::optional<GameRecord> ending_;  // waiting to be written
  std::optional<Sha256Digest> retire_;
  std::optional<std::int64_t> game_;  // the game's row in the database
  GameRecord identity_;               // name, difficulty, starting age
  bool identified_ = false;
  std::optional<Sha256Digest> autosave_;  // the autosave holding the game in play
  std::uint64_t serial_ = 1;

  std::unique_ptr<HistoryStore> store_;
  bool refused_ = false;  // the file is not the game's: never tried again
  bool told_ = false;
  std::vector<Ended> ended_;
  std::int64_t lastEnded_ = 0;
};

}  // namespace torgov
