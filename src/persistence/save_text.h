// The text of a saved game: 166 lines, one value each, in a fixed order of
// the game's variable names, with CR LF line ends. The file holds it in
// Windows-1251; the text here is the game's own (UTF-8), the code page is
// crossed where the file is read and written.
//
// A file becomes a game in three steps: `decode` reads every line into a
// fresh state, `check` holds the lines against each other, and only then does
// the main window apply the state onto the running game.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/game_state.h"
#include "core/registry.h"

namespace torgov::save_text {

inline constexpr std::size_t kLineCount = 166;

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

// The rules that span lines: each line may be valid on its own and the file
// still not a game play could have made.
std::optional<LoadProblem> check(const GameState& state);

// Both steps in one: the game the bytes hold, or the first thing wrong.
std::variant<GameState, LoadProblem> read(std::string_view bytes);

// What the player is told when the file `fileName` cannot be read at all,
// or holds no game to load.
std::string unreadableText(const std::string& fileName);
std::string refusalText(const std::string& fileName, const LoadProblem& problem);

// The saved fields of `from` onto `to`, everything else of `to` untouched.
void copySaved(const GameState& from, GameState& to);

// A checked game onto the running one: the saved fields, what is owned as the
// markers say, and the workers' wages, which the file does not carry.
void apply(const GameState& loaded, GameState& game);

}  // namespace torgov::save_text
