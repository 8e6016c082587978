// SPDX-License-Identifier: GPL-3.0-or-later
// The season's tables as the player meets them: every news draw 0..150 with
// the lines and grades it brings, the longevity roll at every health level,
// the order of a season's draws, and how the information windows are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/prices.h"
#include "economy/property.h"
#include "economy/worth.h"
#include "exchange/market.h"
#include "fake_platform.h"
#include "season/health.h"
#include "season/new_game.h"
#include "season/news.h"
#include "season/play.h"
#include "season/turn.h"
#include "windows/et.h"
#include "windows/gameover.h"
#include "windows/program.h"

namespace torgov {
namespace {

// A game started afresh for one probe: a death releases the main window,
// so each probe that may end a life gets its own program.
struct FreshGame {
  test::FakePlatform platform;
  Program program{platform};

  FreshGame() {
    platform.inputs = {"Тестер", "30"};
    platform.rngFill = 0.0f;
    program.start();
    platform.rngFill.reset();
    platform.draws.clear();
    platform.modals.clear();
  }
  Torgov& game() { return *program.torgov(); }
};

// ---- news ------------------------------------------------------------

struct NewsRow {
  Company company;
  std::int16_t grade;
  std::vector<int> draws;
  const char* text;
};

// The fifty items in the order a draw is scanned: companies as listed,
// grades 5 down to 1.
const std::vector<NewsRow>& newsRows() {
  using C = Company;
  // clang-format off
  static const std::vector<NewsRow> rows{
      {C::oil, 5, {53}, "RussianOIL - Кто-то скупил слишком много нефти и не заплатил за неё"},
      {C::oil, 4, {20, 52}, "RussianOIL - Одна из добывающих станций закрыта - компания несёт убытки"},
      {C::oil, 3, {21, 64, 149}, "RussianOIL - Акции дешевеют из-за плохого качества нефти"},
      {C::oil, 2, {22, 33, 80, 91}, "RussianOIL - Все спились и не пошли на работу (в России так часто бывает)"},
      {C::oil, 1, {43, 92, 103, 104, 148}, "RussianOIL - Белорусы опять расковыряли трубу по которой течёт нефть"},
      {C::ntt, 5, {114}, "NTT - Такого невезения здесь не было давненько"},
      {C::ntt, 4, {13, 65}, "NTT - Похоже у этой компании неприятности, да ещё какие"},
      {C::ntt, 3, {93, 121, 128}, "NTT - Акции дешевеют, а что им ещё делать?"},
      {C::ntt, 2, {81, 129, 138, 146}, "NTT - Низкое качество продукции повлияло на уровень стоимости акций"},
      {C::ntt, 1, {36, 66, 105, 130, 139}, "NTT - Цены на акции снижаются с молниеносной скоростью"},
      {C::gramada, 5, {54}, "Gramada - Генеральный директор компании умер, авторитет компании подорван"},
      {C::gramada, 4, {82, 122}, "Gramada - Один из филиалов был взорван комуннистами"},
      {C::gramada, 3, {1, 67, 106}, "Gramada - Акции дешевеют с бешеной скоростью"},
      {C::gramada, 2, {23, 37, 41, 131}, "Gramada - Цены на акции снизились"},
      {C::gramada, 1, {2, 28, 115, 140, 141}, "Gramada - Цены снижаются"},
      {C::kodak, 5, {50}, "Kodak - Кокой-то экстримист обвинил эту компанию в мошенничистве"},
      {C::kodak, 4, {11, 55}, "Kodak - Кончилась сырьё для изготовки плёнки"},
      {C::kodak, 3, {68, 94, 132}, "Kodak - Акции дешевеют из-за низкого спроса фотопоратов"},
      {C::kodak, 2, {10, 25, 83, 107}, "Kodak - Террористы расстреляли магазин Kodak, уменьшилась посещаемость"},
      {C::kodak, 1, {35, 95, 108, 116, 123}, "Kodak - Вывеска компании свалилась на мимо проходящего прохожего, уменьшилась посещаемость"},
      {C::microsoft, 5, {69}, "Microsoft - Компания опорафинилась по ошибке Дона Хиггса"},
      {C::microsoft, 4, {42, 84}, "Microsoft - Очередная версия Windows окозалась неудачной"},
      {C::microsoft, 3, {24, 56, 109}, "Microsoft - Дон Хиггс напился и целый день волялся в кустах, авторитет компании уменьшился"},
      {C::microsoft, 2, {4, 14, 70, 96}, "Microsoft - Компанию в какой раз обвинили в мошенничестве"},
      {C::microsoft, 1, {3, 49, 110, 117, 124}, "Microsoft - Цена на акции компании резко упали"},
      {C::ibm, 5, {8}, "IBM - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию"},
      {C::ibm, 4, {142, 143}, "IBM - Похоже у этой компании неприятности"},
      {C::ibm, 3, {31, 71, 118}, "IBM - Акции дешевеют"},
      {C::ibm, 2, {9, 44, 85, 125}, "IBM - Цены на акции резко упали"},
      {C::ibm, 1, {57, 72, 97, 133, 147}, "IBM - Цены на акции снижаются"},
      {C::mara, 5, {58}, "CocaCola - Взорвался завод по производству кока-колы"},
      {C::mara, 4, {27, 73}, "CocaCola - Похоже у этой компании закончились запасы колы"},
      {C::mara, 3, {5, 6, 34}, "CocaCola - Акции дешевеют"},
      {C::mara, 2, {13, 51, 59, 74}, "CocaCola - Кто-то опять отравился от кока-колы, уменьшилась посещаемость"},
      {C::mara, 1, {7, 32, 43, 75, 86}, "CocaCola - Цены на акции снижаются"},
      {C::microsystem, 5, {87}, "Microsystem - Землетресение нарушило работоспособность компании"},
      {C::microsystem, 4, {98, 111}, "Microsystem - Местная мафия взяла в заложники директора компании - пришлось платить выкуп"},
      {C::microsystem, 3, {26, 60, 126}, "Microsystem - Местная мафия расстреляла из гранатомётов филиал компании"},
      {C::microsystem, 2, {15, 38, 46, 119}, "Microsystem - Цены на акции резко упали"},
      {C::microsystem, 1, {19, 76, 88, 99, 100}, "Microsystem - Местная мафия убила пару сотрудников, понизился авторитет компании"},
      {C::creative, 5, {150}, "Creative - Директор компании изнасиловал секретаршу, понизился авторитет компании"},
      {C::creative, 4, {30, 47}, "Creative - Компания погарела на выгодном дельце"},
      {C::creative, 3, {61, 112, 144}, "Creative - Акции дешевеют из-за плохого качества продукции"},
      {C::creative, 2, {16, 29, 39, 62}, "Creative - Низкое качество CD-ROM'ов повлияло на стоимость акций"},
      {C::creative, 1, {17, 77, 89, 120, 145}, "Creative - Избыток продукции"},
      {C::misumi, 5, {113}, "Misumi - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию"},
      {C::misumi, 4, {90, 101}, "Misumi - Похоже у этой компании неприятности"},
      {C::misumi, 3, {48, 78, 134}, "Misumi - Акции дешевеют из-за плохой репутации"},
      {C::misumi, 2, {18, 63, 127, 135}, "Misumi - Цены на акции резко упали"},
      {C::misumi, 1, {79, 90, 102, 136, 137}, "Misumi - Цены на акции снижаются"},
  };
  // clang-format on
  return rows;
}

// The list above is typed by hand: its shape must be the news's own before
// it can judge the game, and it must be as long as the game's table before
// any draw is looked up in it.
TEST(NewsList, HasTheShapeOfTheNewsTable) {
  const auto& rows = newsRows();
  ASSERT_EQ(rows.size(), kNews.size());
  std::map<int, std::size_t> items;
  for (const NewsRow& row : rows) {
    EXPECT_EQ(row.draws.size(), static_cast<std::size_t>(6 - row.grade)) << row.text;
    for (int n : row.draws) {
      EXPECT_GE(n, 0) << row.text;
      EXPECT_LE(n, kNewsRange) << row.text;
      ++items[n];
    }
  }
  // A number shared by items brings all their lines: no more than the
  // summary window was sized for.
  std::size_t shared = 0;
  for (const auto& [n, count] : items) {
    EXPECT_LE(count, mostItemsOfOneDraw()) << "draw " << n;
    if (count > 1) ++shared;
  }
  EXPECT_GT(shared, 0u);
}

class News : public test::StartedGame {};

TEST_F(News, EveryDrawFrom0To150WritesItsLinesAndLeavesItsGrades) {
  for (int n = 0; n <= 150; ++n) {
    SCOPED_TRACE("draw " + std::to_string(n));
    GameState& s = program.state();
    for (CompanyState& c : s.companies) c.novost = 0;
    s.nomerstroki = 0;
    platform.draws.clear();
    platform.rng = {static_cast<float>(n) / 150.0f};
    const std::vector<std::string> written = season::proverkapogoda(s, platform);
    ASSERT_EQ(s.brosokbirza, n);
    EXPECT_EQ(platform.draws, std::vector<std::string>{"proverkapogoda"});

    std::vector<std::string> lines;
    std::array<std::int16_t, kCompanyCount> grades{};
    for (const NewsRow& row : newsRows()) {
      if (std::find(row.draws.begin(), row.draws.end(), n) == row.draws.end()) continue;
      lines.emplace_back(row.text);
      grades[static_cast<std::size_t>(row.company)] = row.grade;
    }
    EXPECT_EQ(s.nomerstroki, static_cast<std::int16_t>(lines.size()));
    EXPECT_EQ(written, lines);
    for (std::size_t k = 0; k < kCompanyCount; ++k)
      EXPECT_EQ(s.companies[k].novost, grades[k]) << kCompanies[k].stem;
  }
}

// ---- longevity --------------------------------------------------------

struct Roll {
  std::int16_t zdorovie;
  int range;   // draw(range)
  int target;  // the draw that hits
  int years;   // added to the span on a hit; 0: death
};

constexpr std::array<Roll, 11> kRolls{{
    {5, 3, 2, 1},
    {4, 5, 3, 1},
    {3, 8, 4, 1},
    {2, 7, 7, 1},
    {1, 10, 1, 1},
    {0, 20, 10, 1},
    {-1, 15, 5, -2},
    {-2, 10, 5, -2},
    {-3, 6, 3, -3},
    {-4, 3, 2, -5},
    {-5, 3, 1, 0},
}};

TEST(Longevity, EachLevelRollsItsOwnDrawAndHitsOnlyItsTarget) {
  for (const Roll& roll : kRolls) {
    // Just inside and just outside both ends of the values that round to
    // the target.
    const double step = 0.01 / roll.range;
    const double lo = (roll.target - 0.5) / roll.range;
    const double hi = (roll.target + 0.5) / roll.range;
    struct Probe {
      double r;
      bool hit;
    };
    std::vector<Probe> probes{{lo + step, true}, {lo - step, false}};
    if (hi < 1.0) {
      probes.push_back({hi - step, true});
      probes.push_back({hi + step, false});
    } else {
      probes.push_back({0.9999, true});
    }
    for (const Probe& probe : probes) {
      SCOPED_TRACE("health " + std::to_string(roll.zdorovie) + ", r " + std::to_string(probe.r));
      FreshGame fresh;
      GameState& s = fresh.program.state();
      s.zdorovie = roll.zdorovie;
      s.srokjizni = 61;
      fresh.platform.rng = {static_cast<float>(probe.r)};
      const Outcome step = season::proverkanadolgojitie(s, fresh.platform);
      EXPECT_EQ(fresh.platform.draws, std::vector<std::string>{"proverkanadolgojitie"});
      const bool dies = probe.hit && roll.years == 0;
      EXPECT_EQ(step.over(), dies);
      if (dies) {
        EXPECT_EQ(step.ending, Ending::smert);
        ASSERT_EQ(step.messages.size(), 1u);
        EXPECT_EQ(step.messages[0].title, "Смерть");
        EXPECT_EQ(step.messages[0].text,
                  "Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли");
        continue;
      }
      EXPECT_TRUE(step.messages.empty());
      EXPECT_EQ(s.brosokzdorovie,
                probe.hit ? roll.target : (probe.r < lo ? roll.target - 1 : roll.target + 1));
      EXPECT_EQ(s.srokjizni, probe.hit ? 61 + roll.years : 61);
      EXPECT_EQ(s.zdorovie, roll.zdorovie);
    }
  }
}

// ---- the order of a season's draws ------------------------------------

std::vector<std::string> seasonDraws(bool guard) {
  std::vector<std::string> draws{"zdorovie", "sluchai", "sluchai", "sluchai"};
  if (!guard) draws.emplace_back("pizdelka");
  draws.emplace_back("proverkanadolgojitie");
  draws.insert(draws.end(), season::kNewsDraws, "proverkapogoda");
  draws.insert(draws.end(), kExchangeDraws, "cennikbirza");
  draws.insert(draws.end(), kPriceDraws, "cennik");
  return draws;
}

class SeasonTurn : public test::StartedGame {};

TEST_F(SeasonTurn, DrawsInTheOrderOfItsSteps) {
  // 0.3: a quiet season at "Легко", nothing lost, nobody hurt.
  platform.rngFill = 0.3f;
  game().cmdendturn.click();
  EXPECT_EQ(platform.draws, seasonDraws(false));
  EXPECT_EQ(platform.modals, (std::vector<std::string>{"sloznostigri", "et"}));

  // A guard keeps the street away: no fight is even drawn.
  program.state().nalichnie = 1000000;
  game().control("cmdohrana")->click();
  ASSERT_EQ(program.state().member(Staff::ohrana).est, kTrue);
  platform.draws.clear();
  game().cmdendturn.click();
  EXPECT_EQ(platform.draws, seasonDraws(true));
}

// ---- a season played by the rules alone ----------------------------------

// A game's starting figures in a bare state: no program, no window.
GameState startedState() {
  GameState s;
  s.nachvozrast = 30;
  s.sloznost = 1;
  startingFigures(s);
  // Enough workers and a price for the bar, bought by the tests that need it.
  s.rabocii = 50;
  s.asset(Asset::bar).cena = 10000;
  return s;
}

std::vector<std::string> texts(const std::vector<Message>& messages) {
  std::vector<std::string> out;
  for (const Message& m : messages) out.push_back(m.title + ": " + m.text);
  return out;
}

TEST(SeasonPlay, AQuietSeasonMovesThePricesOnlyAfterItsSummary) {
  test::FakePlatform platform;
  GameState s = startedState();
  platform.rngFill = 0.3f;
  const season::SeasonReport report = season::playSeason(s, platform);
  EXPECT_EQ(report.god, kFirstYear);
  EXPECT_EQ(report.sezon, 1);
  EXPECT_EQ(s.sezon, 2);
  EXPECT_FALSE(report.ending);
  EXPECT_TRUE(report.beats.empty());
  EXPECT_TRUE(report.lines.empty());
  EXPECT_EQ(season::journal(report), std::vector<std::string>{});
  // The summary is open: the exchange and the price list stand still.
  const GameState beforeOk = s;
  std::vector<std::string> draws = seasonDraws(false);
  const std::vector<std::string> firstHalf(
      draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(platform.draws.size()));
  EXPECT_EQ(platform.draws, firstHalf);
  season::closeSeason(s, platform);
  EXPECT_EQ(platform.draws, draws);
  EXPECT_EQ(beforeOk.asset(Asset::zavod).cena, 0);
  EXPECT_NE(s.asset(Asset::zavod).cena, 0);
  EXPECT_EQ(s.nesohraneno, kTrue);
  // Nothing was shown: the rules need no window.
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_TRUE(platform.modals.empty());
}

TEST(SeasonPlay, AFightARobberyAndALostBusinessAreReportedInTheOrderMet) {
  test::FakePlatform platform;
  GameState s = startedState();
  s.bank = 5000;
  ASSERT_TRUE(buyAsset(s, Asset::bar).done);
  // The health drift, the bank robbed (10 of 140 - 20), the bar lost (0),
  // nobody dies, a fight (4 of 40 - 5), a long life, then the news.
  platform.rng = {0.3f, 10.0f / 120.0f, 0.0f, 0.5f, 4.0f / 35.0f};
  platform.rngFill = 0.3f;
  const season::SeasonReport report = season::playSeason(s, platform);
  ASSERT_FALSE(report.ending);
  EXPECT_EQ(s.asset(Asset::bar).est, kFalse);
  EXPECT_EQ(s.bank, 0);
  EXPECT_EQ(texts(report.messages()),
            std::vector<std::string>{
                "Драка: Вас неплохо побили, уровень здоровья уменьштлся (Здоровье:-1)"});
  // The panel caught up when the bar went, before the fight.
  ASSERT_EQ(report.beats.size(), 2u);
  const auto* moment = std::get_if<season::PanelMoment>(&report.beats[0]);
  ASSERT_NE(moment, nullptr);
  EXPECT_EQ(moment->lost, Asset::bar);
  EXPECT_EQ(moment->state.zdorovie, 0);
  EXPECT_EQ(s.zdorovie, -1);
  EXPECT_EQ(season::journal(report),
            (std::vector<std::string>{
                "Драка: Вас неплохо побили, уровень здоровья уменьштлся (Здоровье:-1)",
                "Банк где хронились ваши капиталы ограбили",
                "Бар обонкротился и был продан",
            }));
}

TEST(SeasonPlay, AForcedSaleAtTheTopOfTheCashRangeLosesTheBusinessSilently) {
  test::FakePlatform platform;
  GameState s = startedState();
  ASSERT_TRUE(buyAsset(s, Asset::bar).done);
  s.nalichnie = static_cast<std::int32_t>(kI32Max) - 10;
  // The player's own sale is refused ...
  GameState tried = s;
  EXPECT_EQ(sellAsset(tried, Asset::bar).messages, tooLarge().messages);
  EXPECT_EQ(tried.asset(Asset::bar).est, kTrue);
  // ... the season's is not: the business goes, the refund pinned.
  platform.rng = {0.3f, 0.5f, 0.0f};
  platform.rngFill = 0.5f;
  const season::SeasonReport report = season::playSeason(s, platform);
  EXPECT_EQ(s.asset(Asset::bar).est, kFalse);
  EXPECT_EQ(s.nedvizimost, 0);
  EXPECT_EQ(s.rashod, 0);
  EXPECT_EQ(s.dohod, 0);
  EXPECT_TRUE(report.messages().empty());
  ASSERT_FALSE(report.lines.empty());
  EXPECT_EQ(report.lines.front(), "Бар обонкротился и был продан");
  ASSERT_FALSE(report.beats.empty());
  const auto* moment = std::get_if<season::PanelMoment>(&report.beats[0]);
  ASSERT_NE(moment, nullptr);
  EXPECT_EQ(moment->state.nalichnie, kI32Max);
}

TEST(SeasonPlay, ASeasonThatEndsTheGameStopsAtItsEndingAndJournalsIt) {
  test::FakePlatform platform;
  GameState s = startedState();
  s.vozrast = s.srokjizni;
  platform.rngFill = 0.3f;
  const season::SeasonReport report = season::playSeason(s, platform);
  EXPECT_EQ(report.ending, Ending::smert);
  EXPECT_TRUE(report.lines.empty());
  EXPECT_EQ(season::journal(report),
            std::vector<std::string>{"Смерть: Вы умерли собственной смертью"});
  // No news drawn, no prices: the turn stopped at the death.
  EXPECT_EQ(std::count(platform.draws.begin(), platform.draws.end(), "proverkapogoda"), 0);
}

TEST(SeasonPlay, TheYearsEndCatchesThePanelUpAfterItsMessages) {
  test::FakePlatform platform;
  GameState s = startedState();
  s.sezon = 4;
  s.kredit = 1000;
  s.godikredita = season::kBankPatience - 2;
  s.bank = 2000;
  s.procenti = 100;
  platform.rngFill = 0.3f;
  const season::SeasonReport report = season::playSeason(s, platform);
  ASSERT_GE(report.beats.size(), 2u);
  const auto* warning = std::get_if<Message>(&report.beats[0]);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->title, "Банк");
  const auto* moment = std::get_if<season::PanelMoment>(&report.beats[1]);
  ASSERT_NE(moment, nullptr);
  // The deposit's interest is in, and the worth counts it.
  EXPECT_EQ(moment->state.bank, 2100);
  EXPECT_EQ(moment->state.all, worthOf(moment->state));
  EXPECT_EQ(s.sezon, 1);
  EXPECT_EQ(s.god, kFirstYear + 1);
}

// ---- information windows --------------------------------------------

using InformationWindows = test::StartedGame;

TEST_F(InformationWindows, AboutBlocksTheGameAndHelpLetsItGoOn) {
  platform.modals.clear();
  game().cmdabout.click();
  EXPECT_EQ(platform.modals, std::vector<std::string>{"about"});
  ASSERT_NE(program.find<about>(), nullptr);
  program.find<about>()->cmdexit.click();
  EXPECT_EQ(program.find<about>(), nullptr);

  game().vmdhelp2.click();
  EXPECT_TRUE(std::find(platform.modals.begin(), platform.modals.end(), "help2") ==
              platform.modals.end());
  ASSERT_NE(program.find<help2>(), nullptr);
  EXPECT_TRUE(platform.isShown(*program.find<help2>()));
  EXPECT_TRUE(platform.isShown(game()));
}

TEST_F(InformationWindows, TheRulesTellTheirSectionsInOrder) {
  game().vmdhelp2.click();
  const std::string& rules = program.find<help2>()->Text1.text();
  EXPECT_TRUE(program.find<help2>()->Text1.multiline());
  // A phrase of each section, as the player reads them from the top.
  const char* const sections[] = {
      "10.000.000", "дворец",
      "казино",     "КАК ЗАРАБОТАТЬ 10.000.000 $.",
      "10%",        "КАК СТАТЬ ТОРГОВАНЦЕМ.",
      "100.000",    "10 фишек",
      "Удачи",
  };
  std::size_t at = 0;
  for (const char* phrase : sections) {
    const std::size_t found = rules.find(phrase, at);
    ASSERT_NE(found, std::string::npos) << phrase;
    at = found;
  }
  EXPECT_NE(rules.find(kContact), std::string::npos);
}

}  // namespace
}  // namespace torgov
