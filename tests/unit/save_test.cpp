// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: the damaged files the loader refuses (leaving the game as it
// was), the reading rules it accepts, the wages it shares out, the path the
// dialog builds, the write that never half-replaces a file, and the code
// page every Russian text of the game must survive.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/cp1251.h"
#include "core/platform.h"
#include "core/registry.h"
#include "fake_platform.h"
#include "persistence/save_text.h"
#include "season/news.h"
#include "windows/et.h"
#include "windows/gameover.h"
#include "windows/hints.h"
#include "windows/kazino.h"
#include "windows/payvhod.h"
#include "windows/save_dialog.h"
#include "windows/sloznostigri.h"
#include "windows/zdorov.h"

namespace torgov {
namespace {

namespace fs = std::filesystem;

// Splits at each CRLF. A final CRLF ends the last line without adding an empty one, so both
// "a\r\nb\r\n" and "a\r\nb" give {"a","b"}. An empty string gives no lines. A lone CR or LF stays
// inside its line.
std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    // When end is npos, end - start wraps around, but substr clamps the length to the rest of the
    // string.
    lines.push_back(bytes.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

// Every line, the last included, is followed by CRLF. joinLines(splitLines(x)) therefore restores
// any file that ended in CRLF.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Line k (1-based) replaced by `text` (Windows-1251 bytes).
std::string withLine(std::vector<std::string> lines, std::size_t k, const std::string& text) {
  // at() throws for a k past the end, so a wrong line number fails loudly instead of growing the
  // file.
  lines.at(k - 1) = text;
  return joinLines(lines);
}

// value() throws when a character has no byte in the code page, so an unencodable literal in a
// test fails at once.
std::string win1251(const std::string& utf8) {
  return cp1251::encode(utf8).value();
}

// Everything a load could touch: every variable of the registry and every
// control of the main window.
std::string stateAndWindow(Program& program) {
  // snapshot covers the game state. The loop adds each main-window control's caption, text, value
  // and visibility, so a load that touched only the display would also change the string.
  std::string all = snapshot(program.state());
  for (const Control* c : program.torgov()->controls()) {
    all += c->name() + ":" + c->caption() + "|" + c->text() + "|" + std::to_string(c->value()) +
           (c->visible() ? "|shown" : "|hidden") + "\n";
  }
  return all;
}

// Adds helpers to a started game: its file as lines, a load from given bytes, and a variable as
// text.
class SavedGames : public test::StartedGame {
 protected:
  // The running game as it would be saved, line by line.
  std::vector<std::string> savedLines() {
    // Encodes the running state, converts it to Windows-1251 as a file holds it, and splits it
    // into lines, so single lines can be replaced.
    return splitLines(win1251(save_text::encode(program.state())));
  }

  // Offers `bytes` as the file game.trg and loads it.
  bool load(const std::string& bytes) {
    // Writes only to the fake file store. failload names the file bizloadgame reads.
    platform.files["game.trg"] = bytes;
    program.state().failload = "game.trg";
    return game().bizloadgame();
  }

  // Dereferences without a check, so callers must pass a name the registry resolves.
  std::string var(const std::string& name) { return formatVar(*program.variable(name)); }
};

// Each damaged file must be refused with its exact message, leaving state, window and file store
// unchanged.
TEST_F(SavedGames, DamagedFilesAreRefusedWithTheirProblemAndChangeNothing) {
  // A game that owns something, so that a half-applied load would show.
  game().s.nalichnie = 1000000;
  game().cmdraboci_Click();
  game().cmdasset_Click(Asset::bar);
  game().cmdstaff_Click(Staff::vrach);
  const std::vector<std::string> good = savedLines();
  // The file has exactly 166 lines. Every "нужно 166" message below depends on that count.
  ASSERT_EQ(good.size(), 166u);

  struct Case {
    const char* what;
    std::string bytes;
    std::string problem;
  };
  // Keeps the first n lines, each still ending in CRLF.
  const auto cut = [&](std::size_t n) {
    return joinLines(std::vector<std::string>(good.begin(), good.begin() + n));
  };
  std::vector<std::string> crOnly = good;
  crOnly[1] += "\r" + crOnly[2];  // the name line ends in CR alone
  crOnly.erase(crOnly.begin() + 2);
  std::vector<std::string> workersApart = good;
  workersApart[9] = " 3 ";
  // Cut inside a line: what is left of it may still read, or may not.
  const std::string cutInNumber = cut(120) + " 12";
  const std::string cutInBoolean = cut(42) + "Fa";

  // Each problem is the text the box must show after the fixed prefix. The ranges and wording
  // follow the rules that reachableRange and allowed() restate below.
  const std::vector<Case> cases = {
      {"empty", "", "строк в файле 0, а нужно 166"},
      {"cut after 100 lines", cut(100), "строк в файле 100, а нужно 166"},
      {"cut inside a number", cutInNumber, "строк в файле 121, а нужно 166"},
      {"cut inside a boolean", cutInBoolean,
       "строка 43: отметка о вершине общества должна быть True или False"},
      {"one line too many", joinLines(good) + " 0 \r\n", "строк в файле больше 166"},
      {"an empty line at the end", joinLines(good) + "\r\n", "строк в файле больше 166"},
      {"a letter in a number", withLine(good, 4, " 98l499 "),
       "строка 4: наличные должны быть целым числом от -2147483648 до 2147483647"},
      {"an empty number", withLine(good, 3, ""),
       "строка 3: возраст должен быть целым числом от -32768 до 32767"},
      {"a fraction", withLine(good, 5, " 10.5 "),
       "строка 5: стоимость недвижимости должна быть целым числом от -2147483648 до 2147483647"},
      {"a business marker 2", withLine(good, 44, " 2 "),
       "строка 44: наличие бара отмечается 0 или 1"},
      {"a staff marker -1", withLine(good, 23, "-1 "),
       "строка 23: наличие врача отмечается 0 или 1"},
      {"an item marker 2", withLine(good, 98, " 2 "),
       "строка 98: наличие дворца отмечается 0 или 1"},
      {"season 5 with Весна", withLine(good, 14, " 5 "),
       "строка 14: номер сезона должен быть 1, 2, 3 или 4"},
      {"season 2 with Весна", withLine(good, 14, " 2 "),
       "строка 15: сезон 2 называется «Лето», а не «Весна»"},
      {"health 9", withLine(good, 38, " 9 "),
       "строка 38: здоровье должно быть целым числом от -5 до 5"},
      {"health -6", withLine(good, 38, "-6 "),
       "строка 38: здоровье должно быть целым числом от -5 до 5"},
      {"rank 6", withLine(good, 40, " 6 "),
       "строка 40: положение в обществе должно быть целым числом от 0 до 5"},
      {"election break 5", withLine(good, 41, " 5 "),
       "строка 41: число лет после выборов должно быть целым числом от 0 до 4"},
      {"difficulty 0", withLine(good, 1, " 0 "), "строка 1: сложность должна быть 1, 2 или 3"},
      {"51 workers", withLine(good, 10, " 51 "),
       "строка 10: число рабочих должно быть целым числом от 0 до 50"},
      {"workers and their count apart", joinLines(workersApart),
       "строка 17: рабочих нанято 1, а в строке 10 их 3"},
      {"news grade 6", withLine(good, 26, " 6 "),
       "строка 26: оценка новостей о компании Microsoft должна быть целым числом от 0 до 5"},
      {"a percent of 101", withLine(good, 157, " 101 "),
       "строка 157: процент акций Microsoft должен быть целым числом от 0 до 100"},
      {"a negative loan", withLine(good, 8, "-1000000 "),
       "строка 8: кредит должен быть целым числом от 0 до 2147483647"},
      {"a negative worker price", withLine(good, 18, "-1000 "),
       "строка 18: цена рабочего должна быть целым числом от 0 до 2147483647"},
      {"an empty name", withLine(good, 2, ""), "строка 2: имя игрока не годится: пустое имя"},
      {"a name one character longer than the game takes",
       withLine(good, 2, std::string(kLongestName + 1, '\xDF')),
       "строка 2: имя игрока не годится: длиннее 32767 знаков"},
      {"a percent of -1", withLine(good, 166, "-1 "),
       "строка 166: процент акций Kodak должен быть целым числом от 0 до 100"},
      {"a bad boolean", withLine(good, 43, "Flase"),
       "строка 43: отметка о вершине общества должна быть True или False"},
      {"a boolean as a number", withLine(good, 43, "-1"),
       "строка 43: отметка о вершине общества должна быть True или False"},
      {"a boolean in lower case", withLine(good, 43, "true"),
       "строка 43: отметка о вершине общества должна быть True или False"},
      {"a byte that is no character", withLine(good, 2, "\xD2\x98\xF1\xF2"),
       "строка 2: недопустимый символ с кодом 152 там, где должно быть имя игрока"},
      {"a zero byte", withLine(good, 6, std::string(" 0\0 ", 4)),
       "строка 6: недопустимый символ с кодом 0 там, где должна быть сумма в банке"},
      {"letters of the page in a number", withLine(good, 7, "\xEF\xFF\xF2\xFC"),
       "строка 7: проценты по вкладу должны быть целым числом от 0 до 2147483647"},
      {"a name line ending in CR only", joinLines(crOnly),
       "строка 2: недопустимый символ с кодом 13 там, где должно быть имя игрока"},
      {"a huge number", withLine(good, 4, " 99999999999999999999 "),
       "строка 4: наличные должны быть целым числом от -2147483648 до 2147483647"},
      {"a money figure one past its width", withLine(good, 4, " 2147483648 "),
       "строка 4: наличные должны быть целым числом от -2147483648 до 2147483647"},
      {"a count beyond 16 bits", withLine(good, 3, " 32768 "),
       "строка 3: возраст должен быть целым числом от -32768 до 32767"},
      {"a quoted name with a comma", withLine(good, 2, win1251("\"Пётр, Заречный\"")),
       "строка 2: имя игрока не годится: запятая"},
      {"a quoted name with a leading blank", withLine(good, 2, win1251("\" Пётр\"")),
       "строка 2: имя игрока не годится: пробел в начале"},
      {"a name with a quote inside", withLine(good, 2, win1251("Пётр \"Ж\"")),
       "строка 2: имя игрока не годится: двойная кавычка"},
      {"another kind of file", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
       "строка 1: сложность должна быть 1, 2 или 3"},
  };
  // A floor on the number of cases, so the loop cannot pass with the list emptied.
  ASSERT_GE(cases.size(), 15u);

  platform.boxes.clear();
  // failload is set once for all cases. Each case replaces only the file's bytes.
  program.state().failload = "game.trg";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole store is replaced, so any file the loader wrote would show as an extra entry in
    // the check below.
    platform.files = {{"game.trg", c.bytes}};
    // Taken before the load and compared after: a refused load must leave every variable and
    // control as it was.
    const std::string before = stateAndWindow(program);
    EXPECT_FALSE(game().bizloadgame());
    EXPECT_EQ(stateAndWindow(program), before);
    // Nothing written: the one file is still the one offered.
    EXPECT_EQ(platform.files, (std::map<std::string, std::string>{{"game.trg", c.bytes}}));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, "Игра не загружена");
    // The box names the file without its folder, adds the problem text, and ends with a period.
    EXPECT_EQ(platform.boxes[0].text,
              "Файл game.trg не является сохранённой игрой: " + c.problem + ".");
    platform.boxes.clear();
  }
}

// No file is offered at this path. The message names only its last component.
TEST_F(SavedGames, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
  program.state().failload = "nowhere/game.trg";
  const std::string before = stateAndWindow(program);
  EXPECT_FALSE(game().bizloadgame());
  EXPECT_EQ(stateAndWindow(program), before);
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].title, "Игра не загружена");
  EXPECT_EQ(platform.boxes[0].text, "Не удалось открыть файл game.trg.");
}

// The range a number on a line of the file must keep, as play can reach it,
// written out by the game's own rules apart from the registry the loader
// reads; nullopt for a number that may take its whole width.
struct Range {
  std::int64_t lo;
  std::int64_t hi;
};
// Returns the range play allows for a line's variable, or nullopt where the whole width of its
// type is allowed. Exact names are tried first, then staff stems (marker, cena, rashod), asset
// stems (marker, the row's price name, pokupka, rashod, dohod), and company stems (pr 0..100,
// novost 0..5).
std::optional<Range> reachableRange(const std::string& name) {
  // Money play never lets fall below zero: prices, amounts paid and fixed at
  // purchase, the deposit, the loan and its years, the credit limit.
  constexpr Range money{0, 2147483647};
  // Owned-or-not markers are 0 or 1 in the file, unlike flags, which are True or False.
  constexpr Range marker{0, 1};
  const std::map<std::string, Range> fixed = {
      {"sloznost", {1, 3}},        {"sezon", {1, 4}},      {"zdorovie", {-5, 5}},
      {"polozenie", {0, 5}},       {"vybory", {0, 4}},     {"rabocii", {0, 50}},
      {"nomerrabochego", {0, 50}}, {"bank", money},        {"procenti", money},
      {"kredit", money},           {"godikredita", money}, {"normakredita", money},
      {"cenarabochego", money},
  };
  // Exact names are looked up first, so they win over any stem match below.
  if (const auto it = fixed.find(name); it != fixed.end()) return it->second;
  for (const StaffRow& row : kStaff) {
    const std::string stem(row.stem);
    if (name == stem) return marker;
    if (name == "cena" + stem || name == "rashod" + stem) return money;
  }
  for (const AssetRow& row : kAssets) {
    const std::string stem(row.stem);
    if (name == stem) return marker;
    // The price name comes from the row itself. The registry's price names ("cenabara",
    // "cenazavoda") are not "cena" plus the stem.
    if (name == row.cena || name == "pokupka" + stem || name == "rashod" + stem ||
        name == "dohod" + stem)
      return money;
  }
  for (const CompanyRow& row : kCompanies) {
    if (name == "pr" + std::string(row.stem)) return Range{0, 100};
    if (name == "novost" + std::string(row.stem)) return Range{0, 5};
  }
  return std::nullopt;
}

// A number as the game writes it on its line.
std::string integerLine(std::int64_t v) {
  // Negatives carry no leading blank but keep the trailing one: -5 gives "-5 " and 5 gives " 5 ".
  // This matches lines such as "-1000000 " in the cases above.
  return v < 0 ? std::to_string(v) + " " : " " + std::to_string(v) + " ";
}

// What a number line must hold, after its description: a marker, a few
// values one by one, or a range.
std::string allowed(save_text::Gender gender, Range range) {
  // The range 0..1 gets the marker wording, which has no grammatical gender.
  if (range.lo == 0 && range.hi == 1) return " отмечается 0 или 1";
  const std::map<save_text::Gender, std::string> must = {
      {save_text::Gender::Masculine, " должен быть "},
      {save_text::Gender::Feminine, " должна быть "},
      {save_text::Gender::Neuter, " должно быть "},
      {save_text::Gender::Plural, " должны быть "},
  };
  std::string rule = must.at(gender);
  // Ranges of five or more values use "от lo до hi": {0,4} gives "от 0 до 4". Narrower ones list
  // every value: {1,4} gives "1, 2, 3 или 4" and {1,3} gives "1, 2 или 3".
  if (range.hi - range.lo >= 4)
    return rule + "целым числом от " + std::to_string(range.lo) + " до " + std::to_string(range.hi);
  // The separator is nothing before the first value, " или " before the last, and ", " between the
  // others.
  for (std::int64_t v = range.lo; v <= range.hi; ++v)
    rule += (v == range.lo ? "" : v == range.hi ? " или " : ", ") + std::to_string(v);
  return rule;
}

// For every number line, both ends of its range must load, and one past either end must be refused
// at that line with the exact wording.
TEST_F(SavedGames, EveryNumberLineKeepsTheRangePlayCanReach) {
  const std::vector<std::string> good = savedLines();
  const auto& fields = save_text::fields();
  std::size_t narrowed = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const save_text::Field& field = fields[i];
    if (field.form != save_text::LineForm::Integer) continue;
    SCOPED_TRACE(field.name);
    // The width comes from the storage type: I32 is 32-bit, and any other integer line is taken as
    // 16-bit.
    const bool wide = field.element.desc->type == VarType::I32;
    const Range width = wide ? Range{-2147483648LL, 2147483647} : Range{-32768, 32767};
    const std::optional<Range> reachable = reachableRange(field.name);
    if (reachable) ++narrowed;
    // Without a narrower play range, the bounds are the type's full width.
    const Range range = reachable.value_or(width);
    const int line = static_cast<int>(i) + 1;
    for (const std::int64_t v : {range.lo, range.hi}) {
      const auto decoded = save_text::decode(withLine(good, i + 1, integerLine(v)));
      EXPECT_TRUE(std::holds_alternative<GameState>(decoded)) << v;
    }
    // One past each end must be refused. For a full-width line this is the overflow case, for
    // example 32768 on a 16-bit line.
    for (const std::int64_t v : {range.lo - 1, range.hi + 1}) {
      const auto decoded = save_text::decode(withLine(good, i + 1, integerLine(v)));
      const auto* problem = std::get_if<save_text::LoadProblem>(&decoded);
      ASSERT_NE(problem, nullptr) << v;
      EXPECT_EQ(problem->line, line);
      EXPECT_EQ(problem->what, field.said.text + allowed(field.said.gender, range));
    }
  }
  // Every marker, price, amount paid, upkeep, income, percent and grade of
  // the file, and the thirteen figures of the game itself.
  EXPECT_EQ(narrowed, 13u + 3 * kStaffCount + 4 * kAssetCount + kBusinessCount + 2 * kCompanyCount);
}

// The words of a message written in Latin letters and digits: where a
// variable's name would show.
std::vector<std::string> latinWords(const std::string& text) {
  // Splits at every byte outside a-z, A-Z and 0-9 and lowercases each word. The appended blank
  // flushes the last word. UTF-8 Cyrillic bytes are negative chars, so they count as separators.
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    const bool latin = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (latin) {
      word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// Every refusal must point at its own line, quote that line's description, and show no registry
// name. Each line's description must also be unique.
TEST_F(SavedGames, EveryRefusedLineIsExplainedInThePlayersWordsAtItsOwnLine) {
  const std::vector<std::string> good = savedLines();
  const auto& fields = save_text::fields();
  // Fails if any Latin word of a message equals a registry name, so internal names never reach the
  // player.
  const auto noVariableName = [](const std::string& what) {
    for (const std::string& word : latinWords(what))
      for (const VarDesc& var : registry()) EXPECT_NE(word, var.name) << what;
  };
  std::set<std::string> descriptions;
  std::size_t refusals = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const save_text::Field& field = fields[i];
    SCOPED_TRACE("line " + std::to_string(i + 1));
    // Two lines told alike would leave the player guessing which is meant.
    EXPECT_TRUE(descriptions.insert(field.said.text).second) << field.said.text;
    // Every way this line can be refused.
    std::vector<std::string> bad = {std::string(" 1\0 ", 4), "\x01", "\x98", "\x7F"};
    // The shared bad lines above are a zero byte inside a number, byte 0x01, byte 0x98 and byte
    // 0x7F. bounds are the registry's own limits, possibly narrower than the type width.
    const Bounds& bounds = field.element.desc->bounds;
    switch (field.form) {
      case save_text::LineForm::Integer: {
        const bool wide = field.element.desc->type == VarType::I32;
        const Range width = wide ? Range{-2147483648LL, 2147483647} : Range{-32768, 32767};
        // Not numbers: empty, a letter, two numbers, a fraction, a lone sign, and a flag word.
        for (const char* notANumber : {"", "x", " 1 2 ", "1.5", "+", "True"})
          bad.emplace_back(notANumber);
        // Where the bounds equal the width, the two pairs give the same values, and both must
        // still be refused.
        for (const std::int64_t v : {width.lo - 1, width.hi + 1, bounds.lo - 1, bounds.hi + 1})
          bad.push_back(integerLine(v));
        bad.emplace_back(" 99999999999999999999 ");
        break;
      }
      case save_text::LineForm::Flag:
        // "-1" and "0" are refused even though assignVar takes them for flags: a flag line in the
        // file takes only True or False.
        for (const char* notAFlag : {"", "-1", "0", "true", "FALSE", "Tru"})
          bad.emplace_back(notAFlag);
        break;
      case save_text::LineForm::Text:
        // Only the player-name rule gets these extra names. Other text lines are tried with the
        // shared bad bytes alone.
        if (bounds.text == TextRule::PlayerName)
          for (const char* name : {"", "\"Пётр, Заречный\"", "\" Пётр\"", "Пётр \"Ж\""})
            bad.push_back(win1251(name));
        break;
    }
    for (const std::string& line : bad) {
      const auto decoded = save_text::decode(withLine(good, i + 1, line));
      const auto* problem = std::get_if<save_text::LoadProblem>(&decoded);
      // An accepted line is recorded as a failure and skipped, so the remaining lines are still
      // tried.
      if (problem == nullptr) {
        ADD_FAILURE() << "accepted: " << line;
        continue;
      }
      ++refusals;
      // Lines are 1-based, one more than the field index.
      EXPECT_EQ(problem->line, static_cast<int>(i) + 1) << line;
      EXPECT_NE(problem->what.find(field.said.text), std::string::npos) << problem->what;
      noVariableName(problem->what);
    }
  }
  // The four shared bad lines alone give 664 refusals. Integer and flag cases must push the total
  // past that.
  EXPECT_GT(refusals, 166u * 4);

  // The rules that span lines, and the file's length.
  std::vector<std::string> workersApart = good;
  workersApart[9] = " 3 ";
  std::vector<std::string> seasonApart = good;
  seasonApart[13] = " 2 ";
  struct Whole {
    std::string bytes;
    int line;
  };
  const std::vector<Whole> wholes = {
      {joinLines(workersApart), 17},
      {joinLines(seasonApart), 15},
      {joinLines(std::vector<std::string>(good.begin(), good.begin() + 100)), 0},
      {joinLines(good) + " 0 \r\n", 0},
  };
  for (const Whole& w : wholes) {
    auto decoded = save_text::decode(w.bytes);
    std::optional<save_text::LoadProblem> problem;
    // Some problems come from decode and others only from check on a decoded state, so both are
    // consulted.
    if (auto* p = std::get_if<save_text::LoadProblem>(&decoded))
      problem = *p;
    else
      problem = save_text::check(std::get<GameState>(decoded));
    ASSERT_TRUE(problem.has_value()) << w.line;
    EXPECT_EQ(problem->line, w.line) << problem->what;
    noVariableName(problem->what);
  }
}

// Each odd but valid form must load without a message box and give the stated value.
TEST_F(SavedGames, TheReadingRulesTakeWhatTheFormatAllows) {
  const std::vector<std::string> good = savedLines();
  struct Case {
    const char* what;
    std::string bytes;
    const char* variable;
    std::string value;
  };
  std::string lfOnly = joinLines(good);
  // Erases only the CR of each CRLF. The LF then sits at at, and the search resumes from there to
  // the next pair.
  for (std::size_t at = lfOnly.find("\r\n"); at != std::string::npos; at = lfOnly.find("\r\n", at))
    lfOnly.erase(at, 1);
  const std::string noLastLineEnd = joinLines(good).substr(0, joinLines(good).size() - 2);
  const std::vector<Case> cases = {
      {"a number without blanks", withLine(good, 13, "2010"), "god", "2010"},
      {"a number between many blanks", withLine(good, 4, "     777    "), "nalichnie", "777"},
      {"a negative number", withLine(good, 38, "-5 "), "zdorovie", "-5"},
      {"the smallest money figure", withLine(good, 4, "-2147483648 "), "nalichnie", "-2147483648"},
      {"a name in quotes", withLine(good, 2, win1251("\"Пётр Заречный\"")), "imia",
       "Пётр Заречный"},
      {"a name up to its comma", withLine(good, 2, win1251("Пётр, Заречный")), "imia", "Пётр"},
      {"a name after leading blanks", withLine(good, 2, win1251("   Пётр")), "imia", "Пётр"},
      {"a name keeps its trailing blanks", withLine(good, 2, win1251("Пётр  ")), "imia", "Пётр  "},
      {"a name in every letter of the page",
       withLine(good, 2,
                win1251("Ёё АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдежзийклмнопрстуфхцчшщъыьэюя")),
       "imia", "Ёё АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдежзийклмнопрстуфхцчшщъыьэюя"},
      {"a boolean between blanks", withLine(good, 43, "  True "), "vershina", "-1"},
      {"line ends of LF alone", lfOnly, "god", "1999"},
      {"no line end after the last line", noLastLineEnd, "prkodak", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.boxes.clear();
    // All cases load into the same game. ASSERT stops at the first refusal so it cannot spill into
    // the next case.
    ASSERT_TRUE(load(c.bytes));
    EXPECT_TRUE(platform.boxes.empty());
    // Blanks around numbers are skipped. A quoted name loses its quotes, and an unquoted one is
    // cut at its comma. Leading blanks go and trailing ones stay. "True" is stored as -1.
    EXPECT_EQ(var(c.variable), c.value);
  }
}

// A plain TEST with its own platform, because the name prompt runs inside start().
TEST(LongestName, ThePromptTakesAsManyCharactersAsASavedGameCarriesAndNoMore) {
  // "Я" is two bytes in the game's text and one in the file: the limit
  // counts characters.
  std::string longest;
  // Builds kLongestName copies of "Я". The first input has one more and must be refused.
  for (std::size_t i = 0; i < kLongestName; ++i) longest += "Я";
  test::FakePlatform platform;
  // Inputs are consumed in order: the too-long name, the longest allowed name, then a third
  // answer.
  platform.inputs = {longest + "Я", longest, "30"};
  platform.rngFill = 0.5f;
  Program program(platform);
  program.start();
  // Exactly one box, the refusal of the first name. Its text gives the limit in characters.
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].title, "Имя");
  EXPECT_NE(platform.boxes[0].text.find("длиннее 32767 знаков"), std::string::npos);
  EXPECT_EQ(program.state().imia, longest);
  // All three inputs were used, so the prompt asked again after the refusal.
  EXPECT_TRUE(platform.inputs.empty());
}

// Builds the largest file the loader would take and checks it against kLargestFile from both
// sides.
TEST_F(SavedGames, TheLargestGameTheRulesAllowFitsTheSizeASavedGameMayHave) {
  // The longest name, and every number line at the widest value its bounds
  // allow: no game the loader takes can be larger.
  Torgov& g = game();
  program.state().imia = std::string(kLongestName, 'W');
  std::vector<std::string> lines = savedLines();
  const auto& fields = save_text::fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].form != save_text::LineForm::Integer) continue;
    const Bounds& bounds = fields[i].element.desc->bounds;
    const Bounds width = widthOf(fields[i].element.desc->type);
    // The widest value is the one with the longest decimal form within both the bounds and the
    // type width. For -32768..32767 that is -32768 (six characters against five).
    const std::int64_t lo = std::max(bounds.lo, width.lo);
    const std::int64_t hi = std::min(bounds.hi, width.hi);
    lines[i] = integerLine(std::to_string(lo).size() > std::to_string(hi).size() ? lo : hi);
  }
  // The season's name follows its number, the widest of the four.
  lines[14] = win1251(std::string(seasonName(4)));
  const std::string bytes = joinLines(lines);
  // kLargestFile must hold this worst case but be less than twice its size.
  EXPECT_LE(bytes.size(), save_text::kLargestFile);
  EXPECT_GT(bytes.size(), save_text::kLargestFile / 2);
  // The worst case must also load, and its name keeps every character.
  ASSERT_TRUE(load(bytes));
  EXPECT_EQ(g.s.sezon, 4);
  EXPECT_EQ(program.state().imia.size(), kLongestName);
  // Saved again (the worth and the exchange figures recomputed), it still fits.
  EXPECT_LE(win1251(save_text::encode(program.state())).size(), save_text::kLargestFile);
}

// Saves a game whose every line differs from a fresh game's, loads it into a second program, and
// compares each line.
TEST_F(SavedGames, EverySavedVariableComesBackIntoAFreshGame) {
  // Each line gets a value of its own within its range, none of them what a
  // new game holds: whatever the file carries must replace the fresh game's.
  Torgov& g = game();
  const auto& fields = save_text::fields();
  ASSERT_EQ(fields.size(), 166u);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const VarRef ref = *program.variable(fields[i].name);
    // Each line gets a value of its own: 100000 plus 997 per line for 32-bit, 1000 plus the index
    // for 16-bit. Text and flag lines are set below.
    if (ref.type == VarType::I32) *ref.i32 = 100000 + static_cast<std::int32_t>(i) * 997;
    if (ref.type == VarType::I16) *ref.i16 = static_cast<std::int16_t>(1000 + i);
  }
  // The figures that may be negative in play come back negative too: the
  // season income is, with shares of bankrupt companies.
  g.s.nalichnie = -123456;
  g.s.nedvizimost = -7;
  g.s.all = -1;
  for (CompanyState& c : g.s.companies) {
    c.stoimost = -40000000;
    c.stoimostakcii = -100000;
    c.prodazaakcii = -40000;
  }
  program.state().imia = "Фёдор Ёлкин ";
  program.state().sloznost = 3;
  program.state().zdorovie = -4;
  g.s.sezon = 4;
  g.s.nazvaniesezona = "Зима";
  g.s.polozenie = 5;
  g.s.vybory = 0;
  g.s.vershina = kTrue;
  // rabocii and nomerrabochego must agree, or the cross-line check refuses the file.
  g.s.rabocii = g.s.nomerrabochego = 7;
  for (AssetState& a : g.s.assets) a.marker = 0;
  g.s.asset(Asset::hotel4).marker = 1;
  g.s.asset(Asset::air).marker = 1;
  for (StaffState& m : g.s.staff) m.marker = 0;
  g.s.member(Staff::advokat).marker = 1;
  // novost cycles 0..5, pr goes 0, 11, 22 and so on, and dahod is -4000 per percent, so negative.
  for (std::size_t k = 0; k < kCompanyCount; ++k) {
    g.s.companies[k].novost = static_cast<std::int16_t>(k % 6);
    g.s.companies[k].pr = static_cast<std::int32_t>(k * 11);
    g.s.companies[k].dahod = -4000 * g.s.companies[k].pr;
  }
  // The season figures follow from what is owned, as the loader demands: the
  // hotel's income and the shares', the upkeep of the hotel and the plane,
  // the lawyer's wage and seven workers' wages.
  g.s.dohod = g.s.asset(Asset::hotel4).dohod;
  for (const CompanyState& c : g.s.companies) g.s.dohod += c.dahod;
  // The total must be negative, so a negative income line is tested.
  ASSERT_LT(g.s.dohod, 0);
  g.s.rashod = g.s.asset(Asset::hotel4).rashod + g.s.asset(Asset::air).rashod +
               g.s.member(Staff::advokat).rashod + 7 * 1234;
  const std::string bytes = win1251(save_text::encode(program.state()));
  std::vector<std::string> expected;
  for (const save_text::Field& field : fields)
    expected.push_back(formatVar(*program.variable(field.name)));

  // A second program on its own platform plays the fresh game.
  test::FakePlatform other;
  // Two empty answers for the prompts start() shows.
  other.inputs = {"", ""};
  other.rngFill = 0.5f;
  Program fresh(other);
  fresh.start();
  other.files["game.trg"] = bytes;
  fresh.state().failload = "game.trg";
  ASSERT_TRUE(fresh.torgov()->bizloadgame());
  EXPECT_TRUE(other.boxes.empty());
  // The status refresh and the exchange recompute what follows from the
  // rest; every other line holds exactly what was saved.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string& name = fields[i].name;
    // These lines are recomputed on load and so are not compared: procenti, all, and every
    // company's dahod, stoimostakcii and prodazaakcii. rfind(x, 0) == 0 is a prefix test.
    if (name == "procenti" || name == "all" || name.rfind("dahod", 0) == 0 ||
        name.rfind("stoimostakcii", 0) == 0 || name.rfind("prodazaakcii", 0) == 0)
      continue;
    EXPECT_EQ(formatVar(*fresh.variable(name)), expected[i]) << "line " << i + 1 << " " << name;
  }
  Torgov& f = *fresh.torgov();
  // Markers of 1 come back as est kTrue and as checked boxes.
  EXPECT_EQ(f.s.asset(Asset::hotel4).est, kTrue);
  EXPECT_EQ(f.s.asset(Asset::air).est, kTrue);
  EXPECT_EQ(f.s.asset(Asset::bar).est, kFalse);
  EXPECT_EQ(f.s.member(Staff::advokat).est, kTrue);
  EXPECT_EQ(f.s.member(Staff::vrach).est, kFalse);
  EXPECT_EQ(f.control("chkhotel4")->value(), 1);
  EXPECT_EQ(f.control("chkair")->value(), 1);
  EXPECT_TRUE(f.cmdup.visible());
  EXPECT_FALSE(f.cmdzdorovie.visible());
  EXPECT_EQ(f.txtsloznost.text(), "Трудно");
  EXPECT_EQ(f.txtvremia.text(), "Зима    " + expected[12]);
}

// Workers' wages are not saved. The loader shares out whatever expense nothing owned explains.
TEST_F(SavedGames, WorkersWagesAreSharedOutEvenly) {
  std::vector<std::string> lines = savedLines();
  lines[9] = lines[16] = " 2 ";  // two workers
  lines[43] = " 1 ";             // a bar
  lines[65] = " 630 ";           // whose upkeep is 630
  lines[15] = " 730 ";           // of a season expense of 730
  ASSERT_TRUE(load(joinLines(lines)));
  // 730 less the bar's upkeep of 630 leaves 100, split as 50 and 50.
  EXPECT_EQ(var("rashodrabochego(1)"), "50");
  EXPECT_EQ(var("rashodrabochego(2)"), "50");
  EXPECT_EQ(var("rashod"), "730");
  game().cmdrabocisell_Click();
  game().cmdrabocisell_Click();
  // Each dismissal takes its worker's wage off the expense: 730 - 50 - 50 = 630.
  EXPECT_EQ(var("rashod"), "630");

  // 10 dollars over three workers: 4, 3 and 3.
  lines[9] = lines[16] = " 3 ";
  lines[43] = " 0 ";
  lines[15] = " 10 ";
  ASSERT_TRUE(load(joinLines(lines)));
  // The remainder goes to the first worker: 10 = 4 + 3 + 3.
  EXPECT_EQ(var("rashodrabochego(1)"), "4");
  EXPECT_EQ(var("rashodrabochego(2)"), "3");
  EXPECT_EQ(var("rashodrabochego(3)"), "3");

  // More than three wages can hold: each dismissal takes one whole wage of
  // 32767, and what no wage held stays in the expense.
  lines[15] = " 98400 ";
  ASSERT_TRUE(load(joinLines(lines)));
  for (int i = 0; i < 3; ++i) game().cmdrabocisell_Click();
  EXPECT_EQ(var("rabocii"), "0");
  EXPECT_EQ(var("rashod"), "99");
}

// ---- the season figures, as saved ------------------------------------

// Line numbers (1-based) of the season figures and what they could stand for.
enum : std::size_t {
  kWorkersLine = 10,
  kIncomeLine = 11,
  kExpenseLine = 16,
  kHiredLine = 17,
  kDoctorLine = 23,
  kDoctorWageLine = 54,
  kBarLine = 44,
  kBarUpkeepLine = 66,
  kBarIncomeLine = 75,
  kMotorcycleLine = 93,
  kMotorcycleUpkeepLine = 99,
  kMicrosoftIncomeLine = 147,
};

// Pins these constants to the field table, so a reordered table fails here instead of editing the
// wrong lines.
TEST_F(SavedGames, TheLineNumbersOfTheSeasonFiguresAreTheFilesOwn) {
  const auto& fields = save_text::fields();
  const std::map<std::size_t, std::string> names = {
      {kWorkersLine, "rabocii"},
      {kIncomeLine, "dohod"},
      {kExpenseLine, "rashod"},
      {kHiredLine, "nomerrabochego"},
      {kDoctorLine, "vrach"},
      {kDoctorWageLine, "rashodvrach"},
      {kBarLine, "bar"},
      {kBarUpkeepLine, "rashodbar"},
      {kBarIncomeLine, "dohodbar"},
      {kMotorcycleLine, "motocikl"},
      {kMotorcycleUpkeepLine, "rashodmotocikl"},
      {kMicrosoftIncomeLine, "dahodmicrosoft"},
  };
  for (const auto& [line, name] : names) EXPECT_EQ(fields.at(line - 1).name, name) << line;
}

TEST_F(SavedGames, TheSeasonFiguresLoadAsSavedWhateverIsOwned) {
  // The game's earlier releases left rounding in the season figures: the
  // remainder of a share sale in the income, the drift of the running upkeep
  // in the expense. A load takes both as the file holds them; only the
  // workers' wages, which no file carries, are made from the expense that
  // nothing owned explains, each within 0..32767.
  const std::vector<std::string> fresh = savedLines();
  // The fresh file has zero income and expense, so each case edits from a clean base.
  ASSERT_EQ(fresh[kIncomeLine - 1], " 0 ");
  ASSERT_EQ(fresh[kExpenseLine - 1], " 0 ");
  using Edits = std::map<std::size_t, std::string>;
  struct Case {
    const char* what;
    Edits edits;
    std::vector<const char*> wages;  // of the workers hired, in order
  };
  // Each case loads as saved. The wages list only what the rest of the expense gives: 100 - 630
  // would be negative and gives 0. 98302 still caps at 32767. 1234 - 900 = 334 for one worker.
  const std::vector<Case> cases = {
      {"an income with nothing owned (a hand-made file)", {{kIncomeLine, " 2147483647 "}}, {}},
      {"an income below nothing", {{kIncomeLine, "-1 "}}, {}},
      {"the income of a bar whose marker is 0",
       {{kBarIncomeLine, " 800 "}, {kIncomeLine, " 800 "}},
       {}},
      {"a bar owned without its income", {{kBarLine, " 1 "}, {kBarIncomeLine, " 800 "}}, {}},
      {"a share sale's remainder beside the shares' income",
       {{kMicrosoftIncomeLine, " 1000 "}, {kIncomeLine, " 1001 "}},
       {}},
      {"shares' income left out", {{kMicrosoftIncomeLine, " 250 "}}, {}},
      {"an expense with nothing owned and no workers", {{kExpenseLine, " 500 "}}, {}},
      {"an upkeep drift of one without workers",
       {{kMotorcycleLine, " 1 "}, {kMotorcycleUpkeepLine, " 60 "}, {kExpenseLine, " 61 "}},
       {}},
      {"an expense below nothing", {{kExpenseLine, "-1 "}}, {}},
      {"the upkeep of a motorcycle not owned",
       {{kMotorcycleUpkeepLine, " 60 "}, {kExpenseLine, " 60 "}},
       {}},
      {"a doctor dismissed, his wage still paid",
       {{kDoctorWageLine, " 900 "}, {kExpenseLine, " 900 "}},
       {}},
      {"an expense below the bar's upkeep: no wage below nothing",
       {{kWorkersLine, " 2 "},
        {kHiredLine, " 2 "},
        {kBarLine, " 1 "},
        {kBarUpkeepLine, " 630 "},
        {kExpenseLine, " 100 "}},
       {"0", "0"}},
      {"workers hired at no wage",
       {{kWorkersLine, " 3 "}, {kHiredLine, " 3 "}, {kExpenseLine, " 0 "}},
       {"0", "0", "0"}},
      {"three workers at the widest wage",
       {{kWorkersLine, " 3 "}, {kHiredLine, " 3 "}, {kExpenseLine, " 98301 "}},
       {"32767", "32767", "32767"}},
      {"three workers paid past the widest wage",
       {{kWorkersLine, " 3 "}, {kHiredLine, " 3 "}, {kExpenseLine, " 98302 "}},
       {"32767", "32767", "32767"}},
      {"one worker beside a doctor",
       {{kWorkersLine, " 1 "},
        {kHiredLine, " 1 "},
        {kDoctorLine, " 1 "},
        {kDoctorWageLine, " 900 "},
        {kExpenseLine, " 1234 "}},
       {"334"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = fresh;
    for (const auto& [line, text] : c.edits) lines.at(line - 1) = text;
    platform.boxes.clear();
    ASSERT_TRUE(load(joinLines(lines)));
    EXPECT_TRUE(platform.boxes.empty());
    // The loaded value, written as a line, must equal the file's line byte for byte.
    EXPECT_EQ(integerLine(game().s.dohod), lines[kIncomeLine - 1]);
    EXPECT_EQ(integerLine(game().s.rashod), lines[kExpenseLine - 1]);
    EXPECT_EQ(game().control("txtdohod")->text(), var("dohod"));
    EXPECT_EQ(game().control("txtrashod")->text(), var("rashod"));
    // Wages are checked for the workers hired, numbered from 1.
    for (std::size_t k = 0; k < c.wages.size(); ++k)
      EXPECT_EQ(var("rashodrabochego(" + std::to_string(k + 1) + ")"), c.wages[k]) << k + 1;
  }
}

// Any game play makes is one the loader takes: a long mixed run of
// purchases, sales, hires, dismissals, trades and seasons, saved after every
// step, each save checked as the loader checks it.
TEST_F(SavedGames, EveryGamePlayMakesLoadsAgain) {
  // Each of 1500 random steps clicks a control, then checks that the saved game decodes and passes
  // check.
  Torgov& t = game();
  GameState& g = program.state();
  platform.rngFill = 0.3f;  // quiet seasons: nobody dies, nothing is lost
  // A fixed seed, so a failing step can be reproduced.
  std::mt19937 gen(19990301);
  auto pick = [&](std::size_t lo, std::size_t hi) {
    return std::uniform_int_distribution<std::size_t>(lo, hi)(gen);
  };
  std::size_t seasons = 0;
  for (int step = 0; step < 1500; ++step) {
    // About one step in twenty resets cash to a random amount of up to 30000000, so purchases stay
    // possible and cash varies.
    if (pick(0, 19) == 0) g.nalichnie = static_cast<std::int32_t>(pick(0, 30000000));
    const std::size_t a = pick(0, kAssetCount - 1);
    const std::size_t m = pick(0, kStaffCount - 1);
    const std::size_t c = pick(0, kCompanyCount - 1);
    std::string where;
    // Eleven outcomes. Buying an asset and hiring a worker get two each, and only 10 (the default)
    // ends a season.
    switch (pick(0, 10)) {
      case 0:
      case 1:
        t.assetControls[a].cmd->click();
        where = "buying " + std::string(kAssets[a].stem);
        break;
      case 2:
        t.assetControls[a].chk->click();
        where = "selling " + std::string(kAssets[a].stem);
        break;
      case 3:
      case 4:
        t.cmdraboci.click();
        where = "hiring a worker";
        break;
      case 5:
        t.cmdrabocisell.click();
        where = "dismissing a worker";
        break;
      case 6:
        t.staffControls[m].cmd->click();
        where = "hiring " + std::string(kStaff[m].stem);
        break;
      case 7:
        t.staffControls[m].chk->click();
        where = "dismissing " + std::string(kStaff[m].stem);
        break;
      case 8:
        t.companyControls[c].cmdp->click();
        where = "buying a share of " + std::string(kCompanies[c].stem);
        break;
      case 9:
        t.companyControls[c].cmdm->click();
        where = "selling a share of " + std::string(kCompanies[c].stem);
        break;
      default:
        // After 60 seasons the step is skipped by continue, before the checks below.
        if (seasons == 60) continue;
        ++seasons;
        t.cmdendturn.click();
        // Ending a season may open the summary window et. It is closed so the next click reaches
        // the main window.
        if (auto* summary = program.find<et>()) summary->cmdok.click();
        where = "ending a season";
        break;
    }
    SCOPED_TRACE("step " + std::to_string(step) + ", " + where);
    ASSERT_EQ(program.torgov(), &t) << "the game ended";
    platform.boxes.clear();
    // Each step round-trips through encode, the code page and decode, then check applies the
    // cross-line rules.
    const auto decoded = save_text::decode(win1251(save_text::encode(g)));
    const GameState* saved = std::get_if<GameState>(&decoded);
    ASSERT_NE(saved, nullptr);
    const std::optional<save_text::LoadProblem> problem = save_text::check(*saved);
    // The message is streamed only when the assertion fails, so problem is dereferenced only when
    // it holds a value.
    ASSERT_FALSE(problem.has_value()) << "line " << problem->line << ": " << problem->what;
  }
  EXPECT_EQ(seasons, 60u);
}

// The write fails after `written` bytes of the temporary file, as a full disk
// would make it, and the temporary is gone again.
class FailingPlatform : public test::FakePlatform {
 public:
  // Bytes of the temporary written before the failure. The default is 100.
  std::size_t written = 100;
  // The partial temporary appears and is erased before false is returned, so the store ends as it
  // began.
  bool writeFile(const std::string& path, const std::string& bytes) override {
    files[path + ".tmp~"] = bytes.substr(0, written);
    files.erase(path + ".tmp~");
    return false;
  }
};

// A failed write must leave the existing file and report in a box.
TEST(SavingFails, AFailedSaveSaysSoAndLeavesTheOldFile) {
  FailingPlatform platform;
  platform.inputs = {"", ""};
  platform.rngFill = 0.5f;
  Program program(platform);
  program.start();
  platform.files["game1.trg"] = "the old game";
  // failsave has no extension. The expected file name shows that ".trg" is added.
  program.state().failsave = "game1";
  EXPECT_FALSE(program.torgov()->bizsavegame());
  EXPECT_EQ(platform.files, (std::map<std::string, std::string>{{"game1.trg", "the old game"}}));
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].title, "Игра не сохранена");
  EXPECT_EQ(platform.boxes[0].text, "Не удалось записать файл game1.trg. Игра не сохранена.");
}

// "中" has no byte in Windows-1251, so encoding fails and no file is written.
TEST_F(SavedGames, ANameOutsideTheCodePageIsNotSaved) {
  program.state().imia = "Пётр 中";
  program.state().failsave = "game1";
  EXPECT_FALSE(game().bizsavegame());
  EXPECT_TRUE(platform.files.empty());
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].title, "Игра не сохранена");
}

// ---- the dialog's path ------------------------------------------------

TEST_F(SavedGames, ThePathJoinsDirectoryAndNameWithoutDoublingTheRoot) {
  const fs::path dir =
      fs::temp_directory_path() / ("torgov-save-dialog-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  struct Case {
    std::string directory;
    const char* typed;
    std::string written;
  };
  // "/" plus a name gives "/game1.trg", not "//game1.trg". ".TRG" becomes ".trg", and a doubled
  // extension is kept.
  const std::vector<Case> cases = {
      {"/", "game1", "/game1.trg"},
      {"/", "game1.trg", "/game1.trg"},
      {dir.string(), "game1", (dir / "game1.trg").string()},
      {dir.string(), "game1.TRG", (dir / "game1.trg").string()},
      {dir.string(), "game1.trg.trg", (dir / "game1.trg.trg").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory + " + " + c.typed);
    platform.files.clear();
    program.state().rezimsave = kTrue;
    program.state().rezimload = kFalse;
    savegame& dialog = program.open<savegame>();
    dialog.Dirsave.select(c.directory);
    dialog.txtsavegame.type(c.typed);
    dialog.cmdsave.click();
    ASSERT_EQ(platform.files.size(), 1u);
    EXPECT_EQ(platform.files.begin()->first, c.written);
    // A successful save closes the dialog.
    EXPECT_EQ(program.find<savegame>(), nullptr);
  }
  fs::remove_all(dir);
}

TEST_F(SavedGames, ANameWithAControlCharacterIsRefusedAndNothingIsWritten) {
  const fs::path dir =
      fs::temp_directory_path() / ("torgov-save-control-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Files a name cut short at its zero byte would land on, or ask about.
  std::ofstream(dir / "game", std::ios::binary) << "not a game";
  std::ofstream(dir / "game.trg", std::ios::binary) << "an old game";
  // Names with a zero byte are built with explicit lengths, because a plain literal would end at
  // the zero.
  const std::vector<std::string> names = {std::string("game\0.trg", 9),
                                          std::string("game\0", 5),
                                          std::string("\0", 1),
                                          "game\tone",
                                          "game\n",
                                          "\rgame",
                                          "\x01",
                                          "game\x1B",
                                          "game\x1F",
                                          "game\x7F"};
  for (const std::string& name : names) {
    SCOPED_TRACE(::testing::PrintToString(name));
    platform.boxes.clear();
    program.state().rezimsave = kTrue;
    program.state().rezimload = kFalse;
    savegame& dialog = program.open<savegame>();
    dialog.Dirsave.select(dir.string());
    dialog.txtsavegame.type(name);
    dialog.cmdsave.click();
    EXPECT_TRUE(platform.files.empty());
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, "Имя файла");
    EXPECT_EQ(platform.boxes[0].icon, Icon::Stop);
    // The dialog stays for another name.
    ASSERT_EQ(program.find<savegame>(), &dialog);
    dialog.cmdexit.click();
  }
  // The boxes are cleared each round, so this checks the last name's message.
  EXPECT_EQ(platform.boxes[0].text,
            "В имени файла не должно быть управляющих знаков (табуляции, перевода строки и "
            "подобных)");
  std::vector<std::string> left;
  // Only the two files made beforehand remain: nothing was overwritten or added.
  for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"game", "game.trg"}));
  fs::remove_all(dir);
}

TEST_F(SavedGames, TheDirectoryListLeadsUpByDotDotToThePlainParent) {
  const fs::path dir = fs::temp_directory_path() / ("torgov-save-up-" + std::to_string(::getpid()));
  fs::create_directories(dir / "games");
  program.state().rezimload = kTrue;
  program.state().rezimsave = kFalse;
  savegame& dialog = program.open<savegame>();
  dialog.Dirsave.select((dir / "games").string());
  ASSERT_FALSE(dialog.Dirsave.items().empty());
  EXPECT_EQ(dialog.Dirsave.items().front(), "..");
  dialog.Dirsave.select((dir / "games" / "..").string());
  EXPECT_EQ(dialog.Dirsave.text(), dir.string());
  EXPECT_EQ(dialog.filesave.text(), dir.string());
  dialog.Dirsave.select("/");
  EXPECT_EQ(dialog.Dirsave.text(), "/");
  EXPECT_TRUE(dialog.Dirsave.items().empty() || dialog.Dirsave.items().front() != "..");
  dialog.cmdexit.click();
  fs::remove_all(dir);
}

// ---- the atomic write -------------------------------------------------

class AtomicWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    // Of its own process and test: other builds may run the same tests now.
    dir = fs::temp_directory_path() /
          ("torgov-atomic-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    target = (dir / "game1.trg").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Returns an empty string when the file cannot be opened.
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir;
  std::string target;
};

TEST_F(AtomicWrite, ReplacesTheWholeFileAndLeavesNoTemporary) {
  write(target, std::string(5000, 'o'));
  const std::string bytes = "new game\r\n";
  ASSERT_TRUE(writeFileAtomically(target, bytes));
  EXPECT_EQ(read(target), bytes);
  EXPECT_EQ(entries(), std::vector<std::string>{"game1.trg"});
  // Empty content is a valid write and creates the file.
  ASSERT_TRUE(writeFileAtomically((dir / "game2.trg").string(), ""));
  EXPECT_EQ(entries(), (std::vector<std::string>{"game1.trg", "game2.trg"}));
}

TEST_F(AtomicWrite, AWriteThatFailsPartWayLeavesTheOldFileByteForByte) {
  std::string old;
  for (int i = 0; i < 166; ++i) old += " " + std::to_string(i * 7919) + " \r\n";
  write(target, old);
  const std::string bytes(64 * 1024, 'x');
  // The system refuses to let any file grow past 4 KiB: the temporary is
  // written in part, then the write fails, as on a full disk.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  // With SIGXFSZ ignored, exceeding the limit makes the write fail with an error instead of ending
  // the process.
  void (*const oldHandler)(int) = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and the limits restored before any check, so a failing check cannot leave
  // the process limited.
  const bool written = writeFileAtomically(target, bytes);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_TRUE(read(target) == old) << "the old file changed";
  // No temporary is left behind.
  EXPECT_EQ(entries(), std::vector<std::string>{"game1.trg"});
}

TEST_F(AtomicWrite, FailsWithoutTouchingAnythingWhenTheFileCannotBeMade) {
  write(target, "old");
  // No such directory.
  EXPECT_FALSE(writeFileAtomically((dir / "missing" / "game1.trg").string(), "new"));
  // The target is a directory.
  fs::create_directory(dir / "folder.trg");
  EXPECT_FALSE(writeFileAtomically((dir / "folder.trg").string(), "new"));
  // The directory is neither replaced nor removed.
  EXPECT_TRUE(fs::is_directory(dir / "folder.trg"));
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(entries(), (std::vector<std::string>{"folder.trg", "game1.trg"}));
}

TEST_F(AtomicWrite, TheTemporaryPassesOverEveryFileAlreadyThereAndTouchesNone) {
  // "a.trg" leaves room for one digit after ".trg": ten names in all.
  const std::string target = (dir / "a.trg").string();
  std::vector<std::string> others;
  // Nine of the ten names are taken, leaving one for the temporary.
  for (char d = '0'; d <= '8'; ++d) {
    others.push_back(std::string(".trg") + d);
    write((dir / others.back()).string(), "another file " + others.back());
  }
  const auto othersUntouched = [&] {
    for (const std::string& name : others)
      EXPECT_EQ(read((dir / name).string()), "another file " + name);
  };
  // Writing twice shows the one free name is reused after the first rename.
  for (const char* bytes : {"a game", "the same game later"}) {
    ASSERT_TRUE(writeFileAtomically(target, bytes));
    EXPECT_EQ(read(target), bytes);
    othersUntouched();
  }
  // Every name taken: the save fails and touches nothing.
  others.emplace_back(".trg9");
  write((dir / others.back()).string(), "another file .trg9");
  EXPECT_FALSE(writeFileAtomically(target, "new"));
  EXPECT_EQ(read(target), "the same game later");
  othersUntouched();
  // The ten other files plus a.trg make eleven, and no temporary is left.
  EXPECT_EQ(entries().size(), 11u);
}

TEST_F(AtomicWrite, ANameThatFitsTheFileSystemIsWrittenOneTooLongFailsCleanly) {
  const long longest = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 16);
  // The name is exactly the longest the file system takes.
  const std::string fits = std::string(static_cast<std::size_t>(longest) - 4, 'n') + ".trg";
  ASSERT_TRUE(writeFileAtomically((dir / fits).string(), "a game"));
  EXPECT_EQ(read((dir / fits).string()), "a game");
  // A rewrite over the longest name works, so the temporary's name must fit in that length too.
  ASSERT_TRUE(writeFileAtomically((dir / fits).string(), "the same game later"));
  EXPECT_EQ(read((dir / fits).string()), "the same game later");
  const std::string tooLong = "n" + fits;
  // One character longer is refused, and nothing is created.
  EXPECT_FALSE(writeFileAtomically((dir / tooLong).string(), "a game"));
  EXPECT_EQ(entries(), std::vector<std::string>{fits});
}

// ---- what is read as a saved game -------------------------------------

TEST_F(AtomicWrite, OnlyARegularFileOfASavedGamesSizeIsReadAndNothingWaits) {
  // A pipe with no writer would block an ordinary open for ever, a device
  // like /dev/zero never ends: each is refused at once, unread.
  const std::string fifo = (dir / "канал.trg").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socket = (dir / "сокет.trg").string();
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path has a fixed size. The path must fit and leave a zero byte from the zero-initialised
  // address.
  ASSERT_LT(socket.size(), sizeof address.sun_path);
  std::copy(socket.begin(), socket.end(), address.sun_path);
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  fs::create_directory(dir / "папка.trg");
  const std::size_t limit = 64 * 1024;
  // Exactly the limit is read, one byte more is refused, and an empty file is read as empty.
  write((dir / "ровно.trg").string(), std::string(limit, 'x'));
  write((dir / "больше.trg").string(), std::string(limit + 1, 'x'));
  write((dir / "пустой.trg").string(), "");
  struct Case {
    std::string path;
    FileBytes read;
  };
  const std::vector<Case> cases = {
      {fifo, ReadRefusal::Pipe},
      {socket, ReadRefusal::Socket},
      {"/dev/zero", ReadRefusal::Device},
      {"/dev/null", ReadRefusal::Device},
      {(dir / "папка.trg").string(), ReadRefusal::Directory},
      {(dir / "больше.trg").string(), ReadRefusal::TooLarge},
      {(dir / "нет.trg").string(), ReadRefusal::Unopened},
      {(dir / "ровно.trg").string(), std::string(limit, 'x')},
      {(dir / "пустой.trg").string(), std::string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const FileBytes read = readRegularFile(c.path, limit);
    // Compares the variant alternative first, so a wrong kind of result shows before the value
    // comparison.
    EXPECT_EQ(read.index(), c.read.index());
    EXPECT_TRUE(read == c.read);
  }
  ::close(listening);
}

TEST_F(SavedGames, AFileThatIsNoRegularFileOrTooLargeIsRefusedByNameAndChangesNothing) {
  const fs::path dir = fs::temp_directory_path() / ("torgov-read-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "папка.trg");
  ASSERT_EQ(::mkfifo((dir / "канал.trg").c_str(), 0600), 0);
  std::ofstream(dir / "большой.trg", std::ios::binary)
      << std::string(save_text::kLargestFile + 1, ' ');
  struct Case {
    std::string path;
    std::string text;
  };
  const std::string notAGame = " не является сохранённой игрой: ";
  const std::vector<Case> cases = {
      {(dir / "канал.trg").string(),
       "Файл канал.trg" + notAGame + "это канал (FIFO), а не обычный файл."},
      {"/dev/zero", "Файл zero" + notAGame + "это устройство, а не обычный файл."},
      {(dir / "папка.trg").string(), "Файл папка.trg" + notAGame + "это папка, а не обычный файл."},
      {(dir / "большой.trg").string(),
       "Файл большой.trg" + notAGame + "он больше 64 КБ, а сохранённая игра всегда меньше."},
  };
  // realFiles makes the fake platform read the real file system.
  platform.realFiles = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    platform.boxes.clear();
    program.state().failload = c.path;
    const std::string before = stateAndWindow(program);
    EXPECT_FALSE(game().bizloadgame());
    EXPECT_EQ(stateAndWindow(program), before);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, "Игра не загружена");
    EXPECT_EQ(platform.boxes[0].text, c.text);
  }
  fs::remove_all(dir);
}

// ---- the saved games kept with the sources ----------------------------

// The fuzzer starts from these seeds as from real saved games: each must be
// one the loader takes, or the search starts from refusals.
TEST(SavedGameSeeds, EverySeedIsAGameTheLoaderTakes) {
  // Walks up from this source file until a directory holding fuzz/corpus is found, stopping at the
  // root.
  fs::path root = fs::absolute(__FILE__);
  while (root.has_parent_path() && root != root.parent_path() &&
         !fs::is_directory(root / "fuzz" / "corpus"))
    root = root.parent_path();
  std::size_t seeds = 0;
  for (const auto& e : fs::directory_iterator(root / "fuzz" / "corpus")) {
    SCOPED_TRACE(e.path().filename().string());
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto decoded = save_text::decode(bytes);
    const GameState* game = std::get_if<GameState>(&decoded);
    // On refusal, the decoder's problem text is shown.
    ASSERT_NE(game, nullptr) << std::get<save_text::LoadProblem>(decoded).what;
    const std::optional<save_text::LoadProblem> problem = save_text::check(*game);
    EXPECT_FALSE(problem.has_value()) << "line " << problem->line << ": " << problem->what;
    ++seeds;
  }
  // At least two seeds, so an empty or wrong directory fails.
  EXPECT_GE(seeds, 2u);
}

// ---- the code page ----------------------------------------------------

// The string literals of a source file that hold more than ASCII.
std::vector<std::string> russianLiterals(const std::string& source) {
  // A small scanner. It skips line and block comments, reads quoted literals with escapes kept,
  // and returns only the double-quoted ones holding a byte of 0x80 or more.
  std::vector<std::string> found;
  std::size_t i = 0;
  while (i < source.size()) {
    if (source.compare(i, 2, "//") == 0) {
      i = source.find('\n', i);
      if (i == std::string::npos) break;
    } else if (source.compare(i, 2, "/*") == 0) {
      i = source.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (source[i] == '\'' || source[i] == '"') {
      const char quote = source[i++];
      std::string literal;
      while (i < source.size() && source[i] != quote) {
        // A backslash and the byte after it are copied together, so an escaped quote does not end
        // the literal.
        if (source[i] == '\\') literal += source[i++];
        if (i < source.size()) literal += source[i++];
      }
      // Steps over the closing quote.
      ++i;
      const bool wide =
          std::any_of(literal.begin(), literal.end(), [](char c) { return (c & 0x80) != 0; });
      if (quote == '"' && wide) found.push_back(literal);
    } else {
      ++i;
    }
  }
  return found;
}

TEST_F(SavedGames, EveryRussianTextOfTheGameSurvivesTheCodePage) {
  std::vector<std::string> texts;
  // Every window, with what its controls show when it is made.
  std::vector<std::unique_ptr<Window>> windows;
  windows.push_back(std::make_unique<sloznostigri>(program));
  windows.push_back(std::make_unique<et>(program));
  windows.push_back(std::make_unique<zdorov>(program));
  windows.push_back(std::make_unique<payvhod>(program));
  windows.push_back(std::make_unique<kazino>(program));
  windows.push_back(std::make_unique<savegame>(program));
  windows.push_back(std::make_unique<gameover>(program));
  windows.push_back(std::make_unique<about>(program));
  windows.push_back(std::make_unique<help2>(program));
  // The main window plus each window made above, with what its controls show on creation.
  std::vector<const Window*> all{&game()};
  for (const auto& w : windows) all.push_back(w.get());
  for (const Window* w : all) {
    texts.push_back(w->caption());
    for (const Control* c : w->controls()) {
      texts.push_back(c->caption());
      texts.push_back(c->text());
      for (const std::string& item : c->items()) texts.push_back(item);
    }
  }
  for (const Hint& h : hints()) texts.push_back(h.text);
  for (const NewsItem& n : kNews) texts.emplace_back(n.text);
  for (std::int16_t z = -5; z <= 5; ++z) texts.emplace_back(zdorov::phrase(z));
  for (std::int16_t s = 1; s <= 4; ++s) texts.emplace_back(seasonName(s));
  for (std::int16_t d = 1; d <= 3; ++d) texts.emplace_back(difficultyName(d));
  // And every message and text written anywhere in the game's sources.
  fs::path src = fs::absolute(__FILE__);
  // Walks up to the directory holding src/persistence/save_text.cpp.
  while (src.has_parent_path() && src != src.parent_path() &&
         !fs::exists(src / "src" / "persistence" / "save_text.cpp"))
    src = src.parent_path();
  src /= "src";
  ASSERT_TRUE(fs::is_directory(src)) << src;
  std::size_t fromSources = 0;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(e.path(), std::ios::binary);
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::string& literal : russianLiterals(source)) {
      texts.push_back(std::move(literal));
      ++fromSources;
    }
  }
  // The messages alone are some hundreds; finding few means the search broke.
  EXPECT_GT(fromSources, 300u);

  std::size_t russian = 0;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const auto bytes = cp1251::encode(text);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(cp1251::decode(*bytes), text);
    // A text whose encoded size differs from its UTF-8 size holds Cyrillic: two bytes per letter
    // in UTF-8, one in the code page.
    if (bytes->size() != text.size()) ++russian;
  }
  // More than 400 texts must be Russian, so an empty gathering cannot pass.
  EXPECT_GT(russian, 400u);
}

}  // namespace
}  // namespace torgov
