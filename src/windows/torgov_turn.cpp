// SPDX-License-Identifier: GPL-3.0-or-later
// One season: the rules play it (src/season/play.h) and the main window plays
// their report back: the messages and the status panel's moments, then the
// summary, then the boxes of the new season. The first ending stops the turn.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/numbers.h"
#include "economy/worth.h"
#include "season/history.h"
#include "season/play.h"
#include "windows/et.h"
#include "windows/gameover.h"
#include "windows/istoria.h"
#include "windows/program.h"
#include "windows/rekordy.h"
#include "windows/torgov.h"

namespace torgov {

void Torgov::openGameover(std::optional<Ending> how) {
  Program& p = program();
  // Recorded before the game-over window lets the main window go.
  const std::optional<GameRecord> row = recordEnding(how);
  gameover& over = p.open<gameover>();
  over.showEnding(row);
  p.platform().showModal(over);
}

std::optional<GameRecord> Torgov::recordEnding(std::optional<Ending> how) {
  if (!how) return std::nullopt;
  // The final worth as it stands: a season that ended the game has moved
  // the money since the panel last summed it up.
  recountWorth(s);
  return program().chronicle().gameEnded(s, *how);
}

std::optional<Ending> Torgov::leaving() const {
  if (!seasonPlayed_) return std::nullopt;
  return Ending::vyhod;
}

void Torgov::cmdendturn_Click() {
  Program& p = program();
  season::SeasonReport report = season::playSeason(s, p.platform());
  showBeats(report);
  if (report.ending) return endedBySeason(std::move(report));
  showSummary(report.lines);
  season::closeSeason(s, p.platform());
  showBirza();
  showPrices();
  showStatus(s);
  seasonPlayed_ = true;
  p.seasonEnded(recordSeason(s, report.god, report.sezon, journalOf(std::move(report))));
}

void Torgov::showBeats(const season::SeasonReport& report) {
  Platform& platform = program().platform();
  for (const season::Beat& beat : report.beats) {
    if (const auto* m = std::get_if<Message>(&beat)) {
      show(platform, *m);
      continue;
    }
    const auto& moment = std::get<season::PanelMoment>(beat);
    if (moment.lost) syncAsset(*moment.lost);
    if (moment.dismissed) syncStaff(*moment.dismissed);
    showStatus(moment.state);
  }
}

void Torgov::showSummary(const std::vector<std::string>& lines) {
  Program& p = program();
  et& summary = p.open<et>();
  for (std::size_t i = 0; i < lines.size() && i < et::kLines; ++i) summary.t[i]->setText(lines[i]);
  p.platform().showModal(summary);
}

std::vector<std::string> Torgov::journalOf(season::SeasonReport&& report) {
  // What happened between the seasons comes first: it happened first.
  std::vector<std::string> items = std::move(journalAhead_);
  journalAhead_.clear();
  season::journal(std::move(report), items);
  return items;
}

void Torgov::endedBySeason(season::SeasonReport&& report) {
  Program& p = program();
  const std::optional<Ending> how = report.ending;
  const std::int16_t god = report.god;
  const std::int16_t sezon = report.sezon;
  // The last season is journalled with its ending, but never autosaved:
  // a game the rules ended is not one to continue.
  recountWorth(s);
  p.chronicle().seasonEnded(recordSeason(s, god, sezon, journalOf(std::move(report))));
  if (istoria* shown = p.find<istoria>()) shown->refresh();
  openGameover(how);
}

void Torgov::cmdexit_Click() {
  if (!mayLeaveGame()) return;
  openGameover(leaving());
}

void Torgov::cmdabout_Click() {
  program().platform().showModal(program().open<about>());
}

void Torgov::vmdhelp2_Click() {
  program().platform().showModeless(program().open<help2>());
}

void Torgov::cmdistoria_Click() {
  program().platform().showModeless(program().open<istoria>());
}

void Torgov::cmdrekordy_Click() {
  program().platform().showModal(program().open<rekordy>());
}

}  // namespace torgov
