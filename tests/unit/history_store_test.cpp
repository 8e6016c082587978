// SPDX-License-Identifier: GPL-3.0-or-later
// The game's memory on disk: SHA-256 against its published vectors, the
// database's round trips and branches, the hall of fame's order, and the
// Chronicle going on in memory whenever the database cannot be had. Every
// case runs against a real database file in a fresh temporary folder.
#include "persistence/history_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "persistence/sha256.h"
#include "persistence/sqlite.h"
#include "season/history.h"
#include "services/chronicle.h"
#include "support/test_platform.h"

namespace torgov {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary one, removed with everything
// in it (write permission given back first) when the test ends.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "torgov-history-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(path_, ec))
      fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return path_; }
  fs::path database() const { return path_ / HistoryStore::kFileName; }

 private:
  fs::path path_;
};

// The test platform with its data folder wherever the test says.
class FolderPlatform : public support::TestPlatform {
 public:
  explicit FolderPlatform(std::string folder) : folder_(std::move(folder)) {}
  std::string dataFolder() override { return folder_; }

 private:
  std::string folder_;
};

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A season whose every field tells it apart from its neighbours.
SeasonRecord season(std::int16_t god, std::int16_t sezon, std::int32_t all) {
  SeasonRecord r;
  r.god = god;
  r.sezon = sezon;
  r.nalichnie = all / 2;
  r.bank = all / 3;
  r.kredit = -all;
  r.nedvizimost = all / 5;
  r.all = all;
  r.dohod = god * 10 + sezon;
  r.rashod = sezon;
  r.zdorovie = static_cast<std::int16_t>(sezon - 3);
  r.polozenie = static_cast<std::int16_t>(sezon);
  for (std::size_t i = 0; i < kCompanyCount; ++i) {
    r.stoimost[i] = all + static_cast<std::int32_t>(i);
    r.pr[i] = static_cast<std::int32_t>(i) * sezon;
  }
  r.lines = {seasonLabel(god, sezon), "Доход: " + std::to_string(r.dohod)};
  return r;
}

// The seasons from Весна 1999 on, `count` of them, from the `start`th.
History seasons(int start, int count, std::int32_t base) {
  History h;
  for (int i = start; i < start + count; ++i)
    h.push_back(season(static_cast<std::int16_t>(1999 + i / 4),
                       static_cast<std::int16_t>(1 + i % 4), base + i));
  return h;
}

GameState finished(std::string imia, std::int16_t sloznost, std::int32_t all) {
  GameState s;
  s.imia = std::move(imia);
  s.sloznost = sloznost;
  s.all = all;
  s.god = 2001;
  s.sezon = 3;
  s.nachvozrast = 30;
  s.vozrast = 32;
  return s;
}

// ---------------------------------------------------------------- SHA-256

TEST(Sha256, StandardVectors) {
  struct Case {
    std::string message;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      // The lengths where the padding spills into a second block.
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(toHex(sha256(c.message)), c.digest) << "length " << c.message.size();
}

// ---------------------------------------------------------------- the store

// A Chronicle playing through seasons, saves and loads, as the program
// drives it.
struct Player {
  explicit Player(const TempFolder& folder) : Player(folder.path().string()) {}
  explicit Player(std::string dataFolder) : platform(std::move(dataFolder)), chronicle(platform) {
    state.imia = "Игрок";
    state.sloznost = 2;
    state.nachvozrast = 20;
  }
  // Seasons closed, each written as the program writes it.
  void play(const History& more) {
    for (const SeasonRecord& r : more) {
      chronicle.seasonEnded(r);
      chronicle.commit(state);
    }
  }
  void save(const std::string& bytes) { chronicle.gameSaved(bytes, state); }
  void load(const std::string& bytes) { chronicle.gameLoaded(bytes, state); }
  FolderPlatform platform;
  Chronicle chronicle;
  GameState state;
};

// Writes `played` as one line of a new game, `hash` tied to its end.
void writeLine(HistoryStore& store, const History& played, const Sha256Digest& hash) {
  HistoryStore::Batch batch;
  batch.identity.imia = "Игрок";
  for (const SeasonRecord& r : played) batch.seasons.push_back(&r);
  batch.ties.push_back({hash, played.size()});
  store.write(batch);
}

TEST(HistoryStore, SeasonsComeBackExactlyUnderTheirFile) {
  TempFolder folder;
  History played = seasons(0, 6, 100000);
  // The edges a row must keep: no summary lines, one empty line, extremes.
  played[1].lines.clear();
  played[2].lines = {""};
  played[3].all = INT32_MIN;
  played[3].nalichnie = INT32_MAX;
  played[3].stoimost.fill(INT32_MIN);
  played[4].zdorovie = -5;
  played[4].lines = {"Весна 1999: без происшествий", "", "«Газпром» — 15%"};

  const Sha256Digest hash = sha256("сохранённая игра");
  {
    HistoryStore store(folder.database().string());
    writeLine(store, played, hash);
    HistoryStore::Batch empty;
    empty.ties.push_back({sha256("пустая"), 0});
    store.write(empty);
  }
  HistoryStore store(folder.database().string());
  const std::optional<HistoryStore::Saved> saved = store.findSave(hash);
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->tip.has_value());
  EXPECT_EQ(saved->seasons, played);
  EXPECT_EQ(saved->ids.size(), played.size());
  ASSERT_TRUE(saved->row.has_value());
  EXPECT_EQ(saved->row->imia, "Игрок");

  const std::optional<HistoryStore::Saved> empty = store.findSave(sha256("пустая"));
  ASSERT_TRUE(empty.has_value());
  EXPECT_FALSE(empty->tip.has_value());
  EXPECT_TRUE(empty->seasons.empty());
  EXPECT_FALSE(store.findSave(sha256("чужая")).has_value());
  // Not ended: no row in the hall of fame yet.
  EXPECT_TRUE(store.best(20, 0).empty());
}

// The first version of the game wrote its tables without the game's mark;
// its seasons, saves and finished games stay readable, and new seasons
// follow them.
TEST(HistoryStore, ADatabaseOfTheFirstVersionReadsOnAndGrows) {
  TempFolder folder;
  {
    sql::Database first(folder.database().string(), sql::Open::create);
    first.exec(R"sql(
      CREATE TABLE seasons (id INTEGER PRIMARY KEY, parent INTEGER REFERENCES seasons(id),
        god INTEGER NOT NULL, sezon INTEGER NOT NULL, nalichnie INTEGER NOT NULL,
        bank INTEGER NOT NULL, kredit INTEGER NOT NULL, nedvizimost INTEGER NOT NULL,
        vsego INTEGER NOT NULL, dohod INTEGER NOT NULL, rashod INTEGER NOT NULL,
        zdorovie INTEGER NOT NULL, polozenie INTEGER NOT NULL, stoimost BLOB NOT NULL,
        pr BLOB NOT NULL, lines TEXT NOT NULL);
      CREATE TABLE saves (hash BLOB PRIMARY KEY, tip INTEGER REFERENCES seasons(id));
      CREATE TABLE games (id INTEGER PRIMARY KEY, imia TEXT NOT NULL, sloznost INTEGER NOT NULL,
        nachvozrast INTEGER NOT NULL, vozrast INTEGER NOT NULL, seasons INTEGER NOT NULL,
        vsego INTEGER NOT NULL, maxvsego INTEGER NOT NULL, polozenie INTEGER NOT NULL,
        ending INTEGER NOT NULL, date TEXT NOT NULL);
      CREATE INDEX games_by_worth ON games (vsego DESC, id);
      INSERT INTO seasons VALUES (1, NULL, 1999, 1, 5, 6, 7, 8, 9, 10, 11, -1, 2,
        x'0100000002000000', x'', 'Весна 1999
Доход
');
      INSERT INTO seasons VALUES (2, 1, 1999, 2, 15, 16, 17, 18, 19, 20, 21, 0, 3, x'', x'', '');
      INSERT INTO games VALUES (1, 'Старожил', 2, 20, 25, 20, 300000, 400000, 4, 2, '2025-01-02');
      PRAGMA user_version = 1;
    )sql");
    first.exec(("INSERT INTO saves VALUES (x'" + toHex(sha256("старый")) + "', 2)").c_str());
  }
  HistoryStore store(folder.database().string());
  const std::optional<HistoryStore::Saved> saved = store.findSave(sha256("старый"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->seasons.size(), 2u);
  EXPECT_EQ(saved->seasons[0].nalichnie, 5);
  EXPECT_EQ(saved->seasons[0].stoimost[1], 2);
  EXPECT_EQ(saved->seasons[0].stoimost[2], 0);
  EXPECT_EQ(saved->seasons[0].lines, (std::vector<std::string>{"Весна 1999", "Доход"}));
  EXPECT_EQ(saved->seasons[1].polozenie, 3);
  EXPECT_FALSE(saved->game.has_value());
  const std::vector<GameRecord> best = store.best(20, 0);
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(best[0].imia, "Старожил");
  EXPECT_EQ(best[0].ending, Ending::smert);

  // Played on from the old file: its line grows under a game of its own.
  HistoryStore::Batch batch;
  batch.parent = saved->tip;
  const SeasonRecord next = season(1999, 3, 50);
  batch.seasons.push_back(&next);
  batch.ties.push_back({sha256("дальше"), 1});
  store.write(batch);
  const std::optional<HistoryStore::Saved> grown = store.findSave(sha256("дальше"));
  ASSERT_TRUE(grown.has_value());
  ASSERT_EQ(grown->seasons.size(), 3u);
  EXPECT_EQ(grown->seasons[2], next);
  EXPECT_EQ(store.database().handle() != nullptr, true);
  sql::Statement mark(store.database(), "PRAGMA application_id");
  ASSERT_TRUE(mark.step());
  EXPECT_EQ(mark.int64(0), HistoryStore::kApplicationId);
}

TEST(HistoryStore, RefusesWhatItCannotWrite) {
  TempFolder folder;
  // A folder that cannot be made, whoever runs the test: its path goes
  // through a file.
  std::ofstream(folder.path() / "файл") << "x";
  EXPECT_THROW(HistoryStore((folder.path() / "файл" / "torgov.sqlite").string()), sql::Error);

  std::ofstream(folder.database(), std::ios::binary) << std::string(4096, '\x5a');
  EXPECT_THROW(HistoryStore(folder.database().string()), sql::Error);
}

// Databases that are not the game's, or are a later game's: refused, and
// left byte for byte as they were (no journal either).
TEST(HistoryStore, LeavesForeignAndNewerDatabasesByteIdentical) {
  struct Case {
    const char* what;
    const char* sql;
  };
  const Case cases[] = {
      {"another program's tables", "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT);"},
      {"another program's mark", "PRAGMA application_id = 1234;"},
      {"a version-0 file with the game's table names",
       "CREATE TABLE seasons (id INTEGER); CREATE TABLE games (id INTEGER);"},
      {"another program at version 1", "CREATE TABLE x (y); PRAGMA user_version = 1;"},
      {"a later game", "PRAGMA application_id = 1414678358; PRAGMA user_version = 3;"},
      {"a later game in WAL mode",
       "PRAGMA journal_mode = WAL; PRAGMA application_id = 1414678358; PRAGMA user_version = 9;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    {
      sql::Database other(folder.database().string(), sql::Open::create);
      other.exec(c.sql);
    }
    const std::string before = fileBytes(folder.database());
    EXPECT_THROW(HistoryStore(folder.database().string()), HistoryStore::Refused);
    // Through the game's own memory too: said once, and never tried again.
    Player run(folder);
    run.play(seasons(0, 2, 10));
    run.chronicle.gameEnded(finished("Чужой", 1, 10), Ending::vyhod);
    ASSERT_EQ(run.platform.boxes.size(), 1u);
    EXPECT_EQ(run.platform.boxes[0].text, Chronicle::kRefused);
    EXPECT_EQ(fileBytes(folder.database()), before);
    EXPECT_FALSE(fs::exists(folder.path() / "torgov.sqlite-journal"));
  }
}

TEST(HistoryStore, AnOlderSaveGrowsANewBranchAndLeavesTheOtherWhole) {
  TempFolder folder;
  Player run(folder);
  const History first = seasons(0, 5, 1000);
  const History other = seasons(3, 2, 5000);

  run.chronicle.gameStarted();
  run.play(History(first.begin(), first.begin() + 3));
  run.save("файл на третьем сезоне");
  run.play(History(first.begin() + 3, first.end()));
  run.save("файл на пятом сезоне");
  ASSERT_EQ(run.chronicle.history(), first);

  run.load("файл на третьем сезоне");
  EXPECT_EQ(run.chronicle.history(), History(first.begin(), first.begin() + 3));
  run.play(other);
  run.save("ветка");
  History branch(first.begin(), first.begin() + 3);
  branch.insert(branch.end(), other.begin(), other.end());
  EXPECT_EQ(run.chronicle.history(), branch);

  run.load("файл на пятом сезоне");
  EXPECT_EQ(run.chronicle.history(), first);
  run.load("ветка");
  EXPECT_EQ(run.chronicle.history(), branch);
  run.load("файл, которого игра не писала");
  EXPECT_TRUE(run.chronicle.history().empty());
  // A fresh history from an unknown file starts a line of its own.
  run.play(seasons(10, 1, 7));
  run.save("после чужого файла");
  run.load("файл на пятом сезоне");
  run.load("после чужого файла");
  EXPECT_EQ(run.chronicle.history(), seasons(10, 1, 7));
  EXPECT_TRUE(run.platform.boxes.empty());
}

TEST(HistoryStore, OpensOnlyWhenFirstNeededAndOutlivesTheRun) {
  TempFolder folder;
  GameRecord ended;
  {
    Player run(folder);
    run.chronicle.gameStarted();
    EXPECT_FALSE(fs::exists(folder.database())) << "opened at program start";
    run.play(seasons(0, 4, 300));
    EXPECT_TRUE(fs::exists(folder.database()));
    run.save("год спустя");
    ended = run.chronicle.gameEnded(finished("Первый", 2, 777), Ending::vyhod);
    // The game's own name and starting age, from its first season.
    EXPECT_EQ(ended.imia, "Игрок");
    EXPECT_EQ(ended.nachvozrast, 20);
  }
  Player next(folder);
  EXPECT_EQ(next.chronicle.lastEnded(), 0);
  EXPECT_EQ(next.chronicle.best(10, 0), std::vector<GameRecord>{ended});
  next.load("год спустя");
  EXPECT_EQ(next.chronicle.history(), seasons(0, 4, 300));

  // The same game, reloaded in a later run, ends again and better: its one
  // row takes the better result and keeps the starting age of its first
  // season, whatever the loaded state says.
  GameState better = finished("Первый", 2, 778);
  better.nachvozrast = better.vozrast = 40;
  const GameRecord second = next.chronicle.gameEnded(better, Ending::pobeda);
  EXPECT_EQ(second.id, ended.id);
  std::vector<GameRecord> rows = next.chronicle.best(10, 0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ending, Ending::pobeda);
  EXPECT_EQ(rows[0].all, 778);
  EXPECT_EQ(rows[0].nachvozrast, 20);
  EXPECT_EQ(rows[0].vozrast, 40);

  // A worse ending of the same game leaves the result; its highest worth
  // seen still counts.
  next.load("год спустя");
  GameState worse = finished("Первый", 2, 100);
  worse.dlinagrafika = 1;
  worse.grafik[0] = 5000;
  next.chronicle.gameEnded(worse, Ending::bankrotstvo);
  rows = next.chronicle.best(10, 0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ending, Ending::pobeda);
  EXPECT_EQ(rows[0].all, 778);
  EXPECT_EQ(rows[0].maxAll, 5000);
  EXPECT_EQ(next.chronicle.lastEnded(), ended.id);

  // A new game is a row of its own.
  next.chronicle.gameStarted();
  const GameRecord third = next.chronicle.gameEnded(finished("Второй", 1, 5), Ending::smert);
  EXPECT_GT(third.id, ended.id);
  EXPECT_EQ(next.chronicle.best(10, 0).size(), 2u);
  EXPECT_TRUE(next.platform.boxes.empty());
}

// An autosave the database never heard of (a run killed between them, in
// an older game) finds its game by the newest line whose last season it
// continues from, under the same player's name.
TEST(HistoryStore, AnUnknownAutosaveIsMatchedByItsLastSeason) {
  TempFolder folder;
  const History played = seasons(0, 3, 700);
  {
    Player run(folder);
    run.play(played);
  }
  const SeasonRecord& last = played.back();
  GameState file;
  file.imia = "Игрок";
  file.god = 1999;
  file.sezon = 4;  // the autosave after Осень 1999
  file.nalichnie = last.nalichnie;
  file.bank = last.bank;
  file.kredit = last.kredit;
  file.nedvizimost = last.nedvizimost;
  file.dohod = last.dohod;
  file.rashod = last.rashod;
  file.zdorovie = last.zdorovie;
  file.polozenie = last.polozenie;
  for (const CompanyRow& row : kCompanies) {
    file.company(row.id).stoimost = last.stoimost[index(row.id)];
    file.company(row.id).pr = last.pr[index(row.id)];
  }
  {
    Player run(folder);
    run.chronicle.gameLoaded("автосохранение, которого база не знает", file, true);
    EXPECT_EQ(run.chronicle.history(), played);
    // Tied from now on, as any autosave.
    EXPECT_FALSE(run.chronicle.pending());
  }
  Player again(folder);
  again.chronicle.gameLoaded("автосохранение, которого база не знает", GameState{}, false);
  EXPECT_EQ(again.chronicle.history(), played);
  // Another player's file, or a manual one, starts afresh.
  GameState other = file;
  other.imia = "Другой";
  again.chronicle.gameLoaded("чужое автосохранение", other, true);
  EXPECT_TRUE(again.chronicle.history().empty());
  file.nalichnie += 1;
  again.chronicle.gameLoaded("изменённое автосохранение", file, true);
  EXPECT_TRUE(again.chronicle.history().empty());
}

TEST(HistoryStore, FinishedGameRecordsWhatTheGameShowed) {
  struct Case {
    std::int16_t god, sezon;
    std::int32_t seasons;
  };
  for (const Case& c : {Case{1999, 1, 0}, Case{1999, 4, 3}, Case{2000, 1, 4}, Case{2010, 2, 45},
                        Case{1998, 3, 0}, Case{0, 0, 0}}) {
    GameState s;
    s.god = c.god;
    s.sezon = c.sezon;
    EXPECT_EQ(seasonsPlayed(s), c.seasons) << c.god << "/" << c.sezon;
  }

  // The highest worth comes from wherever it was highest: the end, a
  // season's row, or a year end; a year end past the chart's length does
  // not count.
  struct Peak {
    std::int32_t inHistory, inChart, pastChart, atEnd, expected;
  };
  for (const Peak& p : {Peak{500, 100, 9999, 50, 500}, Peak{100, 600, 9999, 50, 600},
                        Peak{100, 100, 9999, 700, 700}, Peak{-10, -20, 9999, -30, -10}}) {
    TempFolder folder;
    Player run(folder);
    run.chronicle.seasonEnded(season(1999, 1, p.inHistory));
    GameState s = finished("Пиковый", 3, p.atEnd);
    s.dlinagrafika = 2;
    s.grafik[0] = p.inChart;
    s.grafik[1] = p.inChart - 1;
    s.grafik[2] = p.pastChart;
    const GameRecord r = run.chronicle.gameEnded(s, Ending::bankrotstvo);
    EXPECT_EQ(r.maxAll, p.expected);
    EXPECT_EQ(r.all, p.atEnd);
    EXPECT_EQ(r.seasons, 10);
    EXPECT_EQ(r.imia, "Пиковый");
    EXPECT_EQ(r.sloznost, 3);
    EXPECT_EQ(r.nachvozrast, 30);
    EXPECT_EQ(r.vozrast, 32);
    EXPECT_EQ(r.ending, Ending::bankrotstvo);
    EXPECT_TRUE(std::regex_match(r.date, std::regex(R"(\d{4}-\d{2}-\d{2})"))) << r.date;
    EXPECT_NE(r.id, 0);
    EXPECT_EQ(run.chronicle.lastEnded(), r.id);
    EXPECT_EQ(run.chronicle.best(1, 0), std::vector<GameRecord>{r});
  }
}

// The hall of fame orders the same way kept on disk or in memory.
class HallOfFame : public ::testing::TestWithParam<bool> {};

TEST_P(HallOfFame, BestByWorthOfOneDifficultyAtMostCount) {
  TempFolder folder;
  FolderPlatform platform(GetParam() ? folder.path().string() : std::string());
  Chronicle chronicle(platform);

  // 30 games over three difficulties, worth rising and falling so the
  // order is not the order they ended; two more tie at the top.
  std::vector<GameRecord> all;
  for (int i = 0; i < 30; ++i) {
    const std::int32_t worth = (i * 7919) % 101 * 1000 - 20000;
    chronicle.gameStarted();
    all.push_back(chronicle.gameEnded(
        finished("Игрок " + std::to_string(i), static_cast<std::int16_t>(1 + i % 3), worth),
        Ending::vyhod));
  }
  chronicle.gameStarted();
  all.push_back(chronicle.gameEnded(finished("Ровня 1", 2, 90000), Ending::pobeda));
  chronicle.gameStarted();
  all.push_back(chronicle.gameEnded(finished("Ровня 2", 2, 90000), Ending::pobeda));
  EXPECT_EQ(chronicle.stored(), GetParam());

  for (std::int16_t sloznost : {0, 1, 2, 3}) {
    for (std::size_t count : {std::size_t{20}, std::size_t{3}, std::size_t{100}}) {
      std::vector<GameRecord> expected;
      for (const GameRecord& g : all)
        if (sloznost == 0 || g.sloznost == sloznost) expected.push_back(g);
      std::stable_sort(expected.begin(), expected.end(),
                       [](const GameRecord& a, const GameRecord& b) { return a.all > b.all; });
      if (expected.size() > count) expected.resize(count);
      EXPECT_EQ(chronicle.best(count, sloznost), expected)
          << "difficulty " << sloznost << ", count " << count;
    }
  }
  const std::vector<GameRecord> ties = chronicle.best(2, 2);
  ASSERT_EQ(ties.size(), 2u);
  EXPECT_EQ(ties[0].imia, "Ровня 1");
  EXPECT_EQ(ties[1].imia, "Ровня 2");
  EXPECT_EQ(chronicle.best(20, 0).size(), 20u);
  EXPECT_TRUE(platform.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(OnDiskAndInMemory, HallOfFame, ::testing::Bool());

// ---------------------------------------------------------------- failures

// The game's calls after the database failed: all of them keep working in
// memory, and the player heard of it exactly once.
void expectPlaysOnInMemory(Player& run) {
  Chronicle& c = run.chronicle;
  const std::size_t before = c.history().size();
  c.seasonEnded(season(2003, 2, 42));
  c.seasonEnded(season(2003, 3, 43));
  EXPECT_EQ(c.history().size(), before + 2);
  EXPECT_EQ(c.history().back(), season(2003, 3, 43));
  run.save("сохранение без базы");
  const GameRecord first = c.gameEnded(finished("Без базы", 2, 1234), Ending::vyhod);
  c.gameStarted();
  const GameRecord second = c.gameEnded(finished("Ещё раз", 1, 99999), Ending::pobeda);
  EXPECT_NE(first.id, 0);
  EXPECT_NE(second.id, first.id);
  EXPECT_EQ(c.lastEnded(), second.id);
  EXPECT_EQ(c.best(2, 0), (std::vector<GameRecord>{second, first}));
  EXPECT_EQ(c.best(20, 2), std::vector<GameRecord>{first});
  run.load("сохранение без базы");
  EXPECT_TRUE(c.history().empty());
  c.seasonEnded(season(2004, 1, 44));
  EXPECT_EQ(c.history(), History{season(2004, 1, 44)});
  c.gameStarted();
  EXPECT_TRUE(c.history().empty());
  EXPECT_FALSE(c.stored());

  ASSERT_EQ(run.platform.boxes.size(), 1u);
  EXPECT_EQ(run.platform.boxes[0].title, "История");
  EXPECT_EQ(run.platform.boxes[0].text, Chronicle::kOpenFailed);
  EXPECT_EQ(run.platform.boxes[0].icon, Icon::Information);
}

// A way to spoil the data folder before the game runs; what it returns is
// held while the game plays. `file` is the one file that must stay as it was.
struct Spoiled {
  const char* what;
  std::function<std::shared_ptr<void>(const TempFolder&)> spoil;
  std::string dataFolder;  // relative to the temporary folder; "" for the folder itself
};

void playSpoiled(const Spoiled& c) {
  SCOPED_TRACE(c.what);
  TempFolder folder;
  std::shared_ptr<void> held = c.spoil(folder);
  const fs::path data = c.dataFolder.empty() ? folder.path() : folder.path() / c.dataFolder;
  const fs::path file = c.dataFolder.empty() ? folder.database() : data;
  const std::string bytes = fileBytes(file);

  Player run(data.string());
  run.chronicle.gameStarted();
  expectPlaysOnInMemory(run);
  EXPECT_EQ(fileBytes(file), bytes) << "the file was touched";
}

TEST(ChronicleFailure, UnusableDatabaseLeavesTheGameInMemory) {
  const Spoiled cases[] = {
      {"locked by another run",
       [](const TempFolder& f) -> std::shared_ptr<void> {
         { HistoryStore made(f.database().string()); }
         auto other = std::make_shared<sql::Database>(f.database().string(), sql::Open::readWrite);
         other->exec("BEGIN EXCLUSIVE");
         return other;
       },
       ""},
      {"not a database",
       [](const TempFolder& f) -> std::shared_ptr<void> {
         std::string garbage;
         for (int i = 0; i < 5000; ++i) garbage += static_cast<char>(i * 131 % 256);
         std::ofstream(f.database(), std::ios::binary) << garbage;
         return nullptr;
       },
       ""},
      {"data folder is a file",
       [](const TempFolder& f) -> std::shared_ptr<void> {
         std::ofstream(f.path() / "data") << "x";
         return nullptr;
       },
       "data"},
  };
  for (const Spoiled& c : cases) playSpoiled(c);
}

void playWriteProtected() {
  const Spoiled cases[] = {
      {"write-protected folder",
       [](const TempFolder& f) -> std::shared_ptr<void> {
         fs::permissions(f.path(), fs::perms::owner_read | fs::perms::owner_exec);
         return nullptr;
       },
       ""},
      {"write-protected folder around a good database",
       [](const TempFolder& f) -> std::shared_ptr<void> {
         { HistoryStore made(f.database().string()); }
         fs::permissions(f.path(), fs::perms::owner_read | fs::perms::owner_exec);
         return nullptr;
       },
       ""},
      {"write-protected file",
       [](const TempFolder& f) -> std::shared_ptr<void> {
         { HistoryStore made(f.database().string()); }
         fs::permissions(f.database(), fs::perms::owner_read);
         return nullptr;
       },
       ""},
  };
  for (const Spoiled& c : cases) playSpoiled(c);
}

TEST(ChronicleFailure, WriteProtectionLeavesTheGameInMemory) {
  if (::geteuid() != 0) {
    playWriteProtected();
    return;
  }
  // Nothing is write-protected for root: the cases run in a child process
  // that has given root up for the unprivileged "nobody".
  EXPECT_EXIT(
      {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(3);
        playWriteProtected();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(ChronicleFailure, AFailedWriteWaitsForTheNextOneAndLosesNothing) {
  TempFolder folder;
  Player run(folder);
  run.chronicle.gameStarted();
  run.play(seasons(0, 3, 10));
  const GameRecord stored = run.chronicle.gameEnded(finished("До сбоя", 1, 500), Ending::vyhod);
  ASSERT_TRUE(run.chronicle.stored());

  auto other = std::make_unique<sql::Database>(folder.database().string(), sql::Open::readWrite);
  other->exec("BEGIN EXCLUSIVE");
  run.play({season(2000, 1, 20)});
  run.save("во время сбоя");
  EXPECT_TRUE(run.chronicle.pending());
  History all = seasons(0, 3, 10);
  all.push_back(season(2000, 1, 20));
  EXPECT_EQ(run.chronicle.history(), all);
  // The games of this run stay in the hall of fame shown from memory.
  EXPECT_EQ(run.chronicle.best(20, 0), std::vector<GameRecord>{stored});
  ASSERT_EQ(run.platform.boxes.size(), 1u);
  EXPECT_EQ(run.platform.boxes[0].text, Chronicle::kWriteFailed);

  // The next season's write takes what waited along.
  other->exec("ROLLBACK");
  other.reset();
  run.play({season(2000, 2, 21)});
  EXPECT_FALSE(run.chronicle.pending());
  EXPECT_EQ(run.platform.boxes.size(), 1u);
  Player next(folder);
  next.load("во время сбоя");
  EXPECT_EQ(next.chronicle.history(), all);
}

TEST(ChronicleFailure, NoDataFolderIsQuiet) {
  FolderPlatform platform("");
  Chronicle chronicle(platform);
  chronicle.seasonEnded(season(1999, 1, 1));
  chronicle.gameSaved("x", GameState{});
  chronicle.gameEnded(finished("Тихо", 1, 1), Ending::vyhod);
  EXPECT_EQ(chronicle.best(20, 0).size(), 1u);
  EXPECT_FALSE(chronicle.stored());
  EXPECT_TRUE(platform.boxes.empty());
}

}  // namespace
}  // namespace torgov
