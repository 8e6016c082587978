// SPDX-License-Identifier: GPL-3.0-or-later
// The figures drawn and recomputed every season: the price list, the
// exchange's movement and the share prices with all their boxes.
#include <benchmark/benchmark.h>

#include "support/test_platform.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::bench {
namespace {

void BM_PriceAndExchange(benchmark::State& state) {
  support::TestPlatform platform;
  support::playUnattended(platform);
  Program program(platform);
  program.start();
  Torgov& game = *program.torgov();
  for (auto _ : state) {
    game.cennik();
    game.cennikbirza();
    game.poroverkabirza();
    benchmark::DoNotOptimize(game.s.companies[0].stoimost);
  }
}
BENCHMARK(BM_PriceAndExchange);

}  // namespace
}  // namespace torgov::bench
