// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's memory costs a season: the rich game's season played with
// no data folder, and with one (the season's rows in the database and the
// autosave written after it).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "rich_game.h"
#include "support/test_platform.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::bench {
namespace {

namespace fs = std::filesystem;

void playSeasons(benchmark::State& state, bool keep) {
  std::string folder = (fs::temp_directory_path() / "torgov-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  if (keep)
    ::setenv("TORGOV_DATA_DIR", (fs::path(folder) / "data").c_str(), 1);
  else
    ::unsetenv("TORGOV_DATA_DIR");
  {
    support::TestPlatform platform;
    support::playUnattended(platform);
    Program program(platform);
    program.start();
    Torgov& game = *program.torgov();
    setUpRichGame(game);
    for (auto _ : state) {
      state.PauseTiming();
      keepAlive(program.state());
      state.ResumeTiming();
      game.cmdendturn.click();
      benchmark::DoNotOptimize(game.s.nalichnie);
    }
  }
  ::unsetenv("TORGOV_DATA_DIR");
  fs::remove_all(folder);
}

void BM_SeasonNoDataFolder(benchmark::State& state) {
  playSeasons(state, false);
}
BENCHMARK(BM_SeasonNoDataFolder);

void BM_SeasonWithDataFolder(benchmark::State& state) {
  playSeasons(state, true);
}
BENCHMARK(BM_SeasonWithDataFolder);

}  // namespace
}  // namespace torgov::bench
