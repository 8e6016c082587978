// SPDX-License-Identifier: GPL-3.0-or-later
// A whole season turn as the rules play it, with no window: what the player
// meets, in the order they meet it, comes back as a report the main window
// plays back. The turn has two halves: everything up to the season summary,
// and what follows the summary's OK (the exchange, the share income, the
// price list and the loan move only when the summary has been closed).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/outcome.h"
#include "core/platform.h"
#include "core/staff.h"

namespace torgov::season {

// A moment the status panel catches up with the game in the middle of a
// season: at the year's end, and when a misfortune takes a business or a
// staff member. The panel shows the state as it stood then.
struct PanelMoment {
  GameState state;
  std::optional<Asset> lost;       // the business the season took
  std::optional<Staff> dismissed;  // the staff member it killed
};

// One thing the player meets before the summary: a message box, or the
// status panel brought up to date.
using Beat = std::variant<Message, PanelMoment>;

struct SeasonReport {
  // The season the turn closed: the history files the turn under it.
  std::int16_t god = 0;
  std::int16_t sezon = 0;
  // Everything before the summary, in order.
  std::vector<Beat> beats;
  // The game ended, and how: then there is no summary and no second half.
  std::optional<Ending> ending;
  // The summary's lines: the season's incidents, then its news.
  std::vector<std::string> lines;

  // The messages among the beats, in order.
  std::vector<Message> messages() const;
};

// The first half: the calendar and the year's end, the rank re-check, the
// health drift, the misfortunes (a business or a staff member lost with all
// its bookings, never refused), the street, the longevity roll, the
// season's money, the deaths, the win, and the summary's lines. Stops at the
// first ending.
SeasonReport playSeason(GameState& s, Platform& platform);

// The second half, after the summary's OK: the company values move, the
// share incomes join the income, the new price list is drawn, the loan
// grows, the worth is recounted, and there is play to lose now.
void closeSeason(GameState& s, Platform& platform);

// The journal's items of a season, in the order the player met them: each
// message as "Title: text", then each summary line.
std::vector<std::string> journal(SeasonReport report);
// The same items, added below `items` (the report's lines move there).
void journal(SeasonReport&& report, std::vector<std::string>& items);
// A message as the journal keeps it.
std::string journalItem(const Message& m);

}  // namespace torgov::season
