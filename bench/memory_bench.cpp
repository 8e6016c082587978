// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's memory costs a season: the rich game's season played with
// no data folder, and with one (the season's rows in the database and the
// autosave written after it).
#include <benchmark/benchmark.h>


#include "rich_game.h"
#include "support/test_platform.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::bench {
namespace {

void playSeasons(benchmark::State& state, bool keep) {
  const ScratchDataFolder data(keep);
  if (!data.made()) {
    state.SkipWithError("no temporary folder");
    return;
  }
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
