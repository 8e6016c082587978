// SPDX-License-Identifier: GPL-3.0-or-later
// One whole season turn of a game that owns a mix of businesses, items, staff
// and shares, with the season summary closed at once.
#include <benchmark/benchmark.h>

#include "rich_game.h"
#include "support/test_platform.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::bench {
namespace {

void BM_SeasonTurn(benchmark::State& state) {
  support::TestPlatform platform;
  support::playUnattended(platform);
  Program program(platform);
  program.start();
  Torgov& game = *program.torgov();
  setUpRichGame(game);
  GameState& s = program.state();
  for (auto _ : state) {
    state.PauseTiming();
    keepAlive(s);
    state.ResumeTiming();
    game.cmdendturn.click();
    benchmark::DoNotOptimize(game.s.nalichnie);
  }
}
BENCHMARK(BM_SeasonTurn);

}  // namespace
}  // namespace torgov::bench
