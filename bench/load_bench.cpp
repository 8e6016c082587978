// Saving and loading a game in the middle of play: the load reads the file
// from memory, checks it whole and applies it onto the running main window;
// the save writes the text and its code page, the file write left out.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench_platform.h"
#include "core/cp1251.h"
#include "persistence/save_text.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::bench {
namespace {

// The saved game lies in memory: no disk in the measurement.
class MemoryPlatform : public BenchPlatform {
 public:
  std::string file;
  std::optional<std::string> readFile(const std::string&) override { return file; }
};

// A few years into a game that owns businesses, items, staff and shares.
void playMidGame(Torgov& game, GameState& s) {
  game.nalichnie = 50000000;
  for (int i = 0; i < 20; ++i) game.cmdraboci.click();
  for (Asset a : {Asset::bar, Asset::zabegalovka, Asset::hotel3, Asset::motocikl, Asset::car})
    game.assetControls[static_cast<std::size_t>(a)].cmd->click();
  for (const auto& staff : game.staffControls) staff.cmd->click();
  for (const auto& company : game.companyControls)
    for (int i = 0; i < 5; ++i) company.cmdp->click();
  for (int season = 0; season < 10; ++season) {
    s.vozrast = 30;
    s.zdorovie = 0;
    s.srokjizni = 61;
    game.cmdendturn.click();
  }
}

void BM_Load(benchmark::State& state) {
  MemoryPlatform platform;
  Program program(platform);
  program.start();
  Torgov& game = *program.torgov();
  playMidGame(game, program.state());
  platform.file = *cp1251::encode(save_text::encode(program.state()));
  program.state().failload = "mid-game.trg";
  for (auto _ : state) {
    const bool loaded = game.bizloadgame();
    if (!loaded) state.SkipWithError("the mid-game file was refused");
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_Load);

void BM_Save(benchmark::State& state) {
  BenchPlatform platform;
  Program program(platform);
  program.start();
  playMidGame(*program.torgov(), program.state());
  const GameState& s = program.state();
  for (auto _ : state) {
    std::optional<std::string> bytes = cp1251::encode(save_text::encode(s));
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_Save);

}  // namespace
}  // namespace torgov::bench
