// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/history_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <set>
#include <system_error>
#include <type_traits>
#include <utility>

namespace torgov {

namespace {

template <typename T>
T narrow(std::int64_t v) {
  // A value outside the field (a database edited by hand) is pinned to its
  // edge rather than wrapped.
  if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

// A fixed row of integers (the companies' figures, amounts by category) as
// little-endian values of the element's width, one after another.
template <typename Array>
std::string pack(const Array& values) {
  using U = std::make_unsigned_t<typename Array::value_type>;
  std::string bytes;
  bytes.reserve(values.size() * sizeof(U));
  for (const auto v : values) {
    const auto u = static_cast<U>(v);
    for (std::size_t b = 0; b < sizeof(U); ++b)
      bytes += static_cast<char>(static_cast<std::uint64_t>(u) >> (8 * b) & 0xff);
  }
  return bytes;
}

// Missing values (a row from before the family grew) read as 0.
template <typename Array>
Array unpack(const std::string& bytes) {
  using T = typename Array::value_type;
  using U = std::make_unsigned_t<T>;
  Array values{};
  const std::size_t count = std::min(values.size(), bytes.size() / sizeof(U));
  for (std::size_t i = 0; i < count; ++i) {
    std::uint64_t u = 0;
    for (std::size_t b = 0; b < sizeof(U); ++b)
      u |= std::uint64_t{static_cast<unsigned char>(bytes[sizeof(U) * i + b])} << (8 * b);
    values[i] = static_cast<T>(static_cast<U>(u));
  }
  return values;
}

// Plain texts without a line break, so each one ends with one: no lines is
// "", a single empty line is "\n".
std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    if (end == std::string::npos) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

// One column of the seasons' table: its name and type (with the default an
// older row reads as), how a season's field goes in and comes out, and
// whether a saved game keeps the same figure (a season can then be matched
// against a file).
struct SeasonColumn {
  const char* name;
  const char* type;
  void (*bind)(sql::Statement& st, int index, const SeasonRecord& r);
  void (*read)(const sql::Statement& st, int column, SeasonRecord& r);
  bool inSavedGame;
};

// Whether a saved game carries the same figure as the column.
constexpr bool kInSavedGame = true;

template <auto Field>
constexpr SeasonColumn number(const char* name, bool inSavedGame = false) {
  return {name, "INTEGER NOT NULL DEFAULT 0",
          [](sql::Statement& st, int i, const SeasonRecord& r) {
            st.bind(i, static_cast<std::int64_t>(r.*Field));
          },
          [](const sql::Statement& st, int c, SeasonRecord& r) {
            r.*Field = narrow<std::remove_cvref_t<decltype(r.*Field)>>(st.int64(c));
          },
          inSavedGame};
}

template <auto Field>
constexpr SeasonColumn packed(const char* name, bool inSavedGame = false) {
  return {name, "BLOB NOT NULL DEFAULT x''",
          [](sql::Statement& st, int i, const SeasonRecord& r) {
            const std::string bytes = pack(r.*Field);
            st.bindBlob(i, bytes.data(), bytes.size());
          },
          [](const sql::Statement& st, int c, SeasonRecord& r) {
            r.*Field = unpack<std::remove_cvref_t<decltype(r.*Field)>>(st.blob(c));
          },
          inSavedGame};
}

// A fixed row of integers a season may lack (a season recorded before the
// field existed): absent is NULL, not zeros.
template <auto Field>
constexpr SeasonColumn optionalPacked(const char* name) {
  return {name, "BLOB",
          [](sql::Statement& st, int i, const SeasonRecord& r) {
            if (!(r.*Field)) {
              st.bindNull(i);
              return;
            }
            const std::string bytes = pack(*(r.*Field));
            st.bindBlob(i, bytes.data(), bytes.size());
          },
          [](const sql::Statement& st, int c, SeasonRecord& r) {
            using Array = typename std::remove_cvref_t<decltype(r.*Field)>::value_type;
            if (st.isNull(c))
              r.*Field = std::nullopt;
            else
              r.*Field = unpack<Array>(st.blob(c));
          },
          false};
}

template <auto Field>
constexpr SeasonColumn textLines(const char* name) {
  return {
      name, "TEXT NOT NULL DEFAULT ''",
      [](sql::Statement& st, int i, const SeasonRecord& r) { st.bind(i, joinLines(r.*Field)); },
      [](const sql::Statement& st, int c, SeasonRecord& r) { r.*Field = splitLines(st.text(c)); },
      false};
}

// Every field of a season the database keeps, one row each: the table, the
// writing and the reading all follow it, and a database of an older game
// gains a new column (its rows reading as the default) when first opened.
// A new field is one more row: number<> for an integer, packed<> for a fixed
// array of integers (the companies), optionalPacked<> for one a season may
// lack (the books by account), textLines<> for a
// list of texts; kInSavedGame only for a figure the saved file holds too.
constexpr SeasonColumn kSeasonColumns[] = {
    number<&SeasonRecord::god>("god", kInSavedGame),
    number<&SeasonRecord::sezon>("sezon", kInSavedGame),
    number<&SeasonRecord::nalichnie>("nalichnie", kInSavedGame),
    number<&SeasonRecord::bank>("bank", kInSavedGame),
    number<&SeasonRecord::kredit>("kredit", kInSavedGame),
    number<&SeasonRecord::nedvizimost>("nedvizimost", kInSavedGame),
    // The worth is summed up again on load; a file does not carry it as is.
    number<&SeasonRecord::all>("vsego"),
    number<&SeasonRecord::dohod>("dohod", kInSavedGame),
    number<&SeasonRecord::rashod>("rashod", kInSavedGame),
    number<&SeasonRecord::zdorovie>("zdorovie", kInSavedGame),
    number<&SeasonRecord::polozenie>("polozenie", kInSavedGame),
    packed<&SeasonRecord::stoimost>("stoimost", kInSavedGame),
    packed<&SeasonRecord::pr>("pr", kInSavedGame),
    textLines<&SeasonRecord::lines>("lines"),
    // The season's money by account; seasons from before the books have none.
    optionalPacked<&SeasonRecord::scet>("scet"),
};

// "god, sezon, …" with `prefix` before each name.
std::string columnList(const char* prefix) {
  std::string list;
  for (const SeasonColumn& c : kSeasonColumns) {
    if (!list.empty()) list += ", ";
    list += prefix;
    list += c.name;
  }
  return list;
}

// The tables as the first version of the game made them; every later change
// is a step of its own, so a new database and an old one end up alike.
constexpr const char* kFirstLayout = R"sql(
CREATE TABLE seasons (
  id INTEGER PRIMARY KEY,
  parent INTEGER REFERENCES seasons(id)
);
CREATE TABLE saves (
  hash BLOB PRIMARY KEY,
  tip INTEGER REFERENCES seasons(id)
);
CREATE TABLE games (
  id INTEGER PRIMARY KEY,
  imia TEXT NOT NULL,
  sloznost INTEGER NOT NULL,
  nachvozrast INTEGER NOT NULL,
  vozrast INTEGER NOT NULL,
  seasons INTEGER NOT NULL,
  vsego INTEGER NOT NULL,
  maxvsego INTEGER NOT NULL,
  polozenie INTEGER NOT NULL,
  ending INTEGER NOT NULL,
  date TEXT NOT NULL
);
CREATE INDEX games_by_worth ON games (vsego DESC, id);
)sql";

// The second: every game a row from its first season on (`ended` once it
// is in the hall of fame), seasons and saves naming their game, and the
// autosave in place with the ending that retired it.
constexpr const char* kGameIdentity = R"sql(
ALTER TABLE games ADD COLUMN ended INTEGER NOT NULL DEFAULT 1;
ALTER TABLE seasons ADD COLUMN game INTEGER REFERENCES games(id);
ALTER TABLE saves ADD COLUMN game INTEGER REFERENCES games(id);
CREATE TABLE autosave (
  slot INTEGER PRIMARY KEY CHECK (slot = 1),
  hash BLOB NOT NULL,
  game INTEGER REFERENCES games(id),
  ending INTEGER
);
)sql";

Ending endingFrom(std::int64_t v) {
  switch (v) {
    case 0:
      return Ending::pobeda;
    case 1:
      return Ending::bankrotstvo;
    case 2:
      return Ending::smert;
    default:
      return Ending::vyhod;
  }
}

std::string prepareFolder(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw sql::Error(SQLITE_CANTOPEN, folder.string() + ": " + ec.message());
  }
  return path;
}

std::int64_t pragma(sql::Database& db, const char* name) {
  sql::Statement st(db, std::string("PRAGMA ") + name);
  return st.step() ? st.int64(0) : 0;
}

std::int64_t count(sql::Database& db, const char* query) {
  sql::Statement st(db, query);
  return st.step() ? st.int64(0) : 0;
}

constexpr const char* kGameColumns =
    "id, imia, sloznost, nachvozrast, vozrast, seasons, vsego, maxvsego, polozenie, ending, date";

GameRecord gameFrom(const sql::Statement& q) {
  GameRecord g;
  g.id = q.int64(0);
  g.imia = q.text(1);
  g.sloznost = narrow<std::int16_t>(q.int64(2));
  g.nachvozrast = narrow<std::int16_t>(q.int64(3));
  g.vozrast = narrow<std::int16_t>(q.int64(4));
  g.seasons = narrow<std::int32_t>(q.int64(5));
  g.all = narrow<std::int32_t>(q.int64(6));
  g.maxAll = narrow<std::int32_t>(q.int64(7));
  g.polozenie = narrow<std::int16_t>(q.int64(8));
  g.ending = endingFrom(q.int64(9));
  g.date = q.text(10);
  return g;
}

}  // namespace

GameRecord betterResult(const GameRecord& kept, const GameRecord& ended) {
  GameRecord r = ended.all > kept.all ? ended : kept;
  r.id = kept.id;
  r.imia = kept.imia;
  r.sloznost = kept.sloznost;
  r.nachvozrast = kept.nachvozrast;
  r.maxAll = std::max(kept.maxAll, ended.maxAll);
  return r;
}

HistoryStore::HistoryStore(const std::string& path) : db_(prepareFolder(path), sql::Open::create) {
  if (db_.readOnly()) throw sql::Error(SQLITE_READONLY, path + ": write-protected");
  // Whose file it is, before anything is written to it: not even the
  // journal's mode may change in a file that is not the game's.
  checkOwner(path);
  // A season's row is written at every turn: with a write-ahead log a
  // commit costs no wait for the disk, and a power cut can only lose the
  // last few rows, never spoil the file.
  db_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  createSchema();
}

void HistoryStore::checkOwner(const std::string& path) {
  // Reading these reads the file's header: a file that is no database, or
  // one locked past the wait, fails here.
  const std::int64_t owner = pragma(db_, "application_id");
  const std::int64_t version = pragma(db_, "user_version");
  if (owner == kApplicationId) {
    if (version > kSchemaVersion)
      throw Refused(SQLITE_MISMATCH,
                    path + ": made by a later game, layout " + std::to_string(version));
    return;
  }
  if (owner == 0 && version == 0 && count(db_, "SELECT count(*) FROM sqlite_master") == 0) return;
  // The first version of the game left no mark: its three tables tell it.
  if (owner == 0 && version == 1 &&
      count(db_,
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
            "('seasons', 'saves', 'games')") == 3)
    return;
  throw Refused(SQLITE_MISMATCH, path + ": not the game's database");
}

void HistoryStore::createSchema() {
  sql::Transaction tx(db_);
  // Another run may have made or changed the tables while this one waited.
  const std::int64_t version = pragma(db_, "user_version");
  if (version > kSchemaVersion) throw Refused(SQLITE_MISMATCH, "made by a later game");
  if (version == 0) db_.exec(kFirstLayout);
  if (version < 2) db_.exec(kGameIdentity);
  addMissingColumns();
  if (version < kSchemaVersion) {
    db_.exec(("PRAGMA application_id = " + std::to_string(kApplicationId) +
              "; PRAGMA user_version = " + std::to_string(kSchemaVersion))
                 .c_str());
  }
  tx.commit();
}

void HistoryStore::addMissingColumns() {
  std::set<std::string> present;
  {
    sql::Statement info(db_, "PRAGMA table_info(seasons)");
    while (info.step()) present.insert(info.text(1));
  }
  for (const SeasonColumn& c : kSeasonColumns) {
    if (present.contains(c.name)) continue;
    db_.exec((std::string("ALTER TABLE seasons ADD COLUMN ") + c.name + " " + c.type).c_str());
  }
}

std::int64_t HistoryStore::gameRow(const Batch& batch) {
  if (batch.game) return *batch.game;
  // Not in the hall of fame until it ends: the result's columns wait.
  sql::Statement insert(db_,
                        "INSERT INTO games (imia, sloznost, nachvozrast, vozrast, seasons, vsego, "
                        "maxvsego, polozenie, ending, date, ended) "
                        "VALUES (?1, ?2, ?3, ?3, 0, 0, 0, 0, 3, '', 0)");
  insert.bind(1, batch.identity.imia)
      .bind(2, std::int64_t{batch.identity.sloznost})
      .bind(3, std::int64_t{batch.identity.nachvozrast});
  insert.run();
  return db_.lastInsertId();
}

HistoryStore::Written HistoryStore::write(const Batch& batch) {
  sql::Transaction tx(db_);
  Written done;
  done.game = gameRow(batch);

  std::optional<std::int64_t> parent = batch.parent;
  if (!batch.seasons.empty()) {
    // Built once from the column table.
    static const std::string sql = [] {
      std::string text =
          "INSERT INTO seasons (parent, game, " + columnList("") + ") VALUES (?1, ?2";
      for (std::size_t i = 0; i < std::size(kSeasonColumns); ++i)
        text += ", ?" + std::to_string(i + 3);
      return text + ")";
    }();
    sql::Statement insert(db_, sql);
    for (const SeasonRecord* r : batch.seasons) {
      if (parent)
        insert.bind(1, *parent);
      else
        insert.bindNull(1);
      insert.bind(2, done.game);
      int index = 3;
      for (const SeasonColumn& c : kSeasonColumns) c.bind(insert, index++, *r);
      insert.run();
      insert.reset();
      parent = db_.lastInsertId();
      done.seasons.push_back(*parent);
    }
  }

  if (!batch.ties.empty()) {
    sql::Statement tie(db_, "INSERT OR REPLACE INTO saves (hash, tip, game) VALUES (?1, ?2, ?3)");
    for (const Batch::Tie& t : batch.ties) {
      const std::optional<std::int64_t> tip =
          t.seasons == 0 ? batch.parent : std::optional{done.seasons.at(t.seasons - 1)};
      tie.bindBlob(1, t.hash.data(), t.hash.size());
      if (tip)
        tie.bind(2, *tip);
      else
        tie.bindNull(2);
      tie.bind(3, done.game);
      tie.run();
      tie.reset();
    }
  }

  const auto putAutosave = [&](const Sha256Digest& hash, std::optional<Ending> ending) {
    sql::Statement put(
        db_, "INSERT OR REPLACE INTO autosave (slot, hash, game, ending) VALUES (1, ?1, ?2, ?3)");
    put.bindBlob(1, hash.data(), hash.size()).bind(2, done.game);
    if (ending)
      put.bind(3, static_cast<std::int64_t>(*ending));
    else
      put.bindNull(3);
    put.run();
  };
  if (batch.autosave) putAutosave(*batch.autosave, std::nullopt);

  if (batch.ending) {
    GameRecord row = *batch.ending;
    row.id = done.game;
    sql::Statement find(db_,
                        std::string("SELECT ") + kGameColumns + ", ended FROM games WHERE id = ?1");
    find.bind(1, done.game);
    if (find.step()) {
      GameRecord kept = gameFrom(find);
      if (find.int64(11) != 0) {
        row = betterResult(kept, row);
      } else {
        row.imia = kept.imia;
        row.sloznost = kept.sloznost;
        row.nachvozrast = kept.nachvozrast;
      }
    }
    find.reset();
    sql::Statement update(db_,
                          "UPDATE games SET imia = ?2, sloznost = ?3, nachvozrast = ?4, "
                          "vozrast = ?5, seasons = ?6, vsego = ?7, maxvsego = ?8, polozenie = ?9, "
                          "ending = ?10, date = ?11, ended = 1 WHERE id = ?1");
    update.bind(1, done.game)
        .bind(2, row.imia)
        .bind(3, std::int64_t{row.sloznost})
        .bind(4, std::int64_t{row.nachvozrast})
        .bind(5, std::int64_t{row.vozrast})
        .bind(6, std::int64_t{row.seasons})
        .bind(7, std::int64_t{row.all})
        .bind(8, std::int64_t{row.maxAll})
        .bind(9, std::int64_t{row.polozenie})
        .bind(10, static_cast<std::int64_t>(row.ending))
        .bind(11, row.date);
    update.run();
    if (batch.retire) putAutosave(*batch.retire, batch.ending->ending);
    done.row = row;
  }
  tx.commit();
  return done;
}

std::optional<GameRecord> HistoryStore::readGame(std::int64_t id) {
  sql::Statement find(db_, std::string("SELECT ") + kGameColumns + " FROM games WHERE id = ?1");
  find.bind(1, id);
  if (!find.step()) return std::nullopt;
  return gameFrom(find);
}

HistoryStore::Saved HistoryStore::chainFrom(std::int64_t tip) {
  Saved saved;
  saved.tip = tip;
  // The line from the tip back to its first season, read oldest first.
  sql::Statement chain(db_,
                       "WITH RECURSIVE line(id, depth) AS ("
                       " SELECT ?1, 0"
                       " UNION ALL"
                       " SELECT s.parent, line.depth + 1 FROM seasons s JOIN line ON s.id = line.id"
                       " WHERE s.parent IS NOT NULL) "
                       "SELECT s.id, s.game, " +
                           columnList("s.") +
                           " FROM line JOIN seasons s ON s.id = line.id ORDER BY line.depth DESC");
  chain.bind(1, tip);
  while (chain.step()) {
    SeasonRecord r;
    int column = 2;
    for (const SeasonColumn& c : kSeasonColumns) c.read(chain, column++, r);
    saved.ids.push_back(chain.int64(0));
    if (!chain.isNull(1)) saved.game = chain.int64(1);
    saved.seasons.push_back(std::move(r));
  }
  return saved;
}

std::optional<HistoryStore::Saved> HistoryStore::findSave(const Sha256Digest& hash) {
  sql::Statement find(db_, "SELECT tip, game FROM saves WHERE hash = ?1");
  find.bindBlob(1, hash.data(), hash.size());
  if (!find.step()) return std::nullopt;
  Saved saved;
  if (!find.isNull(0)) saved = chainFrom(find.int64(0));
  if (!find.isNull(1)) saved.game = find.int64(1);
  if (saved.game) saved.row = readGame(*saved.game);
  return saved;
}

std::optional<HistoryStore::Saved> HistoryStore::findSeason(const SeasonRecord& closed,
                                                            const std::string& imia) {
  std::string sql = "SELECT s.id FROM seasons s JOIN games g ON g.id = s.game WHERE g.imia = ?1";
  int index = 2;
  for (const SeasonColumn& c : kSeasonColumns)
    if (c.inSavedGame) sql += std::string(" AND s.") + c.name + " = ?" + std::to_string(index++);
  sql += " ORDER BY s.id DESC LIMIT 1";
  sql::Statement find(db_, sql);
  find.bind(1, imia);
  index = 2;
  for (const SeasonColumn& c : kSeasonColumns)
    if (c.inSavedGame) c.bind(find, index++, closed);
  if (!find.step()) return std::nullopt;
  Saved saved = chainFrom(find.int64(0));
  if (saved.game) saved.row = readGame(*saved.game);
  return saved;
}

std::optional<HistoryStore::AutosaveState> HistoryStore::autosave() {
  sql::Statement find(db_, "SELECT hash, ending FROM autosave WHERE slot = 1");
  if (!find.step()) return std::nullopt;
  AutosaveState state;
  const std::string hash = find.blob(0);
  std::copy_n(hash.begin(), std::min(hash.size(), state.hash.size()), state.hash.begin());
  if (!find.isNull(1)) state.ending = endingFrom(find.int64(1));
  return state;
}

std::vector<GameRecord> HistoryStore::best(std::size_t count, std::int16_t sloznost) {
  sql::Statement query(db_, std::string("SELECT ") + kGameColumns +
                                " FROM games WHERE ended = 1 AND (?1 = 0 OR sloznost = ?1) "
                                "ORDER BY vsego DESC, id LIMIT ?2");
  const auto limit = static_cast<std::int64_t>(std::min<std::size_t>(
      count, static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max())));
  query.bind(1, std::int64_t{sloznost}).bind(2, limit);
  std::vector<GameRecord> rows;
  while (query.step()) rows.push_back(gameFrom(query));
  return rows;
}

}  // namespace torgov
