// SPDX-License-Identifier: GPL-3.0-or-later
// The game's standing rules, as they must hold whenever the player may act
// on the main window: what is owned agrees with its ticks and its running
// totals, every variable stays within the values play can reach, and the
// status panel shows the state. The monkey checks them after every action;
// unit tests use them too.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace torgov {
class Program;
class Torgov;
}  // namespace torgov

namespace torgov::support {

// One rule that does not hold: what is wrong, in words, and a scenario check
// that would pass if the rule held (so a replay fails exactly there).
struct Violation {
  std::string what;
  std::string check;
};

// The totals kept between turns, summed afresh from what is owned:
// property (nedvizimost), upkeep and wages (rashod), income of businesses
// and shares (dohod: the share incomes are part of it except while a season
// is being turned), the credit limit; the owned markers and flags; the
// workers' count.
std::vector<Violation> checkTotals(const GameState& s);
// Every registry variable within its bounds (the values a saved game may
// hold, which play never leaves), the player's name one that can be saved.
std::vector<Violation> checkBounds(GameState& s);
// The books agree with the money: what the count began with, plus every
// amount booked since, is the money (cash and deposit less the loan) as it
// stands. Holds after every action and every season, fresh starts aside.
std::vector<Violation> checkLedger(const GameState& s);
// The main window shows the state: the owned boxes, the staff's buttons and
// the status panel as the last refresh wrote it.
std::vector<Violation> checkWindow(Torgov& t, const GameState& s);

// All of the above for the program's main window; nothing when no game is
// running.
std::vector<Violation> checkInvariants(Program& program);

}  // namespace torgov::support
