#include "persistence/history_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace torgov {

namespace {

// The layout of the tables; a database from a later game is not touched.
// Layout 2 added each season's books (scet); a layout 1 file gains the
// column, and its older seasons stay without books.
constexpr std::int64_t kSchemaVersion = 2;
constexpr const char* kAddBooks = "ALTER TABLE seasons ADD COLUMN scet BLOB";

constexpr const char* kSchema = R"sql(
CREATE TABLE seasons (
  id INTEGER PRIMARY KEY,
  parent INTEGER REFERENCES seasons(id),
  god INTEGER NOT NULL,
  sezon INTEGER NOT NULL,
  nalichnie INTEGER NOT NULL,
  bank INTEGER NOT NULL,
  kredit INTEGER NOT NULL,
  nedvizimost INTEGER NOT NULL,
  vsego INTEGER NOT NULL,
  dohod INTEGER NOT NULL,
  rashod INTEGER NOT NULL,
  zdorovie INTEGER NOT NULL,
  polozenie INTEGER NOT NULL,
  stoimost BLOB NOT NULL,
  pr BLOB NOT NULL,
  lines TEXT NOT NULL,
  scet BLOB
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

// The companies' figures as little-endian 32-bit values, one after another.
std::string packCompanies(const std::array<std::int32_t, kCompanyCount>& values) {
  std::string bytes;
  bytes.reserve(values.size() * 4);
  for (std::int32_t v : values) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((u >> shift) & 0xff);
  }
  return bytes;
}

std::array<std::int32_t, kCompanyCount> unpackCompanies(const std::string& bytes) {
  std::array<std::int32_t, kCompanyCount> values{};
  const std::size_t count = std::min(values.size(), bytes.size() / 4);
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t u = 0;
    for (std::size_t b = 0; b < 4; ++b)
      u |= std::uint32_t{static_cast<unsigned char>(bytes[4 * i + b])} << (8 * b);
    values[i] = static_cast<std::int32_t>(u);
  }
  return values;
}

// A season's books as little-endian 64-bit amounts in the accounts' order.
// Accounts added later read as nothing booked in older rows.
std::string packBooks(const Amounts& amounts) {
  std::string bytes;
  bytes.reserve(amounts.size() * 8);
  for (std::int64_t v : amounts) {
    const auto u = static_cast<std::uint64_t>(v);
    for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>((u >> shift) & 0xff);
  }
  return bytes;
}

Amounts unpackBooks(const std::string& bytes) {
  Amounts amounts{};
  const std::size_t count = std::min(amounts.size(), bytes.size() / 8);
  for (std::size_t i = 0; i < count; ++i) {
    std::uint64_t u = 0;
    for (std::size_t b = 0; b < 8; ++b)
      u |= std::uint64_t{static_cast<unsigned char>(bytes[8 * i + b])} << (8 * b);
    amounts[i] = static_cast<std::int64_t>(u);
  }
  return amounts;
}

// A summary line is plain text without a line break, so each one ends with
// one: no lines is "", a single empty line is "\n".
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

template <typename T>
T narrow(std::int64_t v) {
  // A value outside the field (a database edited by hand) is pinned to its
  // edge rather than wrapped.
  if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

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

}  // namespace

HistoryStore::HistoryStore(const std::string& path) : db_(prepareFolder(path), sql::Open::create) {
  if (db_.readOnly()) throw sql::Error(SQLITE_READONLY, path + ": write-protected");
  // A season's row is written at every turn: with a write-ahead log a
  // commit costs no wait for the disk, and a power cut can only lose the
  // last few rows, never spoil the file.
  db_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // Reading the version reads the file's header: a file that is no
  // database, or one locked past the wait, fails here.
  sql::Statement version(db_, "PRAGMA user_version");
  const std::int64_t found = version.step() ? version.int64(0) : 0;
  version.reset();
  if (found == 0) {
    createSchema();
  } else if (found == 1) {
    addBooks();
  } else if (found != kSchemaVersion) {
    throw sql::Error(SQLITE_MISMATCH, path + ": unknown layout " + std::to_string(found));
  }
}

void HistoryStore::addBooks() {
  sql::Transaction tx(db_);
  // Another run may have added the column while this one waited.
  sql::Statement version(db_, "PRAGMA user_version");
  const std::int64_t found = version.step() ? version.int64(0) : 0;
  version.reset();
  if (found == 1) {
    db_.exec(kAddBooks);
    db_.exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
  }
  tx.commit();
  if (found != 1 && found != kSchemaVersion)
    throw sql::Error(SQLITE_MISMATCH, "unknown layout " + std::to_string(found));
}

void HistoryStore::createSchema() {
  sql::Transaction tx(db_);
  // Another run may have made the tables while this one waited.
  sql::Statement version(db_, "PRAGMA user_version");
  const std::int64_t found = version.step() ? version.int64(0) : 0;
  version.reset();
  if (found != 0) {
    tx.commit();
    if (found != kSchemaVersion)
      throw sql::Error(SQLITE_MISMATCH, "unknown layout " + std::to_string(found));
    return;
  }
  db_.exec(kSchema);
  db_.exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
  tx.commit();
}

std::int64_t HistoryStore::addSeason(std::optional<std::int64_t> parent, const SeasonRecord& r) {
  sql::Transaction tx(db_);
  sql::Statement insert(db_,
                        "INSERT INTO seasons (parent, god, sezon, nalichnie, bank, kredit, "
                        "nedvizimost, vsego, dohod, rashod, zdorovie, polozenie, stoimost, pr, "
                        "lines, scet) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                        "?13, ?14, ?15, ?16)");
  if (parent)
    insert.bind(1, *parent);
  else
    insert.bindNull(1);
  insert.bind(2, std::int64_t{r.god})
      .bind(3, std::int64_t{r.sezon})
      .bind(4, std::int64_t{r.nalichnie})
      .bind(5, std::int64_t{r.bank})
      .bind(6, std::int64_t{r.kredit})
      .bind(7, std::int64_t{r.nedvizimost})
      .bind(8, std::int64_t{r.all})
      .bind(9, std::int64_t{r.dohod})
      .bind(10, std::int64_t{r.rashod})
      .bind(11, std::int64_t{r.zdorovie})
      .bind(12, std::int64_t{r.polozenie});
  const std::string stoimost = packCompanies(r.stoimost);
  const std::string pr = packCompanies(r.pr);
  insert.bindBlob(13, stoimost.data(), stoimost.size())
      .bindBlob(14, pr.data(), pr.size())
      .bind(15, joinLines(r.lines));
  const std::string books = r.scet ? packBooks(*r.scet) : std::string();
  if (r.scet)
    insert.bindBlob(16, books.data(), books.size());
  else
    insert.bindNull(16);
  insert.run();
  const std::int64_t id = db_.lastInsertId();
  tx.commit();
  return id;
}

void HistoryStore::mapSave(const Sha256Digest& hash, std::optional<std::int64_t> tip) {
  sql::Transaction tx(db_);
  sql::Statement put(db_, "INSERT OR REPLACE INTO saves (hash, tip) VALUES (?1, ?2)");
  put.bindBlob(1, hash.data(), hash.size());
  if (tip)
    put.bind(2, *tip);
  else
    put.bindNull(2);
  put.run();
  tx.commit();
}

std::optional<HistoryStore::Saved> HistoryStore::findSave(const Sha256Digest& hash) {
  sql::Statement find(db_, "SELECT tip FROM saves WHERE hash = ?1");
  find.bindBlob(1, hash.data(), hash.size());
  if (!find.step()) return std::nullopt;
  Saved saved;
  if (find.isNull(0)) return saved;
  saved.tip = find.int64(0);

  // The line from the tip back to its first season, read oldest first.
  sql::Statement chain(
      db_,
      "WITH RECURSIVE line(id, depth) AS ("
      " SELECT ?1, 0"
      " UNION ALL"
      " SELECT s.parent, line.depth + 1 FROM seasons s JOIN line ON s.id = line.id"
      " WHERE s.parent IS NOT NULL) "
      "SELECT s.god, s.sezon, s.nalichnie, s.bank, s.kredit, s.nedvizimost, "
      "s.vsego, s.dohod, s.rashod, s.zdorovie, s.polozenie, s.stoimost, s.pr, "
      "s.lines, s.scet FROM line JOIN seasons s ON s.id = line.id ORDER BY line.depth DESC");
  chain.bind(1, *saved.tip);
  while (chain.step()) {
    SeasonRecord r;
    r.god = narrow<std::int16_t>(chain.int64(0));
    r.sezon = narrow<std::int16_t>(chain.int64(1));
    r.nalichnie = narrow<std::int32_t>(chain.int64(2));
    r.bank = narrow<std::int32_t>(chain.int64(3));
    r.kredit = narrow<std::int32_t>(chain.int64(4));
    r.nedvizimost = narrow<std::int32_t>(chain.int64(5));
    r.all = narrow<std::int32_t>(chain.int64(6));
    r.dohod = narrow<std::int32_t>(chain.int64(7));
    r.rashod = narrow<std::int32_t>(chain.int64(8));
    r.zdorovie = narrow<std::int16_t>(chain.int64(9));
    r.polozenie = narrow<std::int16_t>(chain.int64(10));
    r.stoimost = unpackCompanies(chain.blob(11));
    r.pr = unpackCompanies(chain.blob(12));
    r.lines = splitLines(chain.text(13));
    if (!chain.isNull(14)) r.scet = unpackBooks(chain.blob(14));
    saved.seasons.push_back(std::move(r));
  }
  return saved;
}

std::int64_t HistoryStore::addGame(const GameRecord& g) {
  sql::Transaction tx(db_);
  sql::Statement insert(db_,
                        "INSERT INTO games (imia, sloznost, nachvozrast, vozrast, seasons, vsego, "
                        "maxvsego, polozenie, ending, date) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, "
                        "?8, ?9, ?10)");
  insert.bind(1, g.imia)
      .bind(2, std::int64_t{g.sloznost})
      .bind(3, std::int64_t{g.nachvozrast})
      .bind(4, std::int64_t{g.vozrast})
      .bind(5, std::int64_t{g.seasons})
      .bind(6, std::int64_t{g.all})
      .bind(7, std::int64_t{g.maxAll})
      .bind(8, std::int64_t{g.polozenie})
      .bind(9, static_cast<std::int64_t>(g.ending))
      .bind(10, g.date);
  insert.run();
  const std::int64_t id = db_.lastInsertId();
  tx.commit();
  return id;
}

std::vector<GameRecord> HistoryStore::best(std::size_t count, std::int16_t sloznost) {
  sql::Statement query(db_,
                       "SELECT id, imia, sloznost, nachvozrast, vozrast, seasons, vsego, maxvsego, "
                       "polozenie, ending, date FROM games WHERE ?1 = 0 OR sloznost = ?1 "
                       "ORDER BY vsego DESC, id LIMIT ?2");
  const auto limit = static_cast<std::int64_t>(std::min<std::size_t>(
      count, static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max())));
  query.bind(1, std::int64_t{sloznost}).bind(2, limit);
  std::vector<GameRecord> rows;
  while (query.step()) {
    GameRecord g;
    g.id = query.int64(0);
    g.imia = query.text(1);
    g.sloznost = narrow<std::int16_t>(query.int64(2));
    g.nachvozrast = narrow<std::int16_t>(query.int64(3));
    g.vozrast = narrow<std::int16_t>(query.int64(4));
    g.seasons = narrow<std::int32_t>(query.int64(5));
    g.all = narrow<std::int32_t>(query.int64(6));
    g.maxAll = narrow<std::int32_t>(query.int64(7));
    g.polozenie = narrow<std::int16_t>(query.int64(8));
    g.ending = endingFrom(query.int64(9));
    g.date = query.text(10);
    rows.push_back(std::move(g));
  }
  return rows;
}

}  // namespace torgov
