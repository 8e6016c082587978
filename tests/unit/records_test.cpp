// SPDX-License-Identifier: GPL-3.0-or-later
// How games end and what the hall of fame keeps of them: the ending each
// rule names, the moves of the main window that leave a row and those that
// do not, and the table's lines.
#include <gtest/gtest.h>

#include <functional>

#include "fake_platform.h"
#include "season/health.h"
#include "season/incidents.h"
#include "season/turn.h"
#include "windows/gameover.h"
#include "windows/rekordy.h"

namespace torgov {
namespace {

// Tests how games end and which endings reach the hall of fame. Each rule is checked against the
// ending it names, with its draws queued and all of them consumed. Moves of the main window either
// add a row to the chronicle or leave none: exiting before any season of this game records
// nothing, while exiting or closing after a season records a "vyhod" row. The last part checks the
// records table: a UTF-8 letter counter measures that each column of a line stands under its
// heading, and record descriptions use Russian number forms for years and seasons.
TEST(GameEndings, EachRuleThatEndsTheGameNamesHow) {
  struct Case {
    const char* what;
    std::function<void(GameState&)> setUp;
    std::vector<float> draws;
    std::function<Outcome(GameState&, Platform&)> rule;
    std::optional<Ending> ending;
  };
  const auto yearEnd = [](GameState& s, Platform&) { return season::novyigod(s); };
  const auto win = [](GameState& s, Platform&) { return season::endgame(s); };
  const auto oldAge = [](GameState& s, Platform&) { return season::proverkasmerti(s); };
  const auto longevity = [](GameState& s, Platform& p) {
    return season::proverkanadolgojitie(s, p);
  };
  const auto street = [](GameState& s, Platform& p) { return season::pizdelka(s, p); };
  // In each setUp the comma operator sets both fields in one statement. Cases come in pairs on
  // either side of a boundary, such as the ninth against the tenth year in debt, or health -4
  // against -5.
  const Case cases[] = {
      {"tenth year end in debt",
       [](GameState& s) { s.kredit = 1, s.godikredita = 9; },
       {},
       yearEnd,
       Ending::bankrotstvo},
      {"ninth year end in debt",
       [](GameState& s) { s.kredit = 1, s.godikredita = 8; },
       {},
       yearEnd,
       std::nullopt},
      {"top rank and the sum",
       [](GameState& s) { s.vershina = kTrue, s.all = 10000000; },
       {},
       win,
       Ending::pobeda},
      {"the sum alone", [](GameState& s) { s.all = 10000000; }, {}, win, std::nullopt},
      {"old age",
       [](GameState& s) { s.vozrast = 70, s.srokjizni = 70; },
       {},
       oldAge,
       Ending::smert},
      {"the car at 121",
       [](GameState& s) { s.vozrast = 121, s.srokjizni = 130; },
       {},
       oldAge,
       Ending::smert},
      {"the longevity roll at -5",
       [](GameState& s) { s.zdorovie = -5; },
       {0.3333333F},
       longevity,
       Ending::smert},
      {"a beating at -5",
       [](GameState& s) { s.zdorovie = -5, s.sloznost = 1; },
       {4.0F / 35.0F},
       street,
       Ending::smert},
      {"a beating at -4",
       [](GameState& s) { s.zdorovie = -4, s.sloznost = 1; },
       {4.0F / 35.0F},
       street,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::FakePlatform platform;
    platform.rng.assign(c.draws.begin(), c.draws.end());
    GameState s;
    // srokjizni defaults to 100 so the old-age rule fires only where a case lowers it. The setUp
    // runs after this and can override it.
    s.srokjizni = 100;
    c.setUp(s);
    const Outcome step = c.rule(s, platform);
    EXPECT_EQ(step.ending, c.ending);
    EXPECT_EQ(step.over(), c.ending.has_value());
    // An empty queue shows that the rule took exactly the draws its case prepared.
    EXPECT_TRUE(platform.rng.empty());
  }
}

using Records = test::StartedGame;

// A quiet season at "Легко", its summary read.
void playSeason(test::FakePlatform& platform, Torgov& game) {
  // Every draw during the turn gets 0.3, and the fill is then reset so that later unprepared draws
  // are reported. Clearing the boxes drops the season's summary.
  platform.rngFill = 0.3F;
  game.cmdendturn.click();
  platform.rngFill.reset();
  platform.boxes.clear();
}

TEST_F(Records, LeavingCountsOnlyAfterASeasonOfThisGame) {
  game().cmdexit.click();
  auto* over = program.find<gameover>();
  ASSERT_NE(over, nullptr);
  // Exiting before any season leaves an empty summary and no row.
  EXPECT_EQ(over->lblitog.caption(), "");
  EXPECT_TRUE(program.chronicle().best(20, 0).empty());

  // The new game draws its price list on creation, so the fill must be set before the click.
  platform.rngFill = 0.0F;  // the new game's price list
  over->cmdnew.click();
  ASSERT_NE(program.torgov(), nullptr);
  playSeason(platform, game());
  platform.answers.push_back(Answer::No);  // not saved
  game().cmdexit.click();
  over = program.find<gameover>();
  ASSERT_NE(over, nullptr);
  const std::vector<GameRecord> rows = program.chronicle().best(20, 0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ending, Ending::vyhod);
  EXPECT_EQ(rows[0].imia, "Тестер");
  EXPECT_EQ(program.chronicle().lastEnded(), rows[0].id);
  EXPECT_EQ(over->lblitog.caption(), endingSummary(rows[0]));
  // rfind at position 0 tests that the caption starts with this text.
  EXPECT_EQ(over->lblitog.caption().rfind("Игра окончена: выход. Сезонов: 1, возраст: 30", 0), 0u);
}

TEST_F(Records, ClosingTheMainWindowAfterASeasonLeavesItsRow) {
  playSeason(platform, game());
  game().s.nalichnie = 123456;  // moved since the panel last summed up
  platform.answers.push_back(Answer::No);
  EXPECT_THROW(program.requestClose(game()), test::ProgramEnded);
  const std::vector<GameRecord> rows = program.chronicle().best(20, 0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ending, Ending::vyhod);
  // The row keeps the cash set after the season, so the figure is taken from the state at closing
  // and not from the panel's last sum.
  EXPECT_EQ(rows[0].all, 123456);
}

TEST_F(Records, AnEndingInsideASeasonLeavesOneRowAndARestartNone) {
  // Setting age equal to srokjizni makes the season end in death from inside the turn.
  game().s.vozrast = 70;
  game().s.srokjizni = 70;
  platform.rngFill = 0.3F;
  game().cmdendturn.click();
  platform.boxes.clear();
  auto* over = program.find<gameover>();
  ASSERT_NE(over, nullptr);
  over->cmdnew.click();
  ASSERT_NE(program.torgov(), nullptr);
  // The restarted game exits with no season played, so it adds no row beside the death.
  game().cmdexit.click();
  const std::vector<GameRecord> rows = program.chronicle().best(20, 0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ending, Ending::smert);
}

// The letter at which `part` begins in `line`.
std::size_t letterAt(const std::string& line, std::string_view part) {
  // If part is absent, at is npos and the loop stops at the line's end, returning the total letter
  // count.
  const std::size_t at = line.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  std::size_t letters = 0;
  for (std::size_t i = 0; i < at && i < line.size(); ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0U) != 0x80U) ++letters;
  return letters;
}

TEST(RecordsTable, ColumnsLineUpUnderTheHeaderWhateverTheName) {
  const std::string header = recordsHeader();
  struct Case {
    std::string imia;
    std::string shownName;
    std::size_t place;
    std::int32_t all;
    bool marked;
  };
  // A name longer than 15 letters is cut to 15 and followed by "…".
  const Case cases[] = {
      {"Иван", "Иван", 1, 0, false},
      {"Пётр Заречный", "Пётр Заречный", 2, 1234567, true},
      {"Ааааааааааааааа Б", "Ааааааааааааааа…", 20, kI32Min, false},
      {"John", "John", 10, kI32Max, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.imia);
    GameRecord row;
    row.imia = c.imia;
    row.sloznost = 2;
    row.ending = Ending::bankrotstvo;
    row.all = c.all;
    row.seasons = 107;
    row.polozenie = 4;
    const std::string line = recordLine(c.place, row, c.marked);
    // The first character marks the row, with "*" when marked and a space when not.
    EXPECT_EQ(line.rfind(c.marked ? "*" : " ", 0), 0u);
    EXPECT_EQ(letterAt(line, c.shownName), letterAt(header, "Имя"));
    EXPECT_EQ(letterAt(line, "Нормально"), letterAt(header, "Сложность"));
    EXPECT_EQ(letterAt(line, "банкротство"), letterAt(header, "Конец"));
    // Figures end where their headings end.
    const std::string worth = num(c.all);
    // The worth is right-aligned, so its last digit ends where the nine-letter "Стоимость" ends.
    // The two trailing spaces tie the match to the worth column.
    EXPECT_EQ(letterAt(line, worth + "  ") + worth.size(), letterAt(header, "Стоимость") + 9);
    // Seasons are right-aligned the same way under the seven letters of "Сезонов".
    EXPECT_EQ(letterAt(line, " 107") + 4, letterAt(header, "Сезонов") + 7);
    EXPECT_EQ(letterAt(line, "Предприниматель"), letterAt(header, "Положение"));
    // The place's point stands under "№".
    const std::string place = num(static_cast<std::int64_t>(c.place));
    // The place number is right-aligned so that its point falls in the column of "№".
    EXPECT_EQ(letterAt(line, place + ".") + place.size(), letterAt(header, "№"));
  }
}

TEST(RecordsTable, TheDescriptionNamesTheGameInFull) {
  struct Case {
    std::int16_t nachvozrast;
    std::int16_t vozrast;
    std::int32_t seasons;
    std::string date;
    std::string text;
  };
  // The cases cover noun agreement with the number: 1 and 21 take "год" or "сезон", 22 and 3 take
  // "года" or "сезона", and 11 to 14, 45, 111, 112, 12 and 107 take "лет" or "сезонов". The date
  // is appended only when it is not empty.
  const Case cases[] = {
      {45, 71, 107, "2026-12-13",
       "Пётр, 45 лет — 71 год, Нормально, смерть, 107 сезонов, итог 500, наибольшая стоимость "
       "900, 2026-12-13"},
      {21, 22, 1, "",
       "Пётр, 21 год — 22 года, Нормально, смерть, 1 сезон, итог 500, "
       "наибольшая стоимость 900"},
      {11, 14, 3, "",
       "Пётр, 11 лет — 14 лет, Нормально, смерть, 3 сезона, итог 500, "
       "наибольшая стоимость 900"},
      {111, 112, 12, "",
       "Пётр, 111 лет — 112 лет, Нормально, смерть, 12 сезонов, итог 500, "
       "наибольшая стоимость 900"},
  };
  for (const Case& c : cases) {
    GameRecord row;
    row.imia = "Пётр";
    row.sloznost = 2;
    row.ending = Ending::smert;
    row.nachvozrast = c.nachvozrast;
    row.vozrast = c.vozrast;
    row.seasons = c.seasons;
    row.all = 500;
    row.maxAll = 900;
    row.date = c.date;
    EXPECT_EQ(recordDescription(row), c.text);
  }
}

}  // namespace
}  // namespace torgov
