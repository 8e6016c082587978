// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/play.h"

#include <utility>

#include "economy/career.h"
#include "economy/prices.h"
#include "economy/property.h"
#include "economy/staffing.h"
#include "economy/worth.h"
#include "exchange/market.h"
#include "season/health.h"
#include "season/incidents.h"
#include "season/news.h"
#include "season/turn.h"

namespace torgov::season {

namespace {

// The season's play so far; `told` takes a step's messages and says whether
// the game ended with it.
struct Play {
  // Refers to the caller's state and report. A Play exists only during one playSeason call and the
  // misfortunes it passes through.
  GameState& s;
  SeasonReport& report;

  // Takes the step by value and moves its messages into the beats. The ending is overwritten on
  // every call, so the last step told decides it.
  bool told(Outcome step) {
    for (Message& m : step.messages) report.beats.emplace_back(std::move(m));
    report.ending = step.ending;
    return step.over();
  }
  // The status panel catches up: the worth is recounted first.
  void refresh(std::optional<Asset> lost = std::nullopt,
               std::optional<Staff> dismissed = std::nullopt) {
    // The worth is recounted before the snapshot, so the PanelMoment's full copy of the state
    // carries the current worth.
    recountWorth(s);
    report.beats.emplace_back(PanelMoment{.state = s, .lost = lost, .dismissed = dismissed});
  }
};

void misfortunes(Play& play, Platform& platform) {
  GameState& s = play.s;
  const Misfortunes drawn = sluchai(s, platform);
  // The business goes before the staff member, each with its own panel moment, so the panel shows
  // the two losses one at a time.
  if (drawn.loss) {
    loseAsset(s, drawn.loss->business);
    reportLoss(s, *drawn.loss);
    play.refresh(drawn.loss->business);
  }
  if (drawn.death) {
    loseStaff(s, drawn.death->who);
    reportDeath(s, *drawn.death);
    play.refresh(std::nullopt, drawn.death->who);
  }
}

}  // namespace

SeasonReport playSeason(GameState& s, Platform& platform) {
  SeasonReport report;
  Play play{.s = s, .report = report};
  // Captured before nextSeason, so the report names the season this turn closed.
  report.god = s.god;
  report.sezon = s.sezon;
  if (nextSeason(s)) {
    // At a year's end, novyigod may end the game before anything else in the season runs.
    if (play.told(novyigod(s))) return report;
    proverkagrafik(s);
    yearInterest(s);
    play.refresh();
  }
  startSeason(s);
  proverkapolozenia(s);
  zdorovieDrift(s, platform);
  misfortunes(play, platform);
  // Checked after misfortunes, so it sees the staff as loseStaff left them this season.
  if (s.member(Staff::ohrana).est != kTrue && play.told(pizdelka(s, platform))) return report;
  if (play.told(proverkanadolgojitie(s, platform))) return report;
  seasonMoney(s);
  if (play.told(proverkasmerti(s))) return report;
  if (play.told(endgame(s))) return report;

  // The summary cursor restarts at 0, and each of the three news draws moves it past the lines it
  // adds.
  s.nomerstroki = 0;
  report.lines.reserve(kSummaryLines);
  for (int i = 0; i < kNewsDraws; ++i) proverkapogoda(s, platform, report.lines);
  return report;
}

void closeSeason(GameState& s, Platform& platform) {
  // Company values move before the share incomes are added. The worth is recounted only after the
  // loan grows, so it includes every change, and the unsaved flag is set last.
  cennikbirza(s, platform);
  poroverkabirza(s);
  plusdohod(s);
  cennik(s, platform);
  loanGrows(s);
  recountWorth(s);
  s.nesohraneno = kTrue;
}

std::vector<Message> SeasonReport::messages() const {
  std::vector<Message> out;
  for (const Beat& beat : beats)
    if (const auto* m = std::get_if<Message>(&beat)) out.push_back(*m);
  return out;
}

std::string journalItem(const Message& m) {
  return m.title + ": " + m.text;
}

// Messages come first as "Title: text", then the summary lines, which are moved out of the report
// rather than copied.
void journal(SeasonReport&& report, std::vector<std::string>& items) {
  items.reserve(items.size() + report.beats.size() + report.lines.size());
  for (const Beat& beat : report.beats)
    if (const auto* m = std::get_if<Message>(&beat)) items.push_back(journalItem(*m));
  for (std::string& line : report.lines) items.push_back(std::move(line));
}

std::vector<std::string> journal(SeasonReport report) {
  std::vector<std::string> items;
  journal(std::move(report), items);
  return items;
}

}  // namespace torgov::season
