/*
 * Keeps the game's chronicle in memory. history_ gathers season rows from a start or load until
 * the game ends. gameEnded turns the final state and that history into a numbered hall-of-fame
 * row. best ranks the stored rows by final worth.
 */
#include "windows/chronicle.h"

#include <algorithm>
#include <utility>

#include "core/platform.h"

namespace torgov {

Chronicle::Chronicle(Platform& platform) : platform_(platform) {}
Chronicle::~Chronicle() = default;

void Chronicle::gameStarted() {
  history_.clear();
}

void Chronicle::seasonEnded(SeasonRecord record) {
  history_.push_back(std::move(record));
}

void Chronicle::gameSaved(const std::string&) {}

void Chronicle::gameLoaded(const std::string&) {
  history_.clear();
}

GameRecord Chronicle::gameEnded(const GameState& s, Ending how) {
  GameRecord r;
  // Ids count from 1 in the order games end within this run, so a lastEnded_ of 0 still means no
  // game has ended.
  r.id = static_cast<std::int64_t>(ended_.size()) + 1;
  r.imia = s.imia;
  r.sloznost = s.sloznost;
  r.nachvozrast = s.nachvozrast;
  r.vozrast = s.vozrast;
  r.seasons = static_cast<std::int32_t>(history_.size());
  r.all = s.all;
  r.maxAll = s.all;
  for (const SeasonRecord& season : history_) r.maxAll = std::max(r.maxAll, season.all);
  r.polozenie = s.polozenie;
  r.ending = how;
  ended_.push_back(r);
  lastEnded_ = r.id;
  return r;
}

std::vector<GameRecord> Chronicle::best(std::size_t count, std::int16_t sloznost) {
  std::vector<GameRecord> rows;
  for (const GameRecord& r : ended_)
    if (sloznost == 0 || r.sloznost == sloznost) rows.push_back(r);
  // stable_sort keeps ties in the order they ended, so of two games with equal worth the earlier
  // one ranks first.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const GameRecord& a, const GameRecord& b) { return a.all > b.all; });
  if (rows.size() > count) rows.resize(count);
  return rows;
}

}  // namespace torgov
