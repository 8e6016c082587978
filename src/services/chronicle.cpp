// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/chronicle.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <filesystem>
#include <utility>

#include "core/platform.h"
#include "persistence/history_store.h"
#include "persistence/sha256.h"
#include "services/autosave.h"

namespace torgov {

namespace {

// "2026-12-13": today on the player's own calendar.
std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  char text[16] = {};
  if (std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 0) return {};
  return text;
}

// The season whose end left the game `s` as it stands: the row a file saved
// after that season should match.
SeasonRecord closedBefore(const GameState& s) {
  const bool newYear = s.sezon <= 1;
  const auto god = static_cast<std::int16_t>(newYear ? s.god - 1 : s.god);
  const auto sezon = static_cast<std::int16_t>(newYear ? 4 : s.sezon - 1);
  return seasonFigures(s, god, sezon);
}

}  // namespace

Chronicle::Chronicle(Platform& platform, Autosave* autosave)
    : platform_(platform), autosaveFile_(autosave) {}
Chronicle::~Chronicle() {
  // A last try for what waits, when the program ends in order.
  try {
    flush();
  } catch (...) {
    // Nothing is left to tell.
  }
}

HistoryStore* Chronicle::store() {
  if (store_ || refused_) return store_.get();
  const std::string folder = platform_.dataFolder();
  // No data folder: the game keeps nothing beyond its saves, and says
  // nothing about it.
  if (folder.empty()) return nullptr;
  try {
    store_ = std::make_unique<HistoryStore>(
        (std::filesystem::path(folder) / HistoryStore::kFileName).string());
  } catch (const HistoryStore::Refused&) {
    refused_ = true;
    tell(kRefused);
  } catch (const std::exception&) {
    tell(kOpenFailed);
  }
  return store_.get();
}

void Chronicle::tell(const char* text) {
  if (told_) return;
  told_ = true;
  platform_.messageBox(kTitle, text, Icon::Information);
}

bool Chronicle::pending() const {
  return ids_.size() < history_.size() || !ties_.empty() || ending_.has_value();
}

void Chronicle::identify(const GameState& s) {
  if (identified_) return;
  identified_ = true;
  identity_.imia = s.imia;
  identity_.sloznost = s.sloznost;
  identity_.nachvozrast = s.nachvozrast;
}

bool Chronicle::flush() {
  if (!pending()) return true;
  HistoryStore* db = store();
  if (db == nullptr) return false;
  HistoryStore::Batch batch;
  batch.game = game_;
  batch.identity = identity_;
  const std::size_t written = ids_.size();
  if (written > 0) batch.parent = ids_.back();
  for (std::size_t i = written; i < history_.size(); ++i) batch.seasons.push_back(&history_[i]);
  for (const Tie& t : ties_) batch.ties.push_back({t.hash, t.seasons - written});
  batch.autosave = autosaveTie_;
  batch.ending = ending_;
  batch.retire = retire_;
  HistoryStore::Written done;
  try {
    done = db->write(batch);
  } catch (const std::exception&) {
    // Closed, so that the next try opens it afresh; everything waits.
    store_.reset();
    tell(kWriteFailed);
    return false;
  }
  game_ = done.game;
  ids_.insert(ids_.end(), done.seasons.begin(), done.seasons.end());
  ties_.clear();
  autosaveTie_.reset();
  retire_.reset();
  if (ending_ && done.row) {
    for (Ended& e : ended_) {
      if (e.serial != serial_) continue;
      if (lastEnded_ == e.row.id) lastEnded_ = done.row->id;
      e.row = *done.row;
      e.stored = true;
    }
  }
  ending_.reset();
  return true;
}

void Chronicle::newGame() {
  flush();
  history_.clear();
  ids_.clear();
  ties_.clear();
  autosaveTie_.reset();
  ending_.reset();
  retire_.reset();
  game_.reset();
  identity_ = {};
  identified_ = false;
  autosave_.reset();
  ++serial_;
}

void Chronicle::gameStarted() {
  newGame();
}

void Chronicle::seasonEnded(SeasonRecord record) {
  history_.push_back(std::move(record));
}

bool Chronicle::commit(const GameState& s, std::optional<Sha256Digest> autosave) {
  identify(s);
  if (autosave) {
    ties_.push_back({*autosave, history_.size()});
    autosaveTie_ = autosave;
  }
  return flush();
}

void Chronicle::gameSaved(const std::string& bytes, const GameState& s) {
  identify(s);
  ties_.push_back({sha256(bytes), history_.size()});
  flush();
}

void Chronicle::gameLoaded(const std::string& bytes, const GameState& s, bool fromAutosave) {
  newGame();
  const Sha256Digest hash = sha256(bytes);
  if (fromAutosave) autosave_ = hash;
  HistoryStore* db = store();
  if (db == nullptr) return;
  try {
    std::optional<HistoryStore::Saved> saved = db->findSave(hash);
    if (!saved && fromAutosave) {
      // An autosave written while its season could not reach the database
      // (or by a run killed in between): its game is the newest line that
      // ends where the file stands. From now on the file is tied to it.
      saved = db->findSeason(closedBefore(s), s.imia);
      if (saved) ties_.push_back({hash, saved->seasons.size()});
    }
    if (!saved) return;
    history_ = std::move(saved->seasons);
    ids_ = std::move(saved->ids);
    game_ = saved->game;
    if (saved->row) {
      identity_ = *saved->row;
      identified_ = true;
    }
  } catch (const std::exception&) {
    history_.clear();
    ids_.clear();
    ties_.clear();
    store_.reset();
    tell(kOpenFailed);
  }
  flush();
}

GameRecord Chronicle::gameEnded(const GameState& s, Ending how) {
  identify(s);
  GameRecord r;
  r.imia = identity_.imia;
  r.sloznost = identity_.sloznost;
  r.nachvozrast = identity_.nachvozrast;
  r.vozrast = s.vozrast;
  r.seasons = seasonsPlayed(s);
  r.all = s.all;
  r.maxAll = s.all;
  for (const SeasonRecord& season : history_) r.maxAll = std::max(r.maxAll, season.all);
  const std::size_t years = static_cast<std::size_t>(
      std::clamp<std::int64_t>(s.dlinagrafika, 0, static_cast<std::int64_t>(s.grafik.size())));
  for (std::size_t i = 0; i < years; ++i) r.maxAll = std::max(r.maxAll, s.grafik[i]);
  r.polozenie = s.polozenie;
  r.ending = how;
  r.date = today();

  // The rules ended it: the autosave that holds this game is over with it,
  // in the same write as its row.
  const bool final = how != Ending::vyhod;
  const std::optional<Sha256Digest> retired = final ? autosave_ : std::nullopt;
  ending_ = r;
  retire_ = retired;

  // One row per game in this run's memory too, at the better result.
  auto it = std::find_if(ended_.begin(), ended_.end(),
                         [&](const Ended& e) { return e.serial == serial_; });
  if (it == ended_.end()) {
    ended_.push_back({serial_, r, false});
    it = ended_.end() - 1;
  } else {
    it->row = betterResult(it->row, r);
  }
  // Until the database gives it a row, a game of this run goes by a number
  // of its own, below every row the database gives.
  it->row.id = game_ ? *game_ : -static_cast<std::int64_t>(serial_);
  it->stored = false;
  lastEnded_ = it->row.id;
  // Not written now: it waits, with the seasons, for the next write.
  flush();
  r.id = lastEnded_;
  if (retired) {
    // The database first, the file second: a crash before the file goes
    // leaves a file the database already calls finished.
    if (autosaveFile_ != nullptr) autosaveFile_->retire();
    autosave_.reset();
  }
  return r;
}

std::optional<Ending> Chronicle::autosaveEnded(const std::optional<std::string>& bytes) {
  HistoryStore* db = store();
  if (db == nullptr) return std::nullopt;
  try {
    const std::optional<HistoryStore::AutosaveState> last = db->autosave();
    if (!last || !last->ending) return std::nullopt;
    if (bytes && sha256(*bytes) != last->hash) return std::nullopt;
    return last->ending;
  } catch (const std::exception&) {
    store_.reset();
    tell(kOpenFailed);
    return std::nullopt;
  }
}

std::vector<GameRecord> Chronicle::best(std::size_t count, std::int16_t sloznost) {
  std::vector<GameRecord> rows;
  bool fromDatabase = false;
  flush();
  if (HistoryStore* db = store()) {
    try {
      rows = db->best(count, sloznost);
      fromDatabase = true;
    } catch (const std::exception&) {
      store_.reset();
      tell(kOpenFailed);
    }
  }
  // This run's games the database has not got: in place of their row, or
  // beside the rest. In memory alone, the games in the order they ended, so
  // a tie keeps the earlier game first.
  for (const Ended& e : ended_) {
    if (fromDatabase && e.stored) continue;
    if (sloznost != 0 && e.row.sloznost != sloznost) continue;
    auto same = std::find_if(rows.begin(), rows.end(),
                             [&](const GameRecord& g) { return g.id == e.row.id; });
    if (same != rows.end())
      *same = e.row;
    else
      rows.push_back(e.row);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const GameRecord& a, const GameRecord& b) { return a.all > b.all; });
  if (rows.size() > count) rows.resize(count);
  return rows;
}

}  // namespace torgov
