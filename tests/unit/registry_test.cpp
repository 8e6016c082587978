// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of game variables: names, bindings, widths.
#include "core/registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fake_platform.h"

namespace torgov {
namespace {

using Registry = test::StartedGame;

// The element names of a registry entry: "nalichnie", or "grafik(0)".."grafik(200)".
std::vector<std::string> elementNames(const VarDesc& v) {
  // An entry of count 1 is named by its bare name alone, so "nalichnie" yields only {"nalichnie"}.
  // An index like "nalichnie(0)" is never produced, and the refusal test below expects the
  // registry to reject it.
  if (v.count == 1) return {v.name};
  std::vector<std::string> names;
  // Indices run from 0 to count-1 inside parentheses with no blanks, so grafik with count 201
  // yields "grafik(0)" through "grafik(200)". An array entry never yields its bare name.
  for (std::size_t i = 0; i < v.count; ++i) names.push_back(v.name + "(" + std::to_string(i) + ")");
  return names;
}

// Returns whichever pointer is set, checked in the order i16, i32, text. Flags are held through
// i16, so a Flag reference returns that pointer. The tests compare these addresses, never the
// values behind them.
const void* storage(const VarRef& ref) {
  if (ref.i16 != nullptr) return ref.i16;
  if (ref.i32 != nullptr) return ref.i32;
  return ref.text;
}

// A plain TEST with no started game: it checks only the static table.
TEST(RegistryTable, EveryNameIsUnique) {
  std::set<std::string> seen;
  for (const VarDesc& v : registry()) {
    // set::insert reports false in .second for a name already seen, so a duplicate fails and
    // prints its name.
    EXPECT_TRUE(seen.insert(v.name).second) << v.name;
    EXPECT_GE(v.count, 1u) << v.name;
    // findVar must return the address of the table entry itself, so the comparison is by pointer.
    EXPECT_EQ(findVar(v.name), &v);
  }
  // An unknown name gives nullptr, which callers test for.
  EXPECT_EQ(findVar("nosuchvariable"), nullptr);
}

// Resolves every element name of every entry against the started game, whose storage is live.
TEST_F(Registry, EveryElementResolvesToItsOwnStorageOfItsType) {
  std::set<const void*> places;
  for (const VarDesc& v : registry()) {
    for (const std::string& name : elementNames(v)) {
      const auto ref = program.variable(name);
      // ASSERT stops this test here, because the lines below dereference the optional.
      ASSERT_TRUE(ref.has_value()) << name;
      EXPECT_EQ(ref->type, v.type) << name;
      // Each type must set the pointer the switch names. Flag and I16 both go through i16.
      switch (v.type) {
        case VarType::I16:
        case VarType::Flag:
          EXPECT_NE(ref->i16, nullptr) << name;
          break;
        case VarType::I32:
          EXPECT_NE(ref->i32, nullptr) << name;
          break;
        case VarType::Text:
          EXPECT_NE(ref->text, nullptr) << name;
          break;
      }
      // Two names on one variable would save and load the same value twice.
      EXPECT_TRUE(places.insert(storage(*ref)).second) << name << " shares its storage";
    }
  }
}

// Pins sample names to exact fields, including both ends of each array, so a name bound to a
// neighbouring field fails.
TEST_F(Registry, NamesReachTheVariablesTheyName) {
  Torgov& t = game();
  GameState& s = program.state();
  struct Case {
    const char* name;
    const void* place;
  };
  // Derived names pair a prefix with an entry's stem or its own price name: "cenabara" reaches the
  // cena of Asset::bar, "dahodmicrosoft" the dahod of Company::microsoft. The GameState cases are
  // bound outside the main window.
  const Case cases[] = {
      {"nalichnie", &t.s.nalichnie},
      {"vershina", &t.s.vershina},
      {"rashodrabochego(0)", &t.s.rashodrabochego[0]},
      {"rashodrabochego(51)", &t.s.rashodrabochego[51]},
      {"bar", &t.s.asset(Asset::bar).marker},
      {"estbar", &t.s.asset(Asset::bar).est},
      {"cenabara", &t.s.asset(Asset::bar).cena},
      {"cenazavoda", &t.s.asset(Asset::zavod).cena},
      {"pokupkacastle", &t.s.asset(Asset::castle).pokupka},
      {"dohodzavod", &t.s.asset(Asset::zavod).dohod},
      {"rashodwilla", &t.s.asset(Asset::willa).rashod},
      {"estohrana", &t.s.member(Staff::ohrana).est},
      {"cenavrach", &t.s.member(Staff::vrach).cena},
      {"rashodadvokat", &t.s.member(Staff::advokat).rashod},
      {"stoimostmara", &t.s.company(Company::mara).stoimost},
      {"prmisumi", &t.s.company(Company::misumi).pr},
      {"novostkodak", &t.s.company(Company::kodak).novost},
      {"dahodmicrosoft", &t.s.company(Company::microsoft).dahod},
      {"imia", &s.imia},
      {"sloznost", &s.sloznost},
      {"grafik(0)", &s.grafik[0]},
      {"grafik(200)", &s.grafik[200]},
      {"dlinagrafika", &s.dlinagrafika},
  };
  // Compares addresses, so two fields that happen to hold equal values cannot pass by accident.
  for (const Case& c : cases) {
    const auto ref = program.variable(c.name);
    ASSERT_TRUE(ref.has_value()) << c.name;
    EXPECT_EQ(storage(*ref), c.place) << c.name;
  }
  // Personal items bring no income, so they have no income variable.
  EXPECT_EQ(findVar("dohodcastle"), nullptr);
  EXPECT_EQ(findVar("dohodmotocikl"), nullptr);
}

// Checks the array sizes, then a list of malformed or out-of-range names that must each resolve to
// nothing.
TEST_F(Registry, ArraysAreBoundAndOtherNamesRefused) {
  const VarDesc* workers = findVar("rashodrabochego");
  const VarDesc* history = findVar("grafik");
  ASSERT_NE(workers, nullptr);
  ASSERT_NE(history, nullptr);
  // A count of 52 allows indices 0..51 and a count of 201 allows 0..200, which is why "(52)" and
  // "(201)" are refused below.
  EXPECT_EQ(workers->count, 52u);
  EXPECT_EQ(history->count, 201u);

  // The names fail for different reasons: one past the end, a negative index, a bare array name,
  // empty or unclosed parentheses, a non-digit, an index too wide for 32 bits, an index on a
  // scalar, the wrong case, the empty string, an unknown name, and a double index.
  const char* refused[] = {
      "rashodrabochego(52)", "rashodrabochego(-1)", "rashodrabochego",
      "rashodrabochego()",   "rashodrabochego(1",   "rashodrabochego(x)",
      "grafik(201)",         "grafik(99999999999)", "grafik",
      "nalichnie(0)",        "Nalichnie",           "",
      "nosuchvariable",      "grafik(1)(2)",
  };
  // A refusal is an empty optional, never a reference to some default storage.
  for (const char* name : refused) EXPECT_FALSE(program.variable(name).has_value()) << name;
}

// After releaseMain, names bound to the main window's state resolve to nothing. Names held in the
// program's GameState (imia, grafik) still resolve.
TEST_F(Registry, MainWindowVariablesNeedAMainWindow) {
  program.releaseMain();
  EXPECT_FALSE(program.variable("nalichnie").has_value());
  EXPECT_FALSE(program.variable("rashodrabochego(1)").has_value());
  EXPECT_FALSE(program.variable("estbar").has_value());
  EXPECT_TRUE(program.variable("imia").has_value());
  EXPECT_TRUE(program.variable("grafik(5)").has_value());
}

// Flags are stored as -1 for true and 0 for false. The text side takes exactly "True", "False",
// "-1" and "0".
TEST_F(Registry, FlagsReadMinusOneAndZeroAndTakeTrueFalse) {
  const auto ref = program.variable("estbar");
  ASSERT_TRUE(ref.has_value());
  Flag& flag = game().s.asset(Asset::bar).est;
  struct Case {
    const char* text;
    bool accepted;
    Flag value;
  };
  const Case cases[] = {
      {"True", true, kTrue}, {"False", true, kFalse}, {"-1", true, kTrue},
      {"0", true, kFalse},   {"1", false, 0},         {"-2", false, 0},
      {"true", false, 0},    {"yes", false, 0},       {"", false, 0},
  };
  for (const Case& c : cases) {
    flag = 7;  // a value no text produces, to see whether a refusal touched it
    // assignVar reports whether the text was taken. "1", "-2", "true", "yes" and "" are all
    // refused.
    EXPECT_EQ(assignVar(*ref, c.text), c.accepted) << c.text;
    // A refused text must leave the 7 in place, so validation comes before any store.
    EXPECT_EQ(flag, c.accepted ? c.value : 7) << c.text;
  }
  flag = kTrue;
  // formatVar writes a flag as its number, not as "True", so kTrue reads back as "-1".
  EXPECT_EQ(formatVar(*ref), "-1");
  flag = kFalse;
  EXPECT_EQ(formatVar(*ref), "0");
}

// The cases run in order on shared variables, so after a refusal the variable shows what the last
// accepted case left. For example, "32768" is refused and "32767" stays.
TEST_F(Registry, ValuesOutsideAVariablesWidthAreRefused) {
  struct Case {
    const char* name;
    const char* text;
    bool accepted;
    const char* after;  // formatVar afterwards
  };
  // " -5 " is taken because surrounding blanks are trimmed, while "12 000" with an inner blank is
  // refused. Text takes quotes, commas and the empty string as they are.
  const Case cases[] = {
      {"rabocii", "32767", true, "32767"},
      {"rabocii", "32768", false, "32767"},
      {"rabocii", "-32768", true, "-32768"},
      {"rabocii", "-32769", false, "-32768"},
      {"nalichnie", "2147483647", true, "2147483647"},
      {"nalichnie", "2147483648", false, "2147483647"},
      {"nalichnie", "-2147483648", true, "-2147483648"},
      {"nalichnie", "-2147483649", false, "-2147483648"},
      {"nalichnie", "12 000", false, "-2147483648"},
      {"nalichnie", " -5 ", true, "-5"},
      {"grafik(200)", "99999999999", false, "0"},
      {"rashodrabochego(51)", "40000", false, "0"},
      {"imia", "Пётр, \"Заречный\"", true, "Пётр, \"Заречный\""},
      {"imia", "", true, ""},
  };
  for (const Case& c : cases) {
    const auto ref = program.variable(c.name);
    ASSERT_TRUE(ref.has_value()) << c.name;
    EXPECT_EQ(assignVar(*ref, c.text), c.accepted) << c.name << " = " << c.text;
    // grafik(200) and rashodrabochego(51) read "0" after their refusals: untouched since the game
    // started.
    EXPECT_EQ(formatVar(*ref), c.after) << c.name << " = " << c.text;
  }
}

}  // namespace
}  // namespace torgov
