// Every game variable by its own name, with its type and where it lives.
// The saved-game format, the scenario runner and the invariant checks all
// reach the state through this one table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torgov {

class Program;
class Torgov;

enum class VarType { I16, I32, Flag, Text };
enum class Place { Main, Program };  // member of Torgov, or program-wide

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
  // Binds element `index` of the variable in a running program; the main
  // window is null between a game-over and the next game.
  std::function<std::optional<VarRef>(Program&, Torgov*, std::size_t index)> bind;
};

const std::vector<VarDesc>& registry();
const VarDesc* findVar(std::string_view name);

// "nalichnie", "rashodrabochego(51)", "grafik(0)". nullopt for an unknown
// name, an index out of range or a main-window variable with no main window.
std::optional<VarRef> lookupVar(Program& program, std::string_view fullName);

// Flags read as -1/0, numbers as plain decimal, texts as they are.
std::string formatVar(const VarRef& ref);
// Accepts what formatVar writes, and True/False for flags; false when the
// text does not fit the variable.
bool assignVar(const VarRef& ref, const std::string& text);

}  // namespace torgov
