// SPDX-License-Identifier: GPL-3.0-or-later
// The game's memory under a kill and under failing writes, at every write
// call of a season: the calls that change files (write, pwrite, fsync,
// fdatasync, ftruncate, rename, unlink) are counted by this program's own
// versions of them, which stand in front of the C library's. A kill comes
// before or after the chosen call; a failure makes the chosen call of the
// database's files fail as a full disk would.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "persistence/history_store.h"
#include "persistence/sqlite.h"
#include "support/test_platform.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::fault {

enum class Mode { off, count, killBefore, killAfter, fail };

Mode mode = Mode::off;
bool databaseOnly = false;  // only calls on the history's files count
long target = -1;
long calls = 0;

bool isDatabase(const char* path) {
  return path != nullptr && std::strstr(path, "torgov.sqlite") != nullptr;
}

bool isDatabase(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[PATH_MAX] = {};
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  return n > 0 && isDatabase(path);
}

// Before a call: true when it is the chosen one (and, to fail, fails it).
template <typename Where>
bool chosen(Where where) {
  if (mode == Mode::off) return false;
  if (databaseOnly && !isDatabase(where)) return false;
  if (calls++ != target) return false;
  if (mode == Mode::killBefore) ::raise(SIGKILL);
  return true;
}

void after(bool wasChosen) {
  if (wasChosen && mode == Mode::killAfter) ::raise(SIGKILL);
}

template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace torgov::fault

using torgov::fault::after;
using torgov::fault::chosen;
using torgov::fault::Mode;
using torgov::fault::real;

// A chosen call that is to fail fails with EIO and does nothing.
#define TORGOV_FAULT_CALL(where, type, name, params, args) \
  extern "C" type name params {                            \
    static const auto call = real<type(*) params>(#name);  \
    const bool hit = chosen(where);                        \
    if (hit && torgov::fault::mode == Mode::fail) {        \
      errno = EIO;                                         \
      return -1;                                           \
    }                                                      \
    const type result = call args;                         \
    after(hit);                                            \
    return result;                                         \
  }

TORGOV_FAULT_CALL(fd, ssize_t, write, (int fd, const void* b, size_t n), (fd, b, n))
TORGOV_FAULT_CALL(fd, ssize_t, pwrite, (int fd, const void* b, size_t n, off_t o), (fd, b, n, o))
TORGOV_FAULT_CALL(fd, ssize_t, pwrite64, (int fd, const void* b, size_t n, off64_t o),
                  (fd, b, n, o))
TORGOV_FAULT_CALL(fd, int, fsync, (int fd), (fd))
TORGOV_FAULT_CALL(fd, int, fdatasync, (int fd), (fd))
TORGOV_FAULT_CALL(fd, int, ftruncate, (int fd, off_t n), (fd, n))
TORGOV_FAULT_CALL(fd, int, ftruncate64, (int fd, off64_t n), (fd, n))
TORGOV_FAULT_CALL(to, int, rename, (const char* from, const char* to), (from, to))
TORGOV_FAULT_CALL(path, int, unlink, (const char* path), (path))

namespace torgov {
namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "torgov-crash-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A game played by no one in the data folder the test names.
class DataPlatform : public support::TestPlatform {
 public:
  explicit DataPlatform(const fs::path& data) : data_(data.string()) {
    support::playUnattended(*this);
    record = true;
    realFiles = true;
  }
  std::string dataFolder() override { return data_; }

 private:
  std::string data_;
};

// Young, healthy and rich: every season is a whole one.
void keepAlive(GameState& s) {
  s.vozrast = 30;
  s.zdorovie = 0;
  s.srokjizni = 61;
  s.nalichnie = 5000000;
}

void season(Program& program) {
  keepAlive(program.state());
  program.torgov()->cmdendturn.click();
}

constexpr int kSeasonsBefore = 3;

// Plays seasons into `data`; the last one with the faults armed.
void playThenArm(const fs::path& data, Mode mode, long target) {
  DataPlatform platform(data);
  Program program(platform);
  program.start();
  for (int i = 0; i < kSeasonsBefore; ++i) season(program);
  fault::calls = 0;
  fault::target = target;
  fault::mode = mode;
  season(program);
  fault::mode = Mode::off;
}

std::string integrity(const fs::path& data) {
  sql::Database db((data / HistoryStore::kFileName).string(), sql::Open::readWrite);
  sql::Statement check(db, "PRAGMA integrity_check");
  return check.step() ? check.text(0) : "no answer";
}

TEST(KilledInASeason, EveryWriteCallBeforeAndAfterLeavesAWholeChainToGoOnWith) {
  long writes = 0;
  {
    Folder dry;
    fault::databaseOnly = false;
    playThenArm(dry.path(), Mode::count, -1);
    writes = fault::calls;
  }
  ASSERT_GT(writes, 0);
  int killed = 0;
  int resumedNew = 0;
  for (long k = 0; k < writes; ++k) {
    for (Mode mode : {Mode::killBefore, Mode::killAfter}) {
      SCOPED_TRACE("call " + std::to_string(k) + (mode == Mode::killBefore ? " before" : " after"));
      Folder folder;
      const pid_t child = ::fork();
      ASSERT_NE(child, -1);
      if (child == 0) {
        playThenArm(folder.path(), mode, k);
        std::_Exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed: " << status;
      ++killed;

      // The next run goes on with the autosave: the old one or the new one,
      // either with its every season.
      DataPlatform platform(folder.path());
      platform.record = true;
      ASSERT_TRUE(fs::exists(folder.path() / "autosave.trg"));
      Program program(platform);
      program.resume();
      ASSERT_NE(program.torgov(), nullptr);
      const GameState& s = program.state();
      const std::int32_t played = seasonsPlayed(s);
      EXPECT_TRUE(played == kSeasonsBefore || played == kSeasonsBefore + 1) << played;
      if (played == kSeasonsBefore + 1) ++resumedNew;
      const History& history = program.chronicle().history();
      for (const support::Box& box : platform.boxes) ADD_FAILURE() << box.title << ": " << box.text;
      ASSERT_EQ(history.size(), static_cast<std::size_t>(played));
      ASSERT_FALSE(history.empty());
      for (std::size_t i = 0; i < history.size(); ++i) {
        EXPECT_EQ(history[i].god, 1999 + static_cast<int>(i) / 4);
        EXPECT_EQ(history[i].sezon, 1 + static_cast<int>(i) % 4);
      }
      EXPECT_EQ(history.back().nalichnie, s.nalichnie);
      // And it plays on and writes on.
      season(program);
      EXPECT_EQ(program.chronicle().history().size(), static_cast<std::size_t>(played) + 1);
      EXPECT_FALSE(program.chronicle().pending());
      EXPECT_EQ(integrity(folder.path()), "ok");
    }
  }
  std::printf("[ counts   ] %ld write calls in a season, %d kills, %d resumed at the new season\n",
              writes, killed, resumedNew);
}

// The database's every write call of a game fails in turn, once: the game
// goes on, and what could not be written goes with the next write.
TEST(FailingDatabaseWrites, EachInTurnLosesNeitherASeasonNorTheGamesRow) {
  const auto play = [](const fs::path& data, Mode mode, long target, DataPlatform& platform) {
    Program program(platform);
    fault::calls = 0;
    fault::target = target;
    fault::mode = mode;
    program.start();
    for (int i = 0; i < kSeasonsBefore; ++i) season(program);
    platform.answers = {Answer::No};
    program.torgov()->cmdexit.click();
    fault::mode = Mode::off;
    // The game-over window's next button: one more try for what waits.
    program.enterHandler();
    program.leaveHandler();
    (void)data;
  };
  long writes = 0;
  fault::databaseOnly = true;
  {
    Folder dry;
    DataPlatform platform(dry.path());
    play(dry.path(), Mode::count, -1, platform);
    writes = fault::calls;
  }
  ASSERT_GT(writes, 0);
  int told = 0;
  for (long k = 0; k < writes; ++k) {
    SCOPED_TRACE("failing call " + std::to_string(k));
    Folder folder;
    DataPlatform platform(folder.path());
    play(folder.path(), Mode::fail, k, platform);
    std::erase_if(platform.boxes,
                  [](const support::Box& box) { return box.title != Chronicle::kTitle; });
    EXPECT_LE(platform.boxes.size(), 1u);
    if (!platform.boxes.empty()) ++told;

    HistoryStore store((folder.path() / HistoryStore::kFileName).string());
    const std::vector<GameRecord> rows = store.best(20, 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].seasons, kSeasonsBefore);
    EXPECT_EQ(rows[0].ending, Ending::vyhod);
    const std::string autosave = std::get<std::string>(
        platform.readFile((folder.path() / "autosave.trg").string(), 1 << 16));
    const std::optional<HistoryStore::Saved> saved = store.findSave(sha256(autosave));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->seasons.size(), static_cast<std::size_t>(kSeasonsBefore));
    EXPECT_EQ(integrity(folder.path()), "ok");
  }
  fault::databaseOnly = false;
  std::printf("[ counts   ] %ld database write calls in a game, each failed once; told %d times\n",
              writes, told);
}

}  // namespace
}  // namespace torgov
