// One whole season turn of a game that owns a mix of businesses, items, staff
// and shares, with the season summary closed at once.
#include <benchmark/benchmark.h>

#include "support/test_platform.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::bench {
namespace {

void setUpRichGame(Torgov& game) {
  game.nalichnie = 50000000;
  for (int i = 0; i < 20; ++i) game.cmdraboci.click();
  for (Asset a : {Asset::bar, Asset::zabegalovka, Asset::hotel3, Asset::motocikl, Asset::car})
    game.assetControls[static_cast<std::size_t>(a)].cmd->click();
  for (const auto& staff : game.staffControls) staff.cmd->click();
  for (const auto& company : game.companyControls)
    for (int i = 0; i < 5; ++i) company.cmdp->click();
}

void BM_SeasonTurn(benchmark::State& state) {
  support::TestPlatform platform;
  support::playUnattended(platform);
  Program program(platform);
  program.start();
  Torgov& game = *program.torgov();
  setUpRichGame(game);
  GameState& s = program.state();
  for (auto _ : state) {
    // Keep the player young, healthy and solvent, so every season is a
    // whole turn rather than an ending.
    state.PauseTiming();
    s.vozrast = 30;
    s.zdorovie = 0;
    s.srokjizni = 61;
    game.nalichnie = 50000000;
    state.ResumeTiming();
    game.cmdendturn.click();
    benchmark::DoNotOptimize(game.nalichnie);
  }
}
BENCHMARK(BM_SeasonTurn);

}  // namespace
}  // namespace torgov::bench
