// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a saved game: 166 lines, one value each, in a fixed order of
// the game's variable names, with CR LF line ends. The file holds it in
// Windows-1251; the text here is the game's own (UTF-8), the code page is
// crossed where the file is read and written.
//
// A file becomes a game in three steps: `decode` reads every line into a
// fresh state, `check` holds the few lines that must agree against each
// other, and only then does the main window apply the state onto the running
// game.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/game_state.h"
#include "core/platform.h"
#include "core/prompts.h"
#include "core/registry.h"

namespace torgov::save_text {

// Every saved game has 166 lines: the files players keep were written so,
// and a game that reads or writes another count cannot share them.
inline constexpr std::size_t kFormatLines = 166;

// The lines the layout below lays out, counted from the families: the
// seventeen figures of the game that open the file, the worker's price, the
// credit limit, the eight figures of health, rank and news draws, and the
// 51st worker's wage; for each staff member a price, a marker and a wage;
// for each business a marker, a price, an upkeep, an income and the price
// paid; for each personal item the same but the income; for each company a
// news grade and five exchange figures.
inline constexpr std::size_t kLineCount = 17 + 1 + 1 + 8 + 1 + 3 * kStaffCount +
                                          5 * kBusinessCount + 4 * (kAssetCount - kBusinessCount) +
                                          6 * kCompanyCount;
static_assert(kLineCount == kFormatLines,
              "the saved-game file has 166 lines: a family that grows or shrinks changes the "
              "file's layout, and the games players have saved would no longer load");

// The largest file a saved game can be: the longest name the game takes and
// the widest value on every other line (a 32-bit figure with its sign, its
// blank and CR LF) need far less. Anything larger is no saved game, and is
// refused before it is read whole.
inline constexpr std::size_t kLargestFile = 64 * 1024;
inline constexpr std::size_t kWidestLine = 14;  // "-2147483648 \r\n"
static_assert(kLongestName + 2 + (kLineCount - 1) * kWidestLine <= kLargestFile,
              "the longest name and the widest figures must fit in a saved game's size");

// How a value is written on its line: an integer as " 5 " or "-5 ", a flag
// as True/False, a text as it is.
enum class LineForm { Integer, Flag, Text };

// The grammatical gender of what a line holds: the words about it agree with
// it ("сложность должна быть", "наличные должны быть").
enum class Gender { Masculine, Feminine, Neuter, Plural };

// What a line holds, in the player's words: "наличные", "цена бара",
// "процент акций Microsoft". A refused line is explained by these alone.
struct Description {
  std::string text;
  Gender gender = Gender::Masculine;
};

// One line of the file: the variable element it holds, found once.
struct Field {
  std::string name;  // the variable's own name, never shown: "rashodrabochego(51)"
  Description said;  // what the player is told the line holds
  VarElement element;
  LineForm form = LineForm::Integer;
};

// Every line in file order.
const std::array<Field, kLineCount>& fields();

// One problem found in a file; line 0 means the whole file. `what` says, in
// the player's words, what the line should hold or what does not agree.
struct LoadProblem {
  int line = 0;
  std::string what;
};

// The text of the saved fields of a state.
std::string encode(const GameState& state);

// The file's bytes (Windows-1251) read line by line into a fresh state; the
// fields the file does not hold keep their defaults. The first problem found,
// in line order, refuses the whole file.
std::variant<GameState, LoadProblem> decode(std::string_view bytes);

// The rules that span lines and protect the game: the worker count given
// twice must agree, and the season must bear its own name. The season's
// income and expense load as saved, whatever they hold: files written by
// the game's earlier releases keep the rounding remainders of share sales
// and the upkeep's drift in them, and a load keeps them as they are.
std::optional<LoadProblem> check(const GameState& state);

// Both steps in one: the game the bytes hold, or the first thing wrong.
std::variant<GameState, LoadProblem> read(std::string_view bytes);

// A saved game's bytes read whole through the platform, or why they were not
// read: only a regular file of a saved game's size is read.
FileBytes readFile(Platform& platform, const std::string& path);

// What a file that is not a regular file is, in the player's words: "папка".
std::string_view kindOf(ReadRefusal why);

// What the player is told when the file `fileName` cannot be read at all,
// or holds no game to load.
std::string unreadableText(const std::string& fileName, ReadRefusal why);
std::string refusalText(const std::string& fileName, const LoadProblem& problem);

// The saved fields of `from` onto `to`, everything else of `to` untouched.
void copySaved(const GameState& from, GameState& to);

// A checked game onto the running one: the saved fields, what is owned as the
// markers say, and the workers' wages, which the file does not carry: the
// part of the expense that what is owned does not explain, shared out over
// the workers, each share within a wage's 0..32767. What does not fit a
// wage stays in the expense unexplained.
void apply(const GameState& loaded, GameState& game);

}  // namespace torgov::save_text
