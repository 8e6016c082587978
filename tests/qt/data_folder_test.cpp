// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_folder_test.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "season/history.h"
#include "ui/qt_platform.h"
#include "windows/program.h"

namespace torgov::testing {

namespace {

// The Qt platform with its boxes written down instead of shown.
class Told : public ui::QtPlatform {
 public:
  // Each box is kept as "title: text", so a test can compare the exact wording and count the
  // boxes; the icon is dropped.
  void messageBox(std::string_view title, std::string_view text, Icon) override {
    boxes.push_back(std::string(title) + ": " + std::string(text));
  }
  // Boxes in the order they were raised; the tests check its size to show that no further box
  // came.
  std::vector<std::string> boxes;
};

// Every file under `folder` with its bytes.
std::map<QString, QByteArray> contents(const QString& folder) {
  // Keyed by full path and ordered, so comparing two snapshots with == checks every name and every
  // byte, whatever order the iterator walked in.
  std::map<QString, QByteArray> files;
  // Hidden is needed because the save temporaries begin with a dot, as ".trg1" does; without it
  // the snapshot would miss them.
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    // A file that cannot be opened is left out rather than failing the test.
    if (file.open(QIODevice::ReadOnly)) files[path] = file.readAll();
  }
  return files;
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // WriteOnly truncates, so the file holds only these bytes; it is closed when `file` goes out of
  // scope.
  file.write(bytes);
}

}  // namespace

void DataFolderTest::cleanup() {
  // Runs after each test slot, so the next slot does not find the path of a temporary folder that
  // has already been removed.
  qunsetenv("TORGOV_DATA_DIR");
}

void DataFolderTest::aSecondGameIsToldAndWritesNothingOfTheFirsts() {
  QTemporaryDir data;
  // Points the platform at a fresh temporary folder, which is deleted when `data` goes out of
  // scope.
  qputenv("TORGOV_DATA_DIR", data.path().toLocal8Bit());
  Told first;
  QVERIFY(first.claimDataFolder());
  QVERIFY(first.boxes.empty());
  // Written by the first game so that, at the end, its value shows the second game's "/tmp" never
  // reached it.
  first.setSetting("papka", "/home/ivan");
  Program firstGame(first);
  // Ending one season and settling is what makes the first game write the autosave and database
  // files checked next.
  firstGame.seasonEnded(recordSeason(firstGame.state(), 1999, 1, {}));
  firstGame.settle();
  QVERIFY(QFile::exists(data.filePath(QStringLiteral("autosave.trg"))));
  QVERIFY(QFile::exists(data.filePath(QStringLiteral("torgov.sqlite"))));
  // Snapshot of the folder while only the first game has written to it.
  const std::map<QString, QByteArray> before = contents(data.path());

  Told second;
  QVERIFY(!second.claimDataFolder());
  QCOMPARE(second.boxes.size(), std::size_t{1});
  QCOMPARE(QString::fromStdString(second.boxes[0]),
           QStringLiteral("Торгованец: Папку данных ") + data.path() +
               QStringLiteral(" сейчас занимает другая запущенная игра. Эта игра пойдёт без "
                              "автосохранения, истории и рекордов."));
  // It plays on with nothing kept: no autosave, history, records or settings.
  QCOMPARE(second.dataFolder(), std::string());
  second.setSetting("papka", "/tmp");
  // The second game's settings live in memory: they read back here but leave the folder unchanged.
  QCOMPARE(second.setting("papka"), std::string("/tmp"));
  Program secondGame(second);
  // Several seasons and an ending, so repeated autosave, history and records each get a chance to
  // write or to raise a box, and none does.
  for (int i = 0; i < 3; ++i) {
    secondGame.seasonEnded(recordSeason(secondGame.state(), 1999, 1, {}));
    secondGame.settle();
  }
  secondGame.chronicle().gameEnded(secondGame.state(), Ending::smert);
  // The ended game still makes one record in memory, though nothing reaches the database.
  QCOMPARE(secondGame.chronicle().best(20, 0).size(), std::size_t{1});
  QCOMPARE(second.boxes.size(), std::size_t{1});
  QVERIFY(contents(data.path()) == before);
  QCOMPARE(first.setting("papka"), std::string("/home/ivan"));
}

void DataFolderTest::aDeadGamesLockIsTakenOver() {
  QTemporaryDir data;
  qputenv("TORGOV_DATA_DIR", data.path().toLocal8Bit());
  // A game that held the folder and was killed: its lock file stays.
  const pid_t child = ::fork();
  QVERIFY(child != -1);
  if (child == 0) {
    QLockFile lock(data.filePath(QStringLiteral("torgov.lock")));
    // Exit code 0 only if the lock was really taken.
    std::_Exit(lock.tryLock(0) ? 0 : 1);
  }
  int status = 0;
  // Waiting makes sure the lock's owner is dead before the next claim.
  QCOMPARE(::waitpid(child, &status, 0), child);
  QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  QVERIFY(QFile::exists(data.filePath(QStringLiteral("torgov.lock"))));
  Told next;
  QVERIFY(next.claimDataFolder());
  QVERIFY(next.boxes.empty());
  // After a successful claim the folder is reported, unlike the empty string given to a second
  // game.
  QCOMPARE(next.dataFolder(), data.path().toStdString());
}

void DataFolderTest::killedSavesTemporariesGoAtStart() {
  QTemporaryDir data;
  qputenv("TORGOV_DATA_DIR", data.path().toLocal8Bit());
  // Backdated files count as older than the game being started.
  const std::time_t hourAgo = std::time(nullptr) - 3600;
  const QStringList old = {QStringLiteral(".trg1"), QStringLiteral(".trg123456")};
  // Not of the game's naming, or not older than the game: they stay.
  const QStringList kept = {QStringLiteral(".trg1234567"), QStringLiteral(".trgx1"),
                            QStringLiteral("игра.trg"), QStringLiteral(".trg42")};
  for (const QString& name : old + kept) write(data.filePath(name), "x");
  // The first three kept names are backdated too, so they stay for their names alone.
  for (const QString& name : old + kept.mid(0, 3)) {
    const utimbuf times{hourAgo, hourAgo};
    QCOMPARE(::utime(data.filePath(name).toLocal8Bit().constData(), &times), 0);
  }
  // ".trg42" is of the game's naming but dated an hour ahead, so it stays for its age.
  const utimbuf later{std::time(nullptr) + 3600, std::time(nullptr) + 3600};
  QCOMPARE(::utime(data.filePath(QStringLiteral(".trg42")).toLocal8Bit().constData(), &later), 0);
  Told platform;
  QVERIFY(platform.claimDataFolder());
  for (const QString& name : old) QVERIFY2(!QFile::exists(data.filePath(name)), qPrintable(name));
  for (const QString& name : kept) QVERIFY2(QFile::exists(data.filePath(name)), qPrintable(name));
}

void DataFolderTest::aSettingsFileTooLargeIsSetAside() {
  QTemporaryDir data;
  qputenv("TORGOV_DATA_DIR", data.path().toLocal8Bit());
  const QString ini = data.filePath(QStringLiteral("torgov.ini"));
  // A valid window entry followed by 1 MiB of '#': the entry is not read, so the size alone
  // rejects the file.
  const QByteArray huge = "[okna]\nTorgov=1 2 300 400\n" + QByteArray(1024 * 1024, '#');
  write(ini, huge);
  Told platform;
  QVERIFY(platform.claimDataFolder());
  QCOMPARE(platform.setting("okna/Torgov"), std::string());
  QCOMPARE(platform.boxes.size(), std::size_t{1});
  QVERIFY(QString::fromStdString(platform.boxes[0]).startsWith(QStringLiteral("Настройки: ")));
  // The original is renamed with ".bad" and keeps its bytes exactly.
  QFile aside(ini + QStringLiteral(".bad"));
  QVERIFY(aside.open(QIODevice::ReadOnly));
  QCOMPARE(aside.readAll(), huge);
  // The defaults from now on, kept in a new file of the game's own.
  platform.setSetting("papka", "/home/ivan");
  // Saving a setting writes a new, small file, and raises no second box.
  QVERIFY(QFile(ini).size() < 1024);
  QCOMPARE(platform.boxes.size(), std::size_t{1});
}

void DataFolderTest::anUnreadableSettingsFileIsSaidToBeUnreadable() {
  QTemporaryDir data;
  qputenv("TORGOV_DATA_DIR", data.path().toLocal8Bit());
  // Unreadable whoever runs the test: a folder by the settings file's name.
  QVERIFY(QDir(data.path()).mkdir(QStringLiteral("torgov.ini")));
  Told platform;
  // The claim still succeeds; only settings are affected.
  QVERIFY(platform.claimDataFolder());
  QCOMPARE(platform.setting("okna/Torgov"), std::string());
  platform.setSetting("papka", "/home/ivan");
  // The setting still reads back, held in memory though the file cannot be used.
  QCOMPARE(platform.setting("papka"), std::string("/home/ivan"));
  QCOMPARE(platform.boxes.size(), std::size_t{1});
  QCOMPARE(QString::fromStdString(platform.boxes[0]),
           QStringLiteral("Настройки: Не удалось прочитать настройки из ") +
               data.filePath(QStringLiteral("torgov.ini")) +
               QStringLiteral(". Игра продолжается, но размеры и места окон не запомнятся."));
}

}  // namespace torgov::testing
