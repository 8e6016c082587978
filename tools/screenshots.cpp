// SPDX-License-Identifier: GPL-3.0-or-later
// torgov-screenshots DIR [WIDTHxHEIGHT]: draws every window of the game in a
// typical state into DIR/<window>.png, and every picture into
// DIR/pictures.png, without a screen and without a player. Given a size, the
// main window is drawn at that size, as on a screen that small or large.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "core/ledger.h"
#include "season/news.h"
#include "tools/canned_platform.h"
#include "ui/istoria_view.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/window_view.h"
#include "windows/istoria.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace {

using torgov::Torgov;
using torgov::Window;
using torgov::tools::CannedPlatform;

struct Shot {
  std::string_view window;
  // What the player does in a fresh game to bring the window up; none for a
  // window that comes up by itself.
  void (*reach)(Torgov& game, CannedPlatform& platform);
  // The button that closes the window when it is modal; none: its close control.
  std::string_view leaveBy = {};
  // What the player does in the window before its picture is taken.
  void (*pose)(Window& window, CannedPlatform& platform) = nullptr;
};

void click(Window& window, std::string_view control) {
  if (torgov::Control* c = window.control(control)) c->click();
}

// A season with news: money in the bank for the robbers, then three news
// draws that bring the longest item, and two items that share a number.
void seasonWithNews(Torgov& game, CannedPlatform& platform) {
  constexpr std::size_t kTenThousand = 3;
  game.bankControls[kTenThousand].cmdvp->click();
  const int hard = 20 * game.program().state().sloznost;
  platform.script.rngFor["sluchai"] = {CannedPlatform::drawing(10, 140 - hard), 0.99F, 0.5F};
  platform.script.rngFor["proverkapogoda"] = {CannedPlatform::drawing(24, torgov::kNewsRange),
                                              CannedPlatform::drawing(43, torgov::kNewsRange),
                                              CannedPlatform::drawing(13, torgov::kNewsRange)};
  game.cmdendturn.click();
}

// A rich player walks into the casino and pays at the door.
void casinoVisit(Torgov& game, CannedPlatform&) {
  game.s.nalichnie = 2000000;
  game.proverka();
  game.cmdkazino.click();
}

// Chips of three kinds, a spin of the wheel that stops on 7, three fields
// marked again, and one pull of the handle that shows all three faces.
void playTheCasino(Window& casino, CannedPlatform& platform) {
  for (const char* lot : {"Command1", "Command1", "Command2", "Command2", "Command2", "Command4"})
    click(casino, lot);
  click(casino, "cmds3");
  platform.script.rngFor["cmdgo"] = {0.55F};
  // Spun by its button on the screen, so the window shows the number drawn.
  if (QWidget* shell = platform.shell(casino))
    if (auto* spin = shell->findChild<QPushButton*>(QStringLiteral("cmdgo"))) spin->click();
  for (const char* field : {"cmds2", "cmds7", "cmds12"}) click(casino, field);
  platform.script.rngFor["cmdgoloh"] = {0.1F, 0.5F, 0.9F};
  click(casino, "cmdgoloh");
}

void nameTheGame(Window& dialog, CannedPlatform&) {
  if (torgov::Control* name = dialog.control("txtsavegame")) name->type("весна 2000");
}

// Five years of play holding shares of three companies, a bar, a deposit and
// a loan, then the history: its charts have lines to draw and holdings to
// mark, its finance page money to account for.
void playYears(Torgov& game, CannedPlatform&) {
  torgov::GameState& s = game.program().state();
  s.nalichnie = 400000;
  torgov::openLedger(s);
  for (const std::size_t company : {0U, 6U, 9U})
    for (int lot = 0; lot < 3; ++lot) game.companyControls[company].cmdp->click();
  for (const char* name : {"cmdraboci", "cmdbar", "cmd10000vp", "cmd10000p"})
    game.control(name)->click();
  for (int season = 0; season < 20; ++season) {
    // Young and healthy, so every season is a whole turn.
    s.vozrast = 30;
    s.zdorovie = 0;
    s.srokjizni = 61;
    game.cmdendturn.click();
  }
  torgov::Program& program = game.program();
  program.platform().showModeless(program.open<torgov::istoria>());
}

// Four finished games of three players, then the hall of fame from the
// main window: the last of them marked, the columns filled.
void hallOfFame(Torgov& game, CannedPlatform&) {
  struct Past {
    const char* imia;
    std::int16_t sloznost;
    std::int16_t god;
    std::int32_t all;
    std::int16_t polozenie;
    torgov::Ending how;
  };
  constexpr Past kPast[] = {
      {"Пётр Заречный", 1, 2012, 48250000, 5, torgov::Ending::pobeda},
      {"Анна", 2, 2031, 7300450, 3, torgov::Ending::smert},
      {"Иван Сидоров", 3, 2001, 12000, 0, torgov::Ending::bankrotstvo},
      {"Анна", 2, 2004, 915000, 1, torgov::Ending::vyhod},
  };
  torgov::Program& program = game.program();
  for (const Past& past : kPast) {
    torgov::GameState s = program.state();
    s.imia = past.imia;
    s.sloznost = past.sloznost;
    s.god = past.god;
    s.sezon = 3;
    s.vozrast = static_cast<std::int16_t>(s.nachvozrast + (past.god - 1999));
    s.all = past.all;
    s.polozenie = past.polozenie;
    program.chronicle().gameEnded(s, past.how);
  }
  game.cmdrekordy.click();
}

// The history's finance page, a picture of its own: the history window
// filling the screen, as a player reading many years would have it.
constexpr std::string_view kFinancePage = "finansy";

// One line per window.
constexpr Shot kShots[] = {
    {"sloznostigri", nullptr},  // asked at the first start
    {"Torgov", [](Torgov& game, CannedPlatform&) { game.cmdendturn.mouseMove(); }},
    {"et", &seasonWithNews},
    {"zdorov", [](Torgov& game, CannedPlatform&) { game.cmdzdorovie.click(); }},
    {"payvhod", &casinoVisit, "cmdpay"},
    {"kazino", nullptr, "cmdexit", &playTheCasino},  // behind the door
    {"savegame", [](Torgov& game, CannedPlatform&) { game.cmdsave.click(); }, {}, &nameTheGame},
    {"about", [](Torgov& game, CannedPlatform&) { game.cmdabout.click(); }},
    {"help2", [](Torgov& game, CannedPlatform&) { game.vmdhelp2.click(); }},
    // Left after a season: the window sums the game up above its buttons.
    {"gameover",
     [](Torgov& game, CannedPlatform&) {
       game.cmdendturn.click();
       game.cmdexit.click();
     },
     "cmdnew"},
    {"istoria", &playYears},
    {"rekordy", &hallOfFame, "cmdexit"},
};

const Shot* shotOf(std::string_view window) {
  for (const Shot& shot : kShots)
    if (shot.window == window) return &shot;
  return nullptr;
}

// "1024x768" as a size; an empty size for anything else.
QSize parseSize(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('x'));
  if (parts.size() != 2) return {};
  bool wide = false;
  bool high = false;
  const QSize size(parts[0].toInt(&wide), parts[1].toInt(&high));
  return wide && high && !size.isEmpty() ? size : QSize();
}

class Camera {
 public:
  Camera(QDir dir, QSize mainSize) : dir_(std::move(dir)), mainSize_(mainSize) {}

  void take(const std::string& window, QWidget& shell) {
    if (!wanted(window) || !taken_.insert(window).second) return;
    // As the window opens, never larger than the screen leaves room for.
    if (auto* view = shell.findChild<torgov::ui::WindowView*>())
      shell.resize(view->openingSize().boundedTo(
          shell.screen()->availableSize() -
          QSize(torgov::ui::kBorderGuess * 2, torgov::ui::kTitleBarGuess)));
    if ((window == Torgov::kName || window == kFinancePage) && mainSize_.isValid()) {
      shell.resize(mainSize_);
      // A window never shrinks below its smallest size; say so when it would
      // not fit the size asked for.
      const QSize smallest = shell.minimumSizeHint().expandedTo(shell.minimumSize());
      if (smallest.width() > mainSize_.width() || smallest.height() > mainSize_.height())
        std::fprintf(stderr, "%s needs at least %dx%d\n", window.c_str(), smallest.width(),
                     smallest.height());
    }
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

  // Every picture at the size the windows use it and at the legend's size.
  void takePictures() {
    constexpr int kSmall = 20;
    constexpr int kGap = 16;
    const QStringList names = torgov::ui::pictureNames();
    int width = kGap;
    int height = 0;
    for (const QString& name : names) {
      const QSize natural = torgov::ui::naturalSize(name);
      width += natural.width() + kGap;
      height = std::max(height, natural.height());
    }
    QPixmap sheet(width, height + kSmall + 3 * kGap);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int left = kGap;
    for (const QString& name : names) {
      const QSize natural = torgov::ui::naturalSize(name);
      torgov::ui::paintPicture(painter, QRectF(QPointF(left, kGap), natural), name);
      torgov::ui::paintPicture(painter, QRectF(left, height + 2 * kGap, kSmall, kSmall), name);
      left += natural.width() + kGap;
    }
    painter.end();
    const QString path = dir_.filePath(QStringLiteral("pictures.png"));
    if (!sheet.save(path, "PNG")) {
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
    return shotOf(window) != nullptr || window == kFinancePage;
  }

  QDir dir_;
  QSize mainSize_;
  std::set<std::string> taken_;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  const QSize mainSize = argc == 3 ? parseSize(QString::fromLocal8Bit(argv[2])) : QSize();
  if (argc < 2 || argc > 3 || (argc == 3 && !mainSize.isValid())) {
    std::fprintf(stderr, "usage: torgov-screenshots DIR [WIDTHxHEIGHT]\n");
    return 2;
  }
  // Without a screen, one of the size asked for: every window opens as it
  // would on it, centred over the main window and no larger than it.
  QTemporaryDir config;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    QByteArray platform("offscreen");
    if (mainSize.isValid() && config.isValid()) {
      const QString path = config.filePath(QStringLiteral("screen.json"));
      QFile file(path);
      if (file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral("{\"screens\": [{\"name\": \"shot\", \"x\": 0, \"y\": 0, "
                                  "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                  "\"logicalBaseDpi\": 96, \"dpr\": 1.0}]}")
                       .arg(mainSize.width())
                       .arg(mainSize.height())
                       .toUtf8());
        file.close();
        platform += ":configfile=" + QFile::encodeName(path);
      }
    }
    qputenv("QT_QPA_PLATFORM", platform);
  }
  QApplication app(argc, argv);
  torgov::ui::speakRussian();
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }

  Camera camera(dir, mainSize);
  torgov::tools::CannedPlatform platform;
  for (const Shot& shot : kShots)
    if (!shot.leaveBy.empty()) platform.leaveBy.emplace(shot.window, shot.leaveBy);
  platform.onModal = [&camera, &platform](Window& window, QWidget& shell) {
    const Shot* shot = shotOf(window.name());
    if (shot != nullptr && shot->pose != nullptr) shot->pose(window, platform);
    camera.take(window.name(), shell);
  };
  torgov::Program program(platform);
  program.start();

  bool fresh = true;
  for (const Shot& shot : kShots) {
    if (shot.reach == nullptr) continue;
    if (!fresh) program.torgov()->cmdnew.click();
    fresh = false;
    shot.reach(*program.torgov(), platform);
    QApplication::processEvents();
    Window* window = program.window(shot.window);
    if (window == nullptr) continue;
    if (QWidget* shell = platform.shell(*window); shell != nullptr && shell->isVisible()) {
      camera.take(window->name(), *shell);
      if (auto* history = shell->findChild<torgov::ui::IstoriaView*>()) {
        history->tabs().setCurrentIndex(torgov::ui::IstoriaView::kFinance);
        camera.take(std::string(kFinancePage), *shell);
      }
    }
    // A modeless window leaves with its picture taken.
    if (window != program.torgov()) program.unload(*window);
  }
  camera.takePictures();
  return camera.complete() ? 0 : 1;
}
