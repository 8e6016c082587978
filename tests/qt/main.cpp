// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>
#include <cstring>

#include "binder_test.h"
#include "data_folder_test.h"
#include "finance_test.h"
#include "istoria_test.h"
#include "keys_test.h"
#include "layout_test.h"
#include "ui/look.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  torgov::ui::speakRussian();
  // With exactly one argument equal to kCloseMainWindow, the process runs closeMainWindow alone
  // and returns its result, skipping every test class.
  if (argc == 2 && std::strcmp(argv[1], torgov::testing::kCloseMainWindow) == 0)
    return torgov::testing::closeMainWindow();
  // Sums each qExec result, so one class's failures don't stop the later classes from running.
  int failed = 0;
  {
    // Each test object lives in its own block, so it is destroyed before the next class runs.
    torgov::testing::BinderTest binder;
    failed += QTest::qExec(&binder, argc, argv);
  }
  {
    torgov::testing::KeysTest keys;
    failed += QTest::qExec(&keys, argc, argv);
  }
  {
    torgov::testing::PlatformTest platform;
    failed += QTest::qExec(&platform, argc, argv);
  }
  {
    torgov::testing::LayoutTest layout;
    failed += QTest::qExec(&layout, argc, argv);
  }
  {
    torgov::testing::IstoriaTest history;
    failed += QTest::qExec(&history, argc, argv);
  }
  {
    torgov::testing::DataFolderTest dataFolder;
    failed += QTest::qExec(&dataFolder, argc, argv);
    torgov::testing::FinanceTest finance;
    failed += QTest::qExec(&finance, argc, argv);
  }
  // Any failure in any class makes the exit code 1.
  return failed == 0 ? 0 : 1;
}
