// SPDX-License-Identifier: GPL-3.0-or-later
// The books of the money: every change of cash, deposit and loan is booked,
// in its account, so that each season's books sum to the season's change of
// money and every action's to the action's; a figure pinned at the end of
// its range books what it lost as rounding; the books travel with the
// season into the database, older rows without them stay readable; the
// finance page sums the seasons by year.
#include "core/ledger.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "casino/casino.h"
#include "casino/door.h"
#include "persistence/history_store.h"
#include "persistence/save_text.h"
#include "persistence/sha256.h"
#include "persistence/sqlite.h"
#include "season/turn.h"
#include "support/invariants.h"
#include "support/test_platform.h"
#include "support/unattended.h"
#include "windows/finansy.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {
namespace {

// Reads what the current season has booked to one account. Each account has its own slot in the
// season's amounts, found through index().
std::int64_t booked(const GameState& s, Account a) {
  return s.scet.season[index(a)];
}

// ---- a played game: every season's books are its change of money --------

using support::Unattended;

// Presses a fixed round of buttons for up to twelve laps, stopping early if the game ends. After
// each press the ledger's own checks must pass, and the change of money must equal the change of
// the opening plus the season's total.
TEST(Ledger, EverySeasonAndEveryActionBooksItsChangeOfMoney) {
  Unattended u;
  GameState& s = u.program.state();
  // The starting money is kept apart from the loop, because the per-season check below chains each
  // season's end from it.
  const std::int64_t start = money(s);
  EXPECT_EQ(s.scet.opening, start);
  // A player who buys, hires, trades, borrows, saves and visits the
  // hospital, between many seasons; the draws are the unattended ones.
  const std::vector<std::string> round{
      "cmdraboci",  "cmdraboci", "cmdbar",     "cmdmotocikl", "cmdvrach",  "cmdibmp", "cmdoilp",
      "cmd10000vp", "cmd10000p", "cmdendturn", "cmdhospital", "cmdibmm",   "chkbar",  "cmdendturn",
      "cmd1000vm",  "cmd10000m", "cmdendturn", "chkmotocikl", "cmdendturn"};
  std::int64_t before = money(s);
  bool over = false;
  for (int lap = 0; lap < 12 && !over; ++lap) {
    for (const std::string& name : round) {
      Torgov* t = u.program.torgov();
      Control* c = t->control(name);
      ASSERT_NE(c, nullptr) << name;
      // A button the player is not shown is not pressed, so the round only does what the current
      // state offers.
      if (!c->visible()) continue;
      const std::int64_t bookedBefore = s.scet.opening + total(s.scet.season);
      c->click();
      over = u.program.torgov() != t;  // the game ended: its books went with it
      if (over) break;
      const std::vector<support::Violation> found = support::checkLedger(s);
      // gtest builds the failure message only when the assertion fails, so found.front() is read
      // only when found has an element.
      ASSERT_TRUE(found.empty()) << "after " << name << ": " << found.front().what;
      EXPECT_EQ(money(s) - before, s.scet.opening + total(s.scet.season) - bookedBefore) << name;
      before = money(s);
    }
  }
  // At least eight seasons must have been recorded. Each record's books must sum to its end money
  // minus the previous season's end. For example, a start of 1000 and an end of 1200 must book
  // 200.
  const History& history = u.program.chronicle().history();
  ASSERT_GE(history.size(), 8U);
  std::int64_t seasonStart = start;
  for (const SeasonRecord& r : history) {
    ASSERT_TRUE(r.scet.has_value());
    // The cash is widened to 64 bits before bank is added and kredit subtracted, so the sum of the
    // three fields is done in 64 bits.
    const std::int64_t end = std::int64_t{r.nalichnie} + r.bank - r.kredit;
    EXPECT_EQ(total(*r.scet), end - seasonStart) << seasonLabel(r.god, r.sezon);
    seasonStart = end;
  }
  // The loan was in debt across seasons: its interest was booked, negative.
  std::int64_t interest = 0;
  // The loan account is summed over every recorded season; a debt carried across seasons must make
  // this negative.
  for (const SeasonRecord& r : history) interest += (*r.scet)[index(Account::kredit)];
  EXPECT_LT(interest, 0);
}

// A new game and a loaded game both empty the season's books and reset the opening to the money
// held at that moment.
TEST(Ledger, ANewGameAndALoadStartTheCountAfresh) {
  Unattended u;
  GameState& s = u.program.state();
  u.program.torgov()->control("cmdraboci")->click();
  // Hiring a worker is a purchase, so it books a negative amount to pokupki.
  EXPECT_LT(booked(s, Account::pokupki), 0);
  u.program.torgov()->control("cmdnew")->click();
  EXPECT_EQ(s.scet.season, Amounts{});
  EXPECT_EQ(s.scet.opening, money(s));

  // A loaded game brings other money: counted from what it brought.
  u.program.torgov()->control("cmdraboci")->click();
  // The loaded game is a copy of the current state with other cash and loan. The expected opening
  // of 777 - 5000 = -4223 takes the copied bank to be zero.
  GameState file = s;
  file.nalichnie = 777;
  file.kredit = 5000;
  save_text::apply(file, s);
  EXPECT_EQ(s.scet.season, Amounts{});
  EXPECT_EQ(s.scet.opening, 777 - 5000);
}

// ---- the rules' own bookings, with the pinned ends of the range ----------

struct RuleCase {
  // what names the case in the trace, setUp shapes the state before the books open, act runs one
  // rule, and want lists the only accounts expected to be non-zero.
  const char* what;
  std::function<void(GameState&)> setUp;
  std::function<void(GameState&)> act;
  std::vector<std::pair<Account, std::int64_t>> want;
};

// Each case starts from a fresh GameState and opens the ledger after setUp, so only act is booked.
// The books must then match want exactly, with every other account zero, and must sum to the
// change of money.
TEST(Ledger, EachRuleBooksItsAccountAndAPinnedFigureItsRounding) {
  const std::vector<RuleCase> cases{
      {"the season's money",
       [](GameState& s) {
         // dohod of 730 includes IBM's dahod of 30, which is booked to akcii while the other 700
         // goes to predpriatia. With rashod at -200 the books net to 530.
         s.nalichnie = 1000;
         s.dohod = 700 + 30;
         s.company(Company::ibm).dahod = 30;
         s.rashod = 200;
       },
       [](GameState& s) { season::seasonMoney(s); },
       {{Account::predpriatia, 700}, {Account::akcii, 30}, {Account::rashod, -200}}},
      {"a season's income beyond the top of the cash",
       [](GameState& s) {
         // The season adds 100 - 40 = 60, but the cash has room for only 10 below INT32_MAX. The
         // 50 that does not fit is booked as -50 rounding, so the books net to 10.
         s.nalichnie = INT32_MAX - 10;
         s.dohod = 100;
         s.rashod = 40;
       },
       [](GameState& s) { season::seasonMoney(s); },
       {{Account::predpriatia, 100}, {Account::rashod, -40}, {Account::okruglenie, -50}}},
      {"the deposit's interest beyond the top",
       [](GameState& s) {
         // An interest of 20 is booked, but only 5 fits below the top, so -15 goes to rounding.
         s.bank = INT32_MAX - 5;
         s.procenti = 20;
       },
       [](GameState& s) { season::yearInterest(s); },
       {{Account::vklad, 20}, {Account::okruglenie, -15}}},
      {"the loan's interest",
       [](GameState& s) { s.kredit = 1000; },
       [](GameState& s) { season::loanGrows(s); },
       {{Account::kredit, -50}}},
      {"the loan's interest beyond the top",
       [](GameState& s) { s.kredit = INT32_MAX - 100; },
       [](GameState& s) { season::loanGrows(s); },
       {{Account::kredit, -107374177}, {Account::okruglenie, 107374177 - 100}}},
      {"the casino's door",
       [](GameState& s) { s.nalichnie = 600; },
       [](GameState& s) { EXPECT_TRUE(casino::payFee(s).done); },
       {{Account::kazino, -500}}},
      {"the cashier pinned at the top",
       [](GameState& s) { s.nalichnie = INT32_MAX - 1000; },
       [](GameState& s) {
         // Cashing out one chip after entering with nearly INT32_MAX cash books the nominal 2500
         // to kazino. Only 1000 fits below the top, so -1500 is booked as rounding.
         CasinoState visit;
         casino::enter(visit, s.nalichnie);
         visit.vsegofishek = 1;
         casino::settle(s, casino::cashOutNominal(visit), casino::cashOut(visit));
       },
       {{Account::kazino, 2500}, {Account::okruglenie, -1500}}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    c.setUp(s);
    openLedger(s);
    const std::int64_t before = money(s);
    c.act(s);
    // Accounts not listed in want stay zero, so any booking a rule makes to an unexpected account
    // fails the comparison.
    Amounts want{};
    for (const auto& [account, amount] : c.want) want[index(account)] = amount;
    EXPECT_EQ(s.scet.season, want);
    EXPECT_EQ(total(s.scet.season), money(s) - before);
  }
}

// ---- the database ---------------------------------------------------------

struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "torgov-ledger-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why pattern is a mutable string passed by
    // data(). On failure the test is only marked failed, and path keeps the unreplaced pattern.
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    path = pattern;
  }
  // remove_all with an error_code reports failure through ec instead of throwing, so the
  // destructor cannot throw.
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string database() const { return (path / HistoryStore::kFileName).string(); }
};

// Builds a bare season record of 1999. Its books are left empty when scet is nullopt, which stands
// for a row recorded before books were kept.
SeasonRecord season(std::int16_t sezon, std::optional<Amounts> scet) {
  SeasonRecord r;
  r.god = 1999;
  r.sezon = sezon;
  r.scet = scet;
  return r;
}

// Writes a season into a database of the first layout, whose seasons table has no books column,
// then adds books through HistoryStore. Reading the save back must give the old row without books
// and the new rows with theirs.
TEST(LedgerStore, BooksComeBackAndOlderRowsHaveNone) {
  TempFolder folder;
  // A database of the first layout, with a season and its save.
  {
    sql::Database old(folder.database(), sql::Open::create);
    old.exec(
        "CREATE TABLE seasons (id INTEGER PRIMARY KEY, parent INTEGER REFERENCES seasons(id), "
        "god INTEGER NOT NULL, sezon INTEGER NOT NULL, nalichnie INTEGER NOT NULL, bank INTEGER "
        "NOT NULL, kredit INTEGER NOT NULL, nedvizimost INTEGER NOT NULL, vsego INTEGER NOT NULL, "
        "dohod INTEGER NOT NULL, rashod INTEGER NOT NULL, zdorovie INTEGER NOT NULL, polozenie "
        "INTEGER NOT NULL, stoimost BLOB NOT NULL, pr BLOB NOT NULL, lines TEXT NOT NULL);"
        "CREATE TABLE saves (hash BLOB PRIMARY KEY, tip INTEGER REFERENCES seasons(id));"
        "CREATE TABLE games (id INTEGER PRIMARY KEY, imia TEXT NOT NULL, sloznost INTEGER NOT "
        "NULL, nachvozrast INTEGER NOT NULL, vozrast INTEGER NOT NULL, seasons INTEGER NOT NULL, "
        "vsego INTEGER NOT NULL, maxvsego INTEGER NOT NULL, polozenie INTEGER NOT NULL, ending "
        "INTEGER NOT NULL, date TEXT NOT NULL);"
        "INSERT INTO seasons VALUES (1, NULL, 1999, 1, 5, 0, 0, 0, 5, 0, 0, 0, 0, x'', x'', '');"
        "PRAGMA user_version = 1;");
  }
  // The extremes of int64 check that the stored books keep the full 64-bit range.
  Amounts extremes{};
  extremes[index(Account::kazino)] = INT64_MIN;
  extremes[index(Account::okruglenie)] = INT64_MAX;
  extremes[index(Account::kredit)] = -50;
  const Sha256Digest hash = sha256("игра с книгами");
  {
    HistoryStore store(folder.database());
    const SeasonRecord second = season(2, extremes);
    const SeasonRecord third = season(3, Amounts{});
    HistoryStore::Batch batch;
    batch.identity.imia = "Книжник";
    // Parent 1 is the id of the row inserted by hand above, so the new seasons follow it in the
    // save's chain.
    batch.parent = 1;
    batch.seasons = {&second, &third};
    batch.ties = {{hash, 2}};
    store.write(batch);
  }
  HistoryStore store(folder.database());
  const std::optional<HistoryStore::Saved> saved = store.findSave(hash);
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->seasons.size(), 3U);
  // The first-layout row comes back with no books at all rather than zeros, while its cash of 5 is
  // kept.
  EXPECT_FALSE(saved->seasons[0].scet.has_value());
  EXPECT_EQ(saved->seasons[0].nalichnie, 5);
  EXPECT_EQ(saved->seasons[1].scet, extremes);
  EXPECT_EQ(saved->seasons[2].scet, Amounts{});
}

// ---- the finance page -----------------------------------------------------

TEST(Finance, YearsNewestFirstWithTheSeasonsSoFar) {
  const auto books = [](std::int64_t kazino, std::int64_t okruglenie) {
    Amounts a{};
    a[index(Account::kazino)] = kazino;
    a[index(Account::okruglenie)] = okruglenie;
    return a;
  };
  History h;
  // Summer 1999 was recorded before the game kept books.
  for (std::int16_t sezon = 2; sezon <= 4; ++sezon)
    h.push_back(season(sezon, sezon == 2 ? std::nullopt : std::optional(books(-sezon, 0))));
  for (std::int16_t sezon = 1; sezon <= 4; ++sezon) {
    SeasonRecord r = season(sezon, books(100 * sezon, 0));
    r.god = 2000;
    h.push_back(r);
  }
  SeasonRecord spring = season(1, books(-7, 0));
  spring.god = 2001;
  h.push_back(spring);

  FinanceTable table;
  table.rebuild(h);
  // Years come newest first. A year with only some booked seasons names them in its caption, so
  // 1999 shows only autumn and winter.
  ASSERT_EQ(table.years().size(), 3U);
  EXPECT_EQ(yearCaption(table.years()[0]), "2001: Весна");
  EXPECT_EQ(yearCaption(table.years()[1]), "2000");
  EXPECT_EQ(yearCaption(table.years()[2]), "1999: Осень–Зима");
  EXPECT_EQ(table.years()[1].itogo(), 1000);
  EXPECT_EQ(table.years()[2].itogo(), -7);
  // No rounding booked: its row is not shown.
  EXPECT_EQ(table.rows().size(), kAccountCount - 1);
  // The variable's argument is a year's position in the newest-first list, so 1 is 2000. Position
  // 3 and an unknown account name give no value.
  EXPECT_EQ(formatVar(*table.variable("scetkazino(1)")), "1000");
  EXPECT_EQ(formatVar(*table.variable("scetitogo(0)")), "-7");
  EXPECT_EQ(formatVar(*table.variable("scetgod(2)")), "1999: Осень–Зима");
  EXPECT_FALSE(table.variable("scetkazino(3)").has_value());
  EXPECT_FALSE(table.variable("scetnichego(0)").has_value());

  // Three of rounding in the last season is enough to bring the rounding row back, as the last
  // row.
  h.back().scet = books(-7, 3);
  table.rebuild(h);
  EXPECT_EQ(table.rows().size(), kAccountCount);
  EXPECT_EQ(table.rows().back(), Account::okruglenie);
}

}  // namespace
}  // namespace torgov
