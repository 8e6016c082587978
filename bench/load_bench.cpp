// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading a game in the middle of play: the load reads the file
// from memory, checks it whole and applies it onto the running main window;
// the save writes the text and its code page, the file write left out.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "core/cp1251.h"
#include "persistence/save_text.h"
#include "rich_game.h"
#include "support/test_platform.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::bench {
namespace {

// A few years into a rich game.
void playMidGame(Torgov& game, GameState& s) {
  setUpRichGame(game);
  for (int season = 0; season < 10; ++season) {
    keepAlive(s);
    game.cmdendturn.click();
  }
}

void BM_Load(benchmark::State& state) {
  // The saved game lies in memory: no disk in the measurement.
  support::TestPlatform platform;
  support::playUnattended(platform);
  Program program(platform);
  program.start();
  Torgov& game = *program.torgov();
  playMidGame(game, program.state());
  platform.files["mid-game.trg"] = *cp1251::encode(save_text::encode(program.state()));
  program.state().failload = "mid-game.trg";
  for (auto _ : state) {
    const bool loaded = game.bizloadgame();
    if (!loaded) state.SkipWithError("the mid-game file was refused");
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_Load);

void BM_Save(benchmark::State& state) {
  support::TestPlatform platform;
  support::playUnattended(platform);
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
