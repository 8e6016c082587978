// SPDX-License-Identifier: GPL-3.0-or-later
// A thin hold on an SQLite database: the connection, its prepared
// statements and its transactions each close themselves when they go out of
// scope, and every failure is an `sql::Error` with SQLite's own message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace torgov::sql {

class Error : public std::runtime_error {
 public:
  Error(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  // SQLite's result code (extended codes included).
  int code() const { return code_; }

 private:
  int code_;
};

// How a database file is opened.
enum class Open {
  readOnly,   // an existing file, for reading only
  readWrite,  // an existing file, writable
  create,     // writable, made when missing
};

class Database {
 public:
  // Throws when the file cannot be opened as asked. A busy database is
  // waited for `busyMs` before a statement gives up.
  Database(const std::string& path, Open how, int busyMs = 200);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs one or more statements without results.
  void exec(const char* sql);
  // Whether the connection can only read (a write-protected file opened for
  // writing is silently opened for reading).
  bool readOnly() const;
  std::int64_t lastInsertId() const;
  sqlite3* handle() const { return db_; }

  // Throws an Error for `code` with the connection's message.
  [[noreturn]] void fail(int code) const;

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(Database& db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters are numbered from 1, as in SQL's ?1.
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, std::string_view text);
  Statement& bindBlob(int index, const void* data, std::size_t size);
  Statement& bindNull(int index);

  // True while a row is there to read; false once the statement is done.
  bool step();
  // Steps to the end, for statements without rows.
  void run();
  // Ready to run again; the bindings stay.
  void reset();

  // Columns are numbered from 0.
  bool isNull(int column) const;
  std::int64_t int64(int column) const;
  std::string text(int column) const;
  std::string blob(int column) const;

 private:
  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE at once; COMMIT on commit(); ROLLBACK when left without
// one (an exception on the way), so a write lands whole or not at all.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace torgov::sql
