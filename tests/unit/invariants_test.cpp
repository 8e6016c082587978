// SPDX-License-Identifier: GPL-3.0-or-later
// The game's standing rules as the monkey checks them: they hold in a game
// played by its windows, and each one that is broken is told with a check a
// replay can run. And a long session's memory: a thousand new games and a
// thousand loads leave the process no bigger than ten of each did.
#include "support/invariants.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/test_platform.h"
#include "support/unattended.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {
namespace {

using support::Violation;

std::string describe(const std::vector<Violation>& found) {
  std::string out;
  for (const Violation& v : found) out += "\n  " + v.what + " -> " + v.check;
  return out;
}

using support::Unattended;

TEST(Invariants, HoldThroughAPlayedGame) {
  Unattended u;
  ASSERT_NE(u.program.torgov(), nullptr);
  EXPECT_TRUE(support::checkInvariants(u.program).empty())
      << describe(support::checkInvariants(u.program));
  GameState& s = u.program.state();
  s.nalichnie = 5000000;
  // A rich start: the books count from here.
  openLedger(s);
  // The buttons a player would press, then seasons, the rules checked after each.
  const std::vector<std::string> clicks{
      "cmdraboci",  "cmdraboci",  "cmdraboci",     "cmdbar",     "cmdzabegalovka", "cmdvrach",
      "cmdibmp",    "cmdibmp",    "cmdoilp",       "cmd10000vp", "cmd1000p",       "cmdendturn",
      "cmdendturn", "chkbar",     "cmdrabocisell", "cmdibmm",    "cmdendturn",     "chkvrach",
      "cmdcar",     "cmdendturn", "cmdendturn",    "cmdendturn", "cmdendturn",
  };
  for (const std::string& name : clicks) {
    Torgov* t = u.program.torgov();
    ASSERT_NE(t, nullptr) << "the game ended before " << name;
    Control* c = t->control(name);
    ASSERT_NE(c, nullptr) << name;
    c->click();
    const std::vector<Violation> found = support::checkInvariants(u.program);
    EXPECT_TRUE(found.empty()) << "after " << name << describe(found);
  }
}

TEST(Invariants, EachBrokenRuleIsToldWithItsCheck) {
  struct Case {
    const char* what;
    std::function<void(GameState&, Torgov&)> breakIt;
    std::string check;  // the scenario check told among the violations
  };
  const Case cases[] = {
      {"property not summed", [](GameState& s, Torgov&) { s.nedvizimost += 7; },
       "var nedvizimost 0"},
      {"expense not summed", [](GameState& s, Torgov&) { s.rashod = 12; }, "var rashod 0"},
      {"income not summed", [](GameState& s, Torgov&) { s.dohod = -3; }, "var dohod 0"},
      {"credit limit", [](GameState& s, Torgov&) { s.normakredita = 6000; },
       "var normakredita 5000"},
      {"a marker without the flag", [](GameState& s, Torgov&) { s.asset(Asset::bar).marker = 1; },
       "var bar 0"},
      {"a staff marker without the flag",
       [](GameState& s, Torgov&) { s.member(Staff::ohrana).marker = 1; }, "var ohrana 0"},
      {"a flag that is no flag", [](GameState& s, Torgov&) { s.asset(Asset::car).est = 1; },
       "var estcar 0"},
      {"an owned thing with no tick",
       [](GameState& s, Torgov&) {
         s.asset(Asset::home).est = kTrue;
         s.asset(Asset::home).marker = 1;
       },
       "expect Torgov.chkhome \"1\""},
      {"workers out of step", [](GameState& s, Torgov&) { s.rabocii = 2; }, "var rabocii 0"},
      {"too many workers",
       [](GameState& s, Torgov&) {
         s.rabocii = 60;
         s.nomerrabochego = 60;
       },
       "var nomerrabochego 50"},
      {"a share beyond the whole", [](GameState& s, Torgov&) { s.company(Company::ibm).pr = 101; },
       "var pribm 100"},
      {"a fifth season", [](GameState& s, Torgov&) { s.sezon = 5; }, "var sezon 4"},
      {"health beyond its scale", [](GameState& s, Torgov&) { s.zdorovie = -6; },
       "var zdorovie -5"},
      {"a name that cannot be saved", [](GameState& s, Torgov&) { s.imia = "a,b"; },
       "# imia should be a name a saved game can carry"},
      {"a stale status box", [](GameState& s, Torgov&) { s.bank = 1234; },
       "expect Torgov.txtbank \"1234\""},
      {"money that moved unbooked", [](GameState& s, Torgov&) { s.kredit += 250; },
       "# the money should change only by what is booked"},
      {"the difficulty box", [](GameState& s, Torgov&) { s.sloznost = 3; },
       "expect Torgov.txtsloznost \"Трудно\""},
      {"the doctor's buttons without a doctor",
       [](GameState&, Torgov& t) { t.cmdzdorovie.setVisible(true); },
       "expect-visible Torgov.cmdzdorovie no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unattended u;
    ASSERT_TRUE(support::checkInvariants(u.program).empty());
    c.breakIt(u.program.state(), u.game());
    const std::vector<Violation> found = support::checkInvariants(u.program);
    bool told = false;
    for (const Violation& v : found) told = told || v.check == c.check;
    EXPECT_TRUE(told) << "wanted " << c.check << describe(found);
  }
}

// The resident size of this process, from the kernel's own count of pages.
long residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryComparable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryComparable = false;
#else
constexpr bool kMemoryComparable = true;
#endif
#else
constexpr bool kMemoryComparable = true;
#endif

// A player who starts over and loads the same game again and again, in one
// sitting: the windows, the state and the files read come and go without
// leaving anything behind.
TEST(FlatMemory, AThousandNewGamesAndLoadsKeepTheProcessSize) {
  Unattended u;
  u.program.state().nalichnie = 2000000;
  u.game().control("cmdendturn")->click();
  u.program.state().failsave = "память";
  ASSERT_TRUE(u.game().bizsavegame());
  const auto rounds = [&](int n) {
    for (int i = 0; i < n; ++i) {
      u.game().cmdnew.click();
      ASSERT_NE(u.program.torgov(), nullptr);
      u.program.state().failload = "память.trg";
      ASSERT_TRUE(u.game().bizloadgame());
    }
  };
  rounds(10);
  const long settled = residentBytes();
  rounds(1000);
  const long after = residentBytes();
  RecordProperty("rss_after_10", std::to_string(settled));
  RecordProperty("rss_after_1010", std::to_string(after));
  std::cout << "resident after 10 new games and loads: " << settled / 1024
            << " KiB, after 1010: " << after / 1024 << " KiB\n";
  if (!kMemoryComparable) GTEST_SKIP() << "the sanitizer's memory is not the game's";
  EXPECT_LE(after, settled + 1024 * 1024);
}

}  // namespace
}  // namespace torgov
