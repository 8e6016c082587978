// The Qt platform's own services: random draws and whole-file writes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "binder_test.h"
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
  QCOMPARE(platform.readFile(path), std::optional<std::string>(first));
  QVERIFY(platform.writeFile(path, "short"));
  QCOMPARE(platform.readFile(path), std::optional<std::string>("short"));
  // Only the target is left behind, no temporary file.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

  const std::string nowhere = dir.filePath(QStringLiteral("нет/игра.trg")).toStdString();
  QVERIFY(!platform.writeFile(nowhere, first));
  QCOMPARE(platform.readFile(nowhere), std::nullopt);
  // A directory in the target's place is refused and left as it was.
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка")));
  const std::string folder = dir.filePath(QStringLiteral("папка")).toStdString();
  QVERIFY(!platform.writeFile(folder, first));
  QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
}

}  // namespace torgov::testing
