// SPDX-License-Identifier: GPL-3.0-or-later
// "OK" on the season's summary until the main window has been repainted,
// on the real widgets without a screen: with no data folder and with one
// (the database and the autosave). Whatever the game still writes after
// the picture is done is left outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <string>

#include "core/control.h"
#include "rich_game.h"
#include "ui/qt_platform.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::bench {
namespace {

// A player who answers nothing: quiet seasons, every box closed at once,
// every modal window left by its own button.
class QuietPlatform : public ui::QtPlatform {
 public:
  void messageBox(std::string_view, std::string_view, Icon) override {}
  bool questionBox(std::string_view, std::string_view) override { return true; }
  Answer yesNoCancelBox(std::string_view, std::string_view) override { return Answer::No; }
  std::string inputBox(std::string_view, std::string_view, std::string_view text) override {
    return std::string(text);
  }
  float rnd(const char*) override { return 0.3F; }
  void showModal(Window& window) override {
    QTimer::singleShot(0, this, [&window, this] {
      for (const char* button : {"cmdgo", "cmdok"}) {
        if (Control* c = window.control(button)) {
          if (window.name() == "et") okAt = std::chrono::steady_clock::now();
          c->click();
          return;
        }
      }
    });
    QtPlatform::showModal(window);
  }
  std::chrono::steady_clock::time_point okAt;
};

// Notes when a widget of the main window is painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* main) : main_(main) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && !painted) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w != nullptr && w->window() == main_) {
        painted = true;
        at = std::chrono::steady_clock::now();
      }
    }
    return false;
  }
  bool painted = false;
  std::chrono::steady_clock::time_point at;

 private:
  QWidget* main_;
};

void summaryOk(benchmark::State& state, bool keep) {
  const ScratchDataFolder data(keep);
  if (!data.made()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    QuietPlatform platform;
    Program program(platform);
    program.start();
    Torgov& game = *program.torgov();
    setUpRichGame(game);
    QWidget* main = platform.shell(game);
    PaintWatch watch(main);
    qApp->installEventFilter(&watch);
    for (auto _ : state) {
      keepAlive(program.state());
      QApplication::processEvents();
      watch.painted = false;
      game.cmdendturn.click();
      QElapsedTimer limit;
      limit.start();
      while (!watch.painted && limit.elapsed() < 5000) QApplication::processEvents();
      state.SetIterationTime(std::chrono::duration<double>(watch.at - platform.okAt).count());
      // What waited for the picture is done before the next season.
      for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    qApp->removeEventFilter(&watch);
  }
}

void BM_SummaryOkNoDataFolder(benchmark::State& state) {
  summaryOk(state, false);
}
BENCHMARK(BM_SummaryOkNoDataFolder)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SummaryOkWithDataFolder(benchmark::State& state) {
  summaryOk(state, true);
}
BENCHMARK(BM_SummaryOkWithDataFolder)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torgov::bench
