// The saved game: 166 lines, one value each, in a fixed order of the game's
// variable names, written in Windows-1251 with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torgov {

struct GameState;

// The variable names in file order; each is found in the state registry.
const std::vector<std::string>& saveLines();

// The file's bytes for the running game.
std::string writeSave(GameState& state);

// One problem found while checking a file; line 0 means the whole file.
struct LoadProblem {
  int line = 0;
  std::string what;
};

// A file checked whole and held apart from the game until it is applied.
struct LoadedGame {
  std::vector<std::string> values;  // one per line, as the registry writes them
};

// Checks every line of a file; true and `game` filled when all are valid.
bool readSave(const std::string& bytes, LoadedGame& game, LoadProblem& problem);

// The print form of one value.
std::string printInteger(long long value);

}  // namespace torgov
