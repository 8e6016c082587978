// SPDX-License-Identifier: GPL-3.0-or-later
// The history window opened on a long game: 107 years of seasons, each with
// the figures a rich player's game leaves and a few summary lines, drawn
// on the screen until the first picture is painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "ui/istoria_view.h"
#include "ui/look.h"
#include "ui/qt_platform.h"
#include "windows/istoria.h"
#include "windows/program.h"

namespace torgov::bench {
namespace {

constexpr int kSeasons = 107 * 4;

// A fortune that grows from the first hundred thousand to over a billion,
// with the ups and downs of the market, and ten companies wandering around
// their prices; the player holds a few of them now and then.
void playLongGame(Chronicle& chronicle) {
  std::mt19937 draw(1999);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  std::array<double, kCompanyCount> price{};
  for (std::size_t c = 0; c < kCompanyCount; ++c) price[c] = 200.0 + 150.0 * static_cast<double>(c);
  double worth = 100000.0;
  for (int n = 0; n < kSeasons; ++n) {
    SeasonRecord r;
    r.god = static_cast<std::int16_t>(1999 + n / 4);
    r.sezon = static_cast<std::int16_t>(1 + n % 4);
    worth = std::min(1.9e9, worth * (1.025 + 0.04 * noise(draw)));
    r.all = static_cast<std::int32_t>(worth);
    r.nalichnie = static_cast<std::int32_t>(worth * (0.3 + 0.1 * noise(draw)));
    r.bank = static_cast<std::int32_t>(worth * (0.2 + 0.1 * noise(draw)));
    r.kredit = n % 7 < 3 ? static_cast<std::int32_t>(worth * 0.05) : 0;
    r.nedvizimost = static_cast<std::int32_t>(worth * 0.3);
    r.dohod = static_cast<std::int32_t>(worth * 0.04);
    r.rashod = static_cast<std::int32_t>(worth * 0.03);
    for (std::size_t c = 0; c < kCompanyCount; ++c) {
      price[c] = std::clamp(price[c] * (1.0 + 0.08 * noise(draw)), 10.0, 20000.0);
      r.stoimost[c] = static_cast<std::int32_t>(price[c]);
      r.pr[c] = (n / 10 + static_cast<int>(c)) % 3 == 0 ? 5 + static_cast<int>(c) : 0;
    }
    r.lines = {"Доход за сезон: " + std::to_string(r.dohod),
               "Расход за сезон: " + std::to_string(r.rashod)};
    if (n % 5 == 0) r.lines.emplace_back("Акции NTT выросли на 12 %");
    chronicle.seasonEnded(std::move(r));
  }
}

void settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the window, shows page `page` and paints it; the window is closed
// again outside the timing.
void openHistory(benchmark::State& state, int page) {
  ui::QtPlatform platform;
  Program program(platform);
  playLongGame(program.chronicle());
  for (auto _ : state) {
    istoria& window = program.open<istoria>();
    platform.showModeless(window);
    auto& view = *qobject_cast<ui::IstoriaView*>(platform.view(window));
    view.tabs().setCurrentIndex(page);
    const QPixmap picture = platform.shell(window)->grab();
    benchmark::DoNotOptimize(picture.cacheKey());
    state.PauseTiming();
    program.unload(window);
    settle();
    state.ResumeTiming();
  }
  state.counters["seasons"] = kSeasons;
}

void BM_OpenHistoryWorth(benchmark::State& state) {
  openHistory(state, ui::IstoriaView::kWorth);
}
BENCHMARK(BM_OpenHistoryWorth)->Unit(benchmark::kMillisecond);

void BM_OpenHistoryExchange(benchmark::State& state) {
  openHistory(state, ui::IstoriaView::kExchange);
}
BENCHMARK(BM_OpenHistoryExchange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torgov::bench

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The player's own data folder stays untouched.
  const QTemporaryDir data;
  qputenv("TORGOV_DATA_DIR", data.path().toLocal8Bit());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
