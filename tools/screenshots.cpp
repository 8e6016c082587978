// torgov-screenshots DIR: draws every window of the game in a typical state
// into DIR/<window>.png, without a screen and without a player.
#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "core/program.h"
#include "core/torgov.h"
#include "tools/canned_platform.h"
#include "ui/window_view.h"

namespace {

using torgov::Torgov;

struct Shot {
  std::string_view window;
  // What the player does in a fresh game to bring the window up; none for a
  // window that comes up by itself.
  void (*reach)(Torgov& game);
  // The button that closes the window when it is modal; none: its close control.
  std::string_view leaveBy = {};
};

// One line per window.
constexpr Shot kShots[] = {
    {"sloznostigri", nullptr},  // asked at the first start
    {"Torgov", [](Torgov& game) { game.cmdendturn.mouseMove(); }},
    {"et", [](Torgov& game) { game.cmdendturn.click(); }},
    {"zdorov", [](Torgov& game) { game.cmdzdorovie.click(); }},
    {"payvhod", [](Torgov& game) { game.cmdkazino.click(); }},
    {"savegame", [](Torgov& game) { game.cmdsave.click(); }},
    {"about", [](Torgov& game) { game.cmdabout.click(); }},
    {"help2", [](Torgov& game) { game.vmdhelp2.click(); }},
    {"gameover", [](Torgov& game) { game.cmdexit.click(); }, "cmdnew"},
};

class Camera {
 public:
  explicit Camera(QDir dir) : dir_(std::move(dir)) {}

  void take(const std::string& window, QWidget& shell) {
    if (!wanted(window) || !taken_.insert(window).second) return;
    if (auto* view = shell.findChild<torgov::ui::WindowView*>()) shell.resize(view->openingSize());
    if (QLayout* layout = shell.layout()) layout->activate();
    QApplication::processEvents();
    const QString path = dir_.filePath(QString::fromStdString(window) + QStringLiteral(".png"));
    if (!shell.grab().save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      failed_ = true;
      return;
    }
    std::printf("%s\n", qPrintable(path));
  }

  bool complete() const {
    if (failed_) return false;
    bool all = true;
    for (const Shot& shot : kShots) {
      if (taken_.count(std::string(shot.window)) != 0) continue;
      std::fprintf(stderr, "window %.*s was never shown\n", static_cast<int>(shot.window.size()),
                   shot.window.data());
      all = false;
    }
    return all;
  }

 private:
  static bool wanted(const std::string& window) {
    for (const Shot& shot : kShots)
      if (shot.window == window) return true;
    return false;
  }

  QDir dir_;
  std::set<std::string> taken_;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: torgov-screenshots DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }

  Camera camera(dir);
  torgov::tools::CannedPlatform platform;
  for (const Shot& shot : kShots)
    if (!shot.leaveBy.empty()) platform.leaveBy.emplace(shot.window, shot.leaveBy);
  platform.onModal = [&camera](torgov::Window& window, QWidget& shell) {
    camera.take(window.name(), shell);
  };
  torgov::Program program(platform);
  program.start();

  bool fresh = true;
  for (const Shot& shot : kShots) {
    if (shot.reach == nullptr) continue;
    if (!fresh) program.torgov()->cmdnew.click();
    fresh = false;
    shot.reach(*program.torgov());
    QApplication::processEvents();
    torgov::Window* window = program.window(shot.window);
    if (window == nullptr) continue;
    if (QWidget* shell = platform.shell(*window); shell != nullptr && shell->isVisible())
      camera.take(window->name(), *shell);
    // A modeless window leaves with its picture taken.
    if (window != program.torgov()) program.unload(*window);
  }
  return camera.complete() ? 0 : 1;
}
