// One season: the calendar, the year's end, the misfortunes, the money, the
// deaths, the summary, and the new prices. The first ending stops the turn.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "economy/worth.h"
#include "season/health.h"
#include "season/history.h"
#include "season/step.h"
#include "season/turn.h"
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

bool Torgov::tell(const season::Step& step) {
  for (const Message& m : step.messages) inform(m.title, m.text);
  if (step.over()) openGameover(step.ending);
  return step.over();
}

bool Torgov::endgame() {
  return tell(season::endgame(s));
}

bool Torgov::novyigod() {
  if (tell(season::novyigod(s))) return true;
  proverkagrafik(s);
  season::yearInterest(s);
  proverka();
  return false;
}

void Torgov::cmdendturn_Click() {
  // The history files this turn under the season it closes.
  const std::int16_t closedGod = s.god;
  const std::int16_t closedSezon = s.sezon;
  if (season::nextSeason(s) && novyigod()) return;
  season::startSeason(s);
  proverkapolozenia();
  season::zdorovieDrift(s, program().platform());
  sluchai();
  if (s.member(Staff::ohrana).est != kTrue && pizdelka()) return;
  if (proverkanadolgojitie()) return;
  season::seasonMoney(s);
  if (proverkasmerti()) return;
  if (endgame()) return;

  Program& p = program();
  et& summary = p.open<et>();
  p.platform().showModeless(summary);
  p.platform().hide(summary);
  s.nomerstroki = 0;
  proverkapogoda();
  proverkapogoda();
  proverkapogoda();
  std::vector<std::string> lines;
  for (const Control* line : summary.t)
    if (!line->text().empty()) lines.push_back(line->text());
  p.platform().showModal(summary);

  cennikbirza();
  poroverkabirza();
  season::plusdohod(s);
  cennik();
  season::loanGrows(s);
  proverka();
  // A season ended within the game: there is play to lose now.
  s.nesohraneno = kTrue;
  seasonPlayed_ = true;
  p.seasonEnded(recordSeason(s, closedGod, closedSezon, std::move(lines)));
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
