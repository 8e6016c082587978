// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt platform's own services: random draws, whole-file writes, and the
// settings kept in the data folder with the windows' places among them.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "binder_test.h"
#include "support.h"
#include "ui/qt_platform.h"

namespace torgov::testing {

void PlatformTest::drawsAreWholeStepsBelowOne() {
  ui::QtPlatform platform;
  float highest = 0.0F;
  for (int i = 0; i < 100000; ++i) {
    const float r = platform.rnd("test");
    QVERIFY(r >= 0.0F && r < 1.0F);
    // A draw is a whole number of 2^-24 steps, so r * K stays exact.
    const double steps = static_cast<double>(r) * 16777216.0;
    QCOMPARE(steps, std::floor(steps));
    highest = std::max(highest, r);
  }
  QVERIFY(highest > 0.999F);
}

void PlatformTest::filesAreWrittenWholeOrNotAtAll() {
  ui::QtPlatform platform;
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("игра.trg")).toStdString();
  // Bytes as they are: Windows-1251 letters, CR LF, a zero byte.
  const std::string first("\xCF\xE5\xF2\xF0\r\n\0\xFF", 8);
  QVERIFY(platform.writeFile(path, first));
  QCOMPARE(platform.readFile(path, 64), FileBytes(first));
  QVERIFY(platform.writeFile(path, "short"));
  QCOMPARE(platform.readFile(path, 64), FileBytes(std::string("short")));
  // Only the target is left behind, no temporary file.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

  const std::string nowhere = dir.filePath(QStringLiteral("нет/игра.trg")).toStdString();
  QVERIFY(!platform.writeFile(nowhere, first));
  QCOMPARE(platform.readFile(nowhere, 64), FileBytes(ReadRefusal::Unopened));
  // A directory in the target's place is refused and left as it was.
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка")));
  const std::string folder = dir.filePath(QStringLiteral("папка")).toStdString();
  QVERIFY(!platform.writeFile(folder, first));
  QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
}

namespace {

// One run of the program with a window of its own, on the data folder `data`.
struct Run {
  explicit Run(const QString& data) { platform.data = data.toStdString(); }
  QWidget& show() {
    platform.showModeless(probe);
    return *platform.shell(probe);
  }
  TestPlatform platform;
  Program program{platform};
  Probe probe{program};
};

QString placeText(const QRect& r) {
  return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

void PlatformTest::windowsComeBackWhereTheyWereLeft() {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Where a window first opens, with nothing remembered.
  QRect first;
  QSize smallest;
  {
    QTemporaryDir fresh;
    Run run(fresh.path());
    first = QRect(run.show().pos(), run.show().size());
    smallest = run.show().minimumSizeHint();
  }
  // Smaller than the first size, as small as the window may be made.
  const QSize small = smallest + QSize(20, 10);
  const QPoint inside = screen.topLeft() + QPoint(40, 30);
  enum class Left { Hidden, Unloaded, ProgramEnded };
  struct Case {
    const char* what;
    Left how;
    QRect left;
    QRect expected;
  };
  const QVector<Case> cases = {
      {"hidden", Left::Hidden, QRect(inside, small), QRect(inside, small)},
      {"closed for good", Left::Unloaded, QRect(inside, small), QRect(inside, small)},
      {"open when the program ended", Left::ProgramEnded, QRect(inside, small),
       QRect(inside, small)},
  };
  for (const Case& c : cases) {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    {
      Run run(data.path());
      QWidget& shell = run.show();
      shell.resize(c.left.size());
      shell.move(c.left.topLeft());
      QCOMPARE(QRect(shell.pos(), shell.size()), c.left);
      if (c.how == Left::Hidden) run.platform.hide(run.probe);
      if (c.how == Left::Unloaded) run.platform.unload(run.probe);
    }
    Run next(data.path());
    QWidget& shell = next.show();
    QVERIFY2(QRect(shell.pos(), shell.size()) == c.expected, c.what);
  }

  // Places remembered on another screen than this one, larger than it, or
  // partly off it: the window opens where it first does.
  struct Remembered {
    const char* what;
    QString text;
    QRect expected;
  };
  const QVector<Remembered> remembered = {
      {"beyond every screen", placeText(QRect(screen.bottomRight() + QPoint(500, 500), small)),
       first},
      {"larger than the screen",
       placeText(
           QRect(screen.x() + 10, screen.y() + 10, screen.width() + 400, screen.height() + 300)),
       first},
      {"partly beyond the right edge",
       placeText(QRect(screen.right() - 100, screen.y() + 20, small.width(), small.height())),
       first},
      {"not a place at all", QStringLiteral("где-то"), first},
  };
  for (const Remembered& r : remembered) {
    QTemporaryDir data;
    {
      Run earlier(data.path());
      earlier.platform.setSetting("okna/probe", r.text.toStdString());
    }
    Run run(data.path());
    QWidget& shell = run.show();
    QVERIFY2(QRect(shell.pos(), shell.size()) == r.expected, r.what);
  }
}

void PlatformTest::settingsLastFromOneRunToTheNext() {
  QTemporaryDir dir;
  const QString data = dir.filePath(QStringLiteral("нет ещё/torgov"));
  {
    // The folder is made when the first setting is written.
    Run run(data);
    QCOMPARE(run.platform.setting("papka"), std::string());
    run.platform.setSetting("papka", "/home/иван/игры");
  }
  QVERIFY(QFile::exists(data + QStringLiteral("/torgov.ini")));
  Run next(data);
  QCOMPARE(next.platform.setting("papka"), std::string("/home/иван/игры"));
  // Without a data folder a setting lasts for the run only.
  Run bare(QString{});
  bare.platform.setSetting("papka", "/tmp");
  QCOMPARE(bare.platform.setting("papka"), std::string("/tmp"));
  QCOMPARE(Run(QString{}).platform.setting("papka"), std::string());
  QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("torgov.ini"))));
}

}  // namespace torgov::testing
