// SPDX-License-Identifier: GPL-3.0-or-later
// A program played with no one at it: default answers, modal windows closed
// at once; the tests that play whole games start from it.
#pragma once

#include "support/test_platform.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::support {

struct Unattended {
  TestPlatform platform;
  Program program{platform};
  Unattended() {
    playUnattended(platform);
    platform.attach(program);
    program.start();
  }
  Torgov& game() { return *program.torgov(); }
};

}  // namespace torgov::support
