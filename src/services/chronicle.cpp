#include "services/chronicle.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <filesystem>
#include <utility>

#include "core/platform.h"
#include "persistence/history_store.h"
#include "persistence/sha256.h"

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

}  // namespace

Chronicle::Chronicle(Platform& platform) : platform_(platform) {}
Chronicle::~Chronicle() = default;

HistoryStore* Chronicle::store() {
  if (tried_) return store_.get();
  tried_ = true;
  const std::string folder = platform_.dataFolder();
  // No data folder: the game keeps nothing beyond its saves, and says
  // nothing about it.
  if (folder.empty()) return nullptr;
  try {
    store_ = std::make_unique<HistoryStore>(
        (std::filesystem::path(folder) / HistoryStore::kFileName).string());
  } catch (const std::exception&) {
    lose();
  }
  return store_.get();
}

void Chronicle::lose() {
  store_.reset();
  tip_.reset();
  platform_.messageBox(kLostTitle, kLostText, Icon::Information);
}

void Chronicle::gameStarted() {
  history_.clear();
  tip_.reset();
}

void Chronicle::seasonEnded(SeasonRecord record) {
  history_.push_back(std::move(record));
  if (HistoryStore* db = store()) {
    try {
      tip_ = db->addSeason(tip_, history_.back());
    } catch (const std::exception&) {
      lose();
    }
  }
}

void Chronicle::gameSaved(const std::string& bytes) {
  if (HistoryStore* db = store()) {
    try {
      db->mapSave(sha256(bytes), tip_);
    } catch (const std::exception&) {
      lose();
    }
  }
}

void Chronicle::gameLoaded(const std::string& bytes) {
  history_.clear();
  tip_.reset();
  if (HistoryStore* db = store()) {
    try {
      if (std::optional<HistoryStore::Saved> saved = db->findSave(sha256(bytes))) {
        history_ = std::move(saved->seasons);
        tip_ = saved->tip;
      }
    } catch (const std::exception&) {
      history_.clear();
      lose();
    }
  }
}

GameRecord Chronicle::gameEnded(const GameState& s, Ending how) {
  GameRecord r;
  r.imia = s.imia;
  r.sloznost = s.sloznost;
  r.nachvozrast = s.nachvozrast;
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

  if (HistoryStore* db = store()) {
    try {
      r.id = db->addGame(r);
    } catch (const std::exception&) {
      lose();
    }
  }
  if (r.id == 0) {
    // Kept in memory only: an id past every game this run has seen.
    for (const GameRecord& earlier : ended_) r.id = std::max(r.id, earlier.id);
    ++r.id;
  }
  ended_.push_back(r);
  lastEnded_ = r.id;
  return r;
}

std::vector<GameRecord> Chronicle::best(std::size_t count, std::int16_t sloznost) {
  if (HistoryStore* db = store()) {
    try {
      return db->best(count, sloznost);
    } catch (const std::exception&) {
      lose();
    }
  }
  // In memory: this run's games, in the order they ended, so a tie keeps
  // the earlier game first.
  std::vector<GameRecord> rows;
  for (const GameRecord& r : ended_)
    if (sloznost == 0 || r.sloznost == sloznost) rows.push_back(r);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const GameRecord& a, const GameRecord& b) { return a.all > b.all; });
  if (rows.size() > count) rows.resize(count);
  return rows;
}

}  // namespace torgov
