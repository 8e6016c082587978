// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/sqlite.h"

#include <sqlite3.h>

#include <limits>

namespace torgov::sql {

// Wraps SQLite's C interface in three owning classes that throw `Error` on failure. A `Database`
// opens the file with flags from `Open`, then turns on extended result codes and the busy wait;
// most failures go through `fail`, which reads the connection's message. A `Statement` is prepared
// on construction, bound, stepped and finalized on destruction. A `Transaction` begins at once and
// rolls back on destruction unless `commit` succeeded. Statements and transactions hold a
// reference to their `Database`, so it must outlive them.
Database::Database(const std::string& path, Open how, int busyMs) {
  // NOMUTEX drops SQLite's per-connection locking, so one connection and its statements must be
  // used from one thread at a time.
  int flags = SQLITE_OPEN_NOMUTEX;
  switch (how) {
    case Open::readOnly:
      flags |= SQLITE_OPEN_READONLY;
      break;
    case Open::readWrite:
      flags |= SQLITE_OPEN_READWRITE;
      break;
    case Open::create:
      flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
      break;
  }
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // Even a failed open may leave a handle holding the message.
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw Error(rc, path + ": " + message);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busyMs);
}

Database::~Database() {
  sqlite3_close_v2(db_);
}

void Database::exec(const char* sql) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
}

bool Database::readOnly() const {
  return sqlite3_db_readonly(db_, "main") == 1;
}

std::int64_t Database::lastInsertId() const {
  return sqlite3_last_insert_rowid(db_);
}

void Database::fail(int code) const {
  throw Error(code, sqlite3_errmsg(db_));
}

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
  // The prepare call takes the length as an int; a longer text is refused before the cast could
  // truncate it.
  if (sql.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw Error(SQLITE_TOOBIG, "statement too long");
  const int rc =
      sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) db.fail(rc);
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::int64_t value) {
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) db_.fail(rc);
  return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
  const int rc =
      sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) db_.fail(rc);
  return *this;
}

Statement& Statement::bindBlob(int index, const void* data, std::size_t size) {
  const int rc = sqlite3_bind_blob64(stmt_, index, data, size, SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) db_.fail(rc);
  return *this;
}

Statement& Statement::bindNull(int index) {
  const int rc = sqlite3_bind_null(stmt_, index);
  if (rc != SQLITE_OK) db_.fail(rc);
  return *this;
}

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The statement keeps the failure until reset; reset it so it can be
  // used again once the trouble has passed.
  sqlite3_reset(stmt_);
  // `fail` never returns, so no value follows.
  db_.fail(rc);
}

void Statement::run() {
  while (step()) {
  }
}

void Statement::reset() {
  sqlite3_reset(stmt_);
}

bool Statement::isNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::int64_t Statement::int64(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

std::string Statement::text(int column) const {
  const unsigned char* data = sqlite3_column_text(stmt_, column);
  const int size = sqlite3_column_bytes(stmt_, column);
  // NULL and an empty text both come back as an empty string; only `isNull` tells them apart.
  if (data == nullptr || size <= 0) return {};
  return std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
}

std::string Statement::blob(int column) const {
  const void* data = sqlite3_column_blob(stmt_, column);
  const int size = sqlite3_column_bytes(stmt_, column);
  if (data == nullptr || size <= 0) return {};
  return std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

Transaction::Transaction(Database& db) : db_(db) {
  db_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  // Called directly with its result ignored, because `exec` would throw from a destructor.
  if (open_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  // Cleared only after COMMIT succeeds: if it throws, the destructor still rolls back.
  db_.exec("COMMIT");
  open_ = false;
}

}  // namespace torgov::sql
