// SPDX-License-Identifier: GPL-3.0-or-later
// torgov-scenarios: plays scenario files (or folders of them) on the scripted
// platform and reports one line per scenario, then the totals.
#include "suite.h"

int main(int argc, char** argv) {
  return torgov::scripted::suiteMain(argc, argv, "torgov-scenarios", {});
}
