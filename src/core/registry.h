// SPDX-License-Identifier: GPL-3.0-or-later
// Every game variable by its own name, with its type, where it lives in the
// game state and the bounds a loaded value must keep. The saved-game format,
// the loader's checks, the scenario runner and the invariant checks all
// reach the state through this one table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace torgov {

enum class VarType { I16, I32, Flag, Text };
// Part of one game (gone between a game-over and the next game), or of the
// program.
enum class Place { Game, Program };

// What a text must be to be taken from a file.
enum class TextRule {
  Any,
  PlayerName,  // a name the name prompt would take, and not empty
};

// The values a variable may hold in a saved game: its type's width narrowed
// to what play can reach.
struct Bounds {
  std::int64_t lo = 0;
  std::int64_t hi = 0;
  TextRule text = TextRule::Any;
};

// The whole range of a type: a variable with no narrower bounds keeps it.
// Flags hold -1 or 0; a text has no range.
Bounds widthOf(VarType type);

struct VarRef {
  VarType type = VarType::I32;
  std::int16_t* i16 = nullptr;  // I16 and Flag
  std::int32_t* i32 = nullptr;
  std::string* text = nullptr;
};

struct VarDesc {
  std::string name;
  VarType type;
  Place place;
  std::size_t count;  // 1 for a scalar, the number of elements for an array
  Bounds bounds;
  // Element `index` of the variable in a state.
  std::function<VarRef(GameState&, std::size_t index)> bind;
};

const std::vector<VarDesc>& registry();
const VarDesc* findVar(std::string_view name);

// One element of a variable: "nalichnie", "rashodrabochego(51)".
struct VarElement {
  const VarDesc* desc = nullptr;
  std::size_t index = 0;
  VarRef bind(GameState& state) const { return desc->bind(state, index); }
};
// nullopt for an unknown name or an index out of range.
std::optional<VarElement> findElement(std::string_view fullName);

// The element in a state. nullopt also for a variable of the game when no
// game is running (`gameRunning` false).
std::optional<VarRef> lookupVar(GameState& state, std::string_view fullName,
                                bool gameRunning = true);

// Flags read as -1/0, numbers as plain decimal, texts as they are.
std::string formatVar(const VarRef& ref);
// Accepts what formatVar writes, and True/False for flags; false when the
// text does not fit the variable's type.
bool assignVar(const VarRef& ref, const std::string& text);

// Every element of every variable, "name=value" a line, in registry order:
// what tests compare to see that nothing changed.
std::string snapshot(GameState& state);

}  // namespace torgov
