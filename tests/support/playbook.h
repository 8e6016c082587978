// SPDX-License-Identifier: GPL-3.0-or-later
// The part of every test platform that needs no windows: what a test has
// prepared for the program to be told (draws, typed answers, yes/no answers,
// files, folders) and what the program showed (message boxes, the procedures
// that drew). The scenario runner, the unit tests, the benchmarks and the
// screenshot tool all play from one of these.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform.h"

namespace torgov::support {

class MadeUpFolders;

// A message box or question box as the program showed it.
struct Box {
  std::string title;
  std::string text;
  Icon icon = Icon::Information;
  int origin = -1;  // the scenario command that was running when the box appeared
};

// The program asked for something the test did not provide for (a draw from
// an empty queue, an unanswered input box); a scenario adds the line of the
// command that was running.
struct ScriptFailure {
  std::string message;
  std::optional<std::string> where;
};

// Thrown by endProgram: the program is over and unwinds to the top.
struct ProgramEnded {};

// Writes a text the way a scenario quotes it, for messages.
std::string quote(std::string_view text);

// A cheap stand-in for the game's generator: xorshift32, of which 24 bits make
// a float in [0, 1), as the real generator does.
class Xorshift {
 public:
  float operator()() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (1.0F / 16777216.0F);
  }

 private:
  std::uint32_t state_ = 2463534242U;
};

class Playbook {
 public:
  // Draws, first found first: the drawing procedure's own queue, the common
  // queue, the fill value, the generator. With none of them the draw is
  // unprovided.
  std::map<std::string, std::deque<float>, std::less<>> rngFor;
  std::deque<float> rng;
  std::optional<float> rngFill;
  std::function<float()> generator;

  // Typed answers to input boxes; when they run out, each box's own default
  // text if `inputDefaults`, else the box is unprovided.
  std::deque<std::string> inputs;
  bool inputDefaults = false;
  // Answers to question boxes; when they run out, `answerFill`. Cancel
  // answers only a question of three choices: given to a yes/no question it
  // is unprovided.
  std::deque<Answer> answers;
  std::optional<Answer> answerFill;

  // What the program showed and drew, unless `record` is off (a benchmark
  // would keep every box of millions of seasons).
  bool record = true;
  std::deque<Box> boxes;           // oldest first
  std::vector<std::string> draws;  // the procedure of every draw, in order
  int reseeds = 0;
  // The scenario command now running, written on every box.
  int origin = -1;

  // Files: in memory, by path, unless `realFiles`, which reads and writes the
  // machine's own as the game does.
  std::map<std::string, std::string> files;
  bool realFiles = false;
  // Folders the save dialog browses instead of the machine's own, when set.
  const MadeUpFolders* folders = nullptr;

  // Told what was unprovided. Without it an unprovided request throws a
  // ScriptFailure; with it the program goes on with a neutral answer: a draw
  // of 0, "no", an empty text.
  std::function<void(const std::string& message)> unprovided;

  // What the platform answers the program, with the above.
  float draw(const char* procedure);
  std::string input(std::string_view prompt, std::string_view title, std::string_view defaultText);
  bool answer(std::string_view title, std::string_view text);
  Answer answer3(std::string_view title, std::string_view text);
  void box(std::string_view title, std::string_view text, Icon icon);
  void reseed() { ++reseeds; }
  FileBytes read(const std::string& path, std::size_t limit) const;
  bool write(const std::string& path, const std::string& bytes);

 protected:
  // Throws, or tells `unprovided` and returns.
  void fail(std::string message) const;

 private:
  // The next answer (recording the box), or nullopt after telling that
  // none was prepared.
  std::optional<Answer> nextAnswer(std::string_view title, std::string_view text);
};

}  // namespace torgov::support
