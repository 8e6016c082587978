// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon as the windows get it, and its saved games as a desktop
// tells them: by the .trg name, and by the first bytes of what the game
// writes, through a file-type database built from the game's own type file.
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QMimeDatabase>
#include <QMimeType>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <optional>
#include <string>

#include "core/cp1251.h"
#include "core/game_state.h"
#include "persistence/save_text.h"
#include "season/new_game.h"
#include "ui/icon.h"

namespace {

constexpr auto kSavedGame = "application/x-torgov-save";

// A saved game exactly as the game writes it to disk.
QByteArray savedGameBytes(std::int16_t difficulty) {
  torgov::GameState s;
  torgov::startingFigures(s);
  s.sloznost = difficulty;
  s.imia = "Пётр";
  s.vozrast = 30;
  const std::optional<std::string> bytes = torgov::cp1251::encode(torgov::save_text::encode(s));
  if (!bytes) return {};
  return QByteArray::fromStdString(*bytes);
}

}  // namespace

class DesktopTest : public QObject {
  Q_OBJECT

  QTemporaryDir root_;
  QString files_;

  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = files_ + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
  }

 private slots:
  // The type file is compiled by the desktop's own tool into a database
  // that Qt then reads alongside the system's types.
  void initTestCase() {
    QVERIFY(root_.isValid());
    const QString mime = root_.path() + "/share/mime";
    QVERIFY(QDir().mkpath(mime + "/packages"));
    QVERIFY(QDir().mkpath(root_.path() + "/home"));
    files_ = root_.path() + "/files";
    QVERIFY(QDir().mkpath(files_));
    QVERIFY(QFile::copy(TORGOV_MIME_XML, mime + "/packages/torgov-mime.xml"));

    qputenv("XDG_DATA_HOME", (root_.path() + "/home").toUtf8());
    qputenv("XDG_DATA_DIRS", (root_.path() + "/share:/usr/local/share:/usr/share").toUtf8());
    QProcess update;
    update.start(TORGOV_UPDATE_MIME_DATABASE, {mime});
    QVERIFY(update.waitForFinished(30000));
    QCOMPARE(update.exitStatus(), QProcess::NormalExit);
    QCOMPARE(update.exitCode(), 0);
    // The tool reports a bad type file on stderr and still succeeds.
    QCOMPARE(update.readAllStandardError(), QByteArray());
  }

  void iconDrawsAtEverySize_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 64, 256}) QTest::addRow("%d px", size) << size;
  }

  // A scalable drawing from the program's resources: a missing resource or
  // a Qt without the SVG icon engine gives an empty picture.
  void iconDrawsAtEverySize() {
    QFETCH(int, size);
    torgov::ui::useGameIcon();
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    const QPixmap pixmap = icon.pixmap(size);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), QSize(size, size));
    const QImage image = pixmap.toImage();
    // Drawn to the edges with rounded corners: the middle is solid, the
    // corner shows through.
    QCOMPARE(image.pixelColor(size / 2, size / 2).alpha(), 255);
    QVERIFY(image.pixelColor(0, 0).alpha() < 128);
  }

  void knownByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("saved game") << "Пётр.trg" << kSavedGame;
    QTest::newRow("capital letters") << "PETR.TRG" << kSavedGame;
    QTest::newRow("other text") << "Пётр.txt"
                                << "text/plain";
  }

  void knownByName() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    QCOMPARE(QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name(), type);
  }

  void knownByContent_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    for (const std::int16_t difficulty : {1, 2, 3})
      QTest::addRow("difficulty %d", difficulty) << savedGameBytes(difficulty) << kSavedGame;
    QTest::newRow("a number that is no difficulty")
        << QByteArray(" 4 \r\n") + savedGameBytes(1).mid(5) << "text/plain";
    QTest::newRow("a letter") << QByteArray("Здравствуйте!\n") << "text/plain";
  }

  // A saved game without its name: the first bytes the game writes, however
  // hard the game, tell it from any text.
  void knownByContent() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QVERIFY(!bytes.isEmpty());
    const QString path =
        writeFile(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'), bytes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).name(), type);
  }

  // File managers show the type in the player's words and open it with
  // anything that reads text as well.
  void typeDescribed() {
    const QMimeType type = QMimeDatabase().mimeTypeForName(kSavedGame);
    QVERIFY(type.isValid());
    QVERIFY(type.inherits("text/plain"));
    QCOMPARE(type.suffixes(), QStringList{"trg"});
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(type.comment(), QString("Сохранённая игра Торгованца"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(type.comment(), QString("Torgovanets saved game"));
  }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
