// SPDX-License-Identifier: GPL-3.0-or-later
// The platform for unit tests: the shared test platform with random values
// and typed answers from queues the test fills, files in memory, message
// boxes recorded, and the difficulty window answered by clicking its option
// and "Играть". Whatever the test did not provide fails the test and the
// program goes on with a neutral answer.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/window.h"
#include "support/test_platform.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::test {

using support::Box;
using support::ProgramEnded;

class FakePlatform : public support::TestPlatform {
 public:
  // The option the difficulty window gets: 1 easy, 2 medium, 3 hard.
  int difficulty = 1;

  FakePlatform() {
    unprovided = [](const std::string& message) { ADD_FAILURE() << message; };
    setModalDriver([this](Window& window, std::uint64_t) {
      if (window.name() != "sloznostigri") return;
      Control* option = window.control("Option" + std::to_string(difficulty));
      Control* go = window.control("cmdgo");
      ASSERT_NE(option, nullptr);
      ASSERT_NE(go, nullptr);
      option->click();
      go->click();
    });
  }
};

// A program started as a player would start it: a name, an age, a
// difficulty, and the first price list drawn with r = 0.
class StartedGame : public ::testing::Test {
 protected:
  void SetUp() override { start(1); }

  void start(int difficulty) {
    platform.inputs = {"Тестер", "30"};
    platform.difficulty = difficulty;
    platform.rngFill = 0.0f;
    program.start();
    platform.rngFill.reset();
    platform.draws.clear();
    platform.reseeds = 0;
    ASSERT_NE(program.torgov(), nullptr);
    ASSERT_TRUE(platform.inputs.empty());
  }

  Torgov& game() { return *program.torgov(); }

  FakePlatform platform;
  Program program{platform};
};

}  // namespace torgov::test
