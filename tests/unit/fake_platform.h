// A platform for unit tests: random values and typed answers come from
// queues the test fills, message boxes are recorded, and the difficulty
// window is answered by clicking its option and "Играть".
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform.h"
#include "windows/program.h"
#include "windows/torgov.h"
#include "core/window.h"

namespace torgov::test {

struct Box {
  std::string title;
  std::string text;
  Icon icon;
};

// Thrown by endProgram so that a test can see the program end.
struct ProgramEnded {};

class FakePlatform : public Platform {
 public:
  std::deque<float> rng;
  // The value a draw takes when the queue is empty; without it such a draw
  // fails the test, naming the procedure that drew.
  std::optional<float> rngFill;
  std::deque<std::string> inputs;
  std::deque<bool> answers;
  // The option the difficulty window gets: 1 easy, 2 medium, 3 hard.
  int difficulty = 1;

  std::vector<Box> boxes;
  std::vector<std::string> draws;  // the procedure of every draw, in order
  std::vector<std::string> modals;
  int reseeds = 0;
  std::map<std::string, std::string> files;

  void messageBox(std::string_view title, std::string_view text, Icon icon) override {
    boxes.push_back({std::string(title), std::string(text), icon});
  }
  bool questionBox(std::string_view title, std::string_view text) override {
    boxes.push_back({std::string(title), std::string(text), Icon::Question});
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  std::string inputBox(std::string_view prompt, std::string_view, std::string_view) override {
    if (inputs.empty()) {
      ADD_FAILURE() << "unexpected input box: " << prompt;
      return {};
    }
    std::string answer = inputs.front();
    inputs.pop_front();
    return answer;
  }

  void showModal(Window& window) override {
    modals.push_back(window.name());
    shown_.push_back(&window);
    if (window.name() != "sloznostigri") return;
    Control* option = window.control("Option" + std::to_string(difficulty));
    Control* go = window.control("cmdgo");
    ASSERT_NE(option, nullptr);
    ASSERT_NE(go, nullptr);
    option->click();
    go->click();
  }
  void showModeless(Window& window) override { shown_.push_back(&window); }
  void hide(Window& window) override { forget(window); }
  void unload(Window& window) override { forget(window); }
  bool isShown(const Window& window) const override {
    for (const Window* w : shown_)
      if (w == &window) return true;
    return false;
  }

  float rnd(const char* procedure) override {
    draws.emplace_back(procedure);
    if (!rng.empty()) {
      const float r = rng.front();
      rng.pop_front();
      return r;
    }
    if (rngFill) return *rngFill;
    ADD_FAILURE() << "no random value queued for " << procedure;
    return 0.0f;
  }
  void randomize() override { ++reseeds; }

  std::optional<std::string> readFile(const std::string& path) override {
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool writeFile(const std::string& path, const std::string& bytes) override {
    files[path] = bytes;
    return true;
  }

  [[noreturn]] void endProgram() override { throw ProgramEnded{}; }

 private:
  void forget(const Window& window) {
    std::erase_if(shown_, [&](const Window* w) { return w == &window; });
  }

  std::vector<const Window*> shown_;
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
