// SPDX-License-Identifier: GPL-3.0-or-later
// From "Выход из игры" to the process gone. A child process plays a season
// in a data folder of its own (so the settings, the history and the autosave
// are there, as a player's run leaves them), opens the game-over window and
// writes the time just before it presses "Выход из игры"; the benchmark
// counts from that time to the moment the child has ended.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "ui/qt_platform.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::bench {
namespace {

constexpr char kChild[] = "--quit-child";

std::int64_t now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The player: OK to every box and to the summary; at the game-over window,
// the time, then "Выход из игры".
void answerEveryWindow() {
  auto* keeper = new QTimer(qApp);
  keeper->setInterval(2);
  QObject::connect(keeper, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->done(QMessageBox::Ok);
    } else if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("cmdok"))) {
      ok->click();
    } else if (modal->findChild<QPushButton*>(QStringLiteral("cmdnew")) != nullptr) {
      std::printf("%lld\n", static_cast<long long>(now()));
      std::fflush(stdout);
      modal->findChild<QPushButton*>(QStringLiteral("cmdexit"))->click();
    }
  });
  keeper->start();
}

int child(int argc, char* argv[]) {
  QApplication app(argc, argv);
  ui::QtPlatform platform;
  Program program(platform);
  // A restart asks nothing: the player is known.
  GameState& s = program.state();
  s.perezapusk = kTrue;
  s.imia = "Пётр";
  s.nachvozrast = s.vozrast = 30;
  s.sloznost = 1;
  program.start();
  answerEveryWindow();
  QTimer::singleShot(0, [&program] {
    Torgov& t = *program.torgov();
    t.cmdendturn.click();
    t.s.nesohraneno = kFalse;
    t.cmdexit.click();
  });
  return QApplication::exec();
}

void BM_QuitFromGameover(benchmark::State& state) {
  for (auto _ : state) {
    const QTemporaryDir data;
    QProcess player;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TORGOV_DATA_DIR"), data.path());
    player.setProcessEnvironment(env);
    player.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChild)});
    if (!player.waitForReadyRead(60000)) {
      state.SkipWithError("the child never reached the game-over window");
      break;
    }
    const std::int64_t pressed = player.readLine().trimmed().toLongLong();
    player.waitForFinished(60000);
    const std::int64_t gone = now();
    state.SetIterationTime(static_cast<double>(gone - pressed) / 1e9);
  }
}
BENCHMARK(BM_QuitFromGameover)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace torgov::bench

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 2 && std::strcmp(argv[1], torgov::bench::kChild) == 0)
    return torgov::bench::child(argc, argv);
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
