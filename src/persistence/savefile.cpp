#include "persistence/savefile.h"

#include <algorithm>
#include <optional>

#include "core/cp1251.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/prompts.h"
#include "core/registry.h"

namespace torgov {

namespace {

std::vector<std::string> buildLines() {
  std::vector<std::string> v = {
      "sloznost", "imia",   "vozrast",        "nalichnie", "nedvizimost",    "bank",
      "procenti", "kredit", "godikredita",    "rabocii",   "dohod",          "all",
      "god",      "sezon",  "nazvaniesezona", "rashod",    "nomerrabochego", "cenarabochego"};
  for (const StaffRow& row : kStaff) v.push_back("cena" + std::string(row.stem));
  v.push_back("normakredita");
  for (const StaffRow& row : kStaff) v.push_back(std::string(row.stem));
  for (const CompanyRow& row : kCompanies) v.push_back("novost" + std::string(row.stem));
  for (const char* name : {"brosokbirza", "srokjizni", "zdorovie", "brosokzdorovie", "polozenie",
                           "vybory", "brosokdraka", "vershina"})
    v.push_back(name);
  const auto businesses = [](auto field) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < kBusinessCount; ++i) out.push_back(field(kAssets[i]));
    return out;
  };
  const auto items = [](auto field) {
    std::vector<std::string> out;
    for (std::size_t i = kBusinessCount; i < kAssetCount; ++i) out.push_back(field(kAssets[i]));
    return out;
  };
  const auto append = [&v](const std::vector<std::string>& more) {
    v.insert(v.end(), more.begin(), more.end());
  };
  const auto marker = [](const AssetRow& r) { return std::string(r.stem); };
  const auto price = [](const AssetRow& r) { return std::string(r.cena); };
  const auto upkeep = [](const AssetRow& r) { return "rashod" + std::string(r.stem); };
  const auto income = [](const AssetRow& r) { return "dohod" + std::string(r.stem); };
  const auto paid = [](const AssetRow& r) { return "pokupka" + std::string(r.stem); };

  append(businesses(marker));
  v.push_back("rashodrabochego(51)");
  for (const StaffRow& row : kStaff) v.push_back("rashod" + std::string(row.stem));
  append(businesses(price));
  append(businesses(upkeep));
  append(businesses(income));
  append(businesses(paid));
  append(items(marker));
  append(items(upkeep));
  append(items(paid));
  append(items(price));
  for (const char* prefix : {"stoimost", "stoimostakcii", "prodazaakcii", "dahod", "pr"})
    for (const CompanyRow& row : kCompanies) v.push_back(prefix + std::string(row.stem));
  return v;
}

VarType typeOf(const std::string& name) {
  const auto open = name.find('(');
  return findVar(open == std::string::npos ? name : name.substr(0, open))->type;
}

// The narrower ranges a loaded value must keep, beyond its type's width.
struct Range {
  const char* name;
  std::int64_t lo;
  std::int64_t hi;
};

constexpr Range kRanges[] = {
    {"sloznost", 1, 3}, {"sezon", 1, 4},    {"zdorovie", -5, 5},       {"polozenie", 0, 5},
    {"vybory", 0, 4},   {"rabocii", 0, 50}, {"nomerrabochego", 0, 50},
};

// Money the game never lets fall below zero: prices, amounts paid and fixed
// at purchase, the deposit, the loan and its years, the credit limit.
bool neverNegative(const std::string& name) {
  for (const char* fixed :
       {"bank", "kredit", "godikredita", "normakredita", "cenarabochego", "procenti"})
    if (name == fixed) return true;
  for (const StaffRow& row : kStaff)
    if (name == "cena" + std::string(row.stem) || name == "rashod" + std::string(row.stem))
      return true;
  for (const AssetRow& row : kAssets) {
    const std::string stem(row.stem);
    if (name == row.cena || name == "pokupka" + stem || name == "rashod" + stem ||
        name == "dohod" + stem)
      return true;
  }
  return false;
}

std::optional<Range> rangeOf(const std::string& name) {
  for (const Range& r : kRanges)
    if (name == r.name) return r;
  if (neverNegative(name)) return Range{"", 0, kI32Max};
  for (const StaffRow& row : kStaff)
    if (name == row.stem) return Range{"", 0, 1};
  for (const AssetRow& row : kAssets)
    if (name == row.stem) return Range{"", 0, 1};
  for (const CompanyRow& row : kCompanies) {
    if (name == "pr" + std::string(row.stem)) return Range{"", 0, 100};
    if (name == "novost" + std::string(row.stem)) return Range{"", 0, 5};
  }
  return std::nullopt;
}

std::string trimBlanks(const std::string& s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

// A sign and digits, however many: a number, even one too large for any
// variable, as opposed to a line that is no number at all.
bool isNumeral(const std::string& s) {
  const std::string t = trimBlanks(s);
  std::size_t i = t.empty() || (t[0] != '-' && t[0] != '+') ? 0 : 1;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

// A byte no line of a saved game holds: the control characters (a carriage
// return inside a line means its line ends were broken) and the one byte of
// the code page that stands for no character, which no name typed in the
// game can contain and no save could write back.
std::optional<unsigned char> strayByte(const std::string& line) {
  for (const char c : line) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || b == 0x98) return b;
  }
  return std::nullopt;
}

// A text is read from its first non-blank character up to the first comma
// or the end of the line, or, when it begins with a quote, up to the closing
// quote. Blanks at the end belong to the text: a name typed with them is
// written with them and must come back so.
std::string readText(const std::string& line) {
  std::size_t b = 0;
  while (b < line.size() && line[b] == ' ') ++b;
  if (b < line.size() && line[b] == '"') {
    const auto close = line.find('"', b + 1);
    return line.substr(b + 1, close == std::string::npos ? std::string::npos : close - b - 1);
  }
  const auto comma = line.find(',', b);
  return line.substr(b, comma == std::string::npos ? std::string::npos : comma - b);
}

}  // namespace

const std::vector<std::string>& saveLines() {
  static const std::vector<std::string> lines = buildLines();
  return lines;
}

std::string printInteger(long long value) {
  return value < 0 ? num(value) + " " : " " + num(value) + " ";
}

std::string writeSave(GameState& state) {
  std::string out;
  for (const std::string& name : saveLines()) {
    const std::optional<VarRef> ref = lookupVar(state, name);
    std::string line;
    switch (ref->type) {
      case VarType::I16:
        line = printInteger(*ref->i16);
        break;
      case VarType::I32:
        line = printInteger(*ref->i32);
        break;
      case VarType::Flag:
        line = *ref->i16 != 0 ? "True" : "False";
        break;
      case VarType::Text:
        line = *ref->text;
        break;
    }
    out += line;
    out += "\r\n";
  }
  return out;
}

bool readSave(const std::string& bytes, LoadedGame& game, LoadProblem& problem) {
  const std::vector<std::string>& names = saveLines();
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
    if (lines.size() > names.size()) break;
  }
  // Line by line first, so that broken line ends are found where they are;
  // then the count.
  game.values.assign(names.size(), {});
  for (std::size_t i = 0; i < std::min(lines.size(), names.size()); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    if (const auto stray = strayByte(lines[i])) {
      problem = {lineNo, "недопустимый символ с кодом " + num(*stray) + " (" + names[i] + ")"};
      return false;
    }
    const std::string text = cp1251::decode(lines[i]);
    const VarType type = typeOf(names[i]);
    std::string& value = game.values[i];
    if (type == VarType::Text) {
      value = readText(text);
      // Only a name the game itself would take can be saved again as it is.
      if (const std::string why = value.empty() ? "пустое имя" : nameProblem(value);
          names[i] == "imia" && !why.empty()) {
        problem = {lineNo, "такое имя игра не сохранит: " + why + " (" + names[i] + ")"};
        return false;
      }
      continue;
    }
    if (type == VarType::Flag) {
      const std::string word = trimBlanks(text);
      if (word != "True" && word != "False") {
        problem = {lineNo, "ожидалось True или False (" + names[i] + ")"};
        return false;
      }
      value = word == "True" ? "-1" : "0";
      continue;
    }
    const bool wide = type == VarType::I32;
    const std::int64_t lo = wide ? kI32Min : kI16Min;
    const std::int64_t hi = wide ? kI32Max : kI16Max;
    std::int64_t n = 0;
    if (!parseWhole(text, lo, hi, n)) {
      problem = {lineNo, isNumeral(text) ? "число вне пределов " + num(lo) + ".." + num(hi) + " (" +
                                               names[i] + ")"
                                         : "ожидалось целое число (" + names[i] + ")"};
      return false;
    }
    if (const auto range = rangeOf(names[i]); range && (n < range->lo || n > range->hi)) {
      problem = {lineNo, "значение " + num(n) + " вне допустимых пределов " + num(range->lo) +
                             ".." + num(range->hi) + " (" + names[i] + ")"};
      return false;
    }
    value = num(n);
  }
  if (lines.size() != names.size()) {
    const std::string needed = num(static_cast<std::int64_t>(names.size()));
    problem = {0, lines.size() < names.size()
                      ? "строк в файле " + num(static_cast<std::int64_t>(lines.size())) +
                            ", а нужно " + needed
                      : "строк в файле больше " + needed};
    return false;
  }
  // The lines that must agree with each other, checked once each is valid.
  const auto lineOf = [&](std::string_view name) {
    std::size_t i = 0;
    while (i + 1 < names.size() && names[i] != name) ++i;
    return i;
  };
  const std::size_t rabocii = lineOf("rabocii");
  const std::size_t nomer = lineOf("nomerrabochego");
  if (game.values[rabocii] != game.values[nomer]) {
    problem = {static_cast<int>(nomer) + 1, "нанятых рабочих " + game.values[nomer] +
                                                ", а в строке " + num(rabocii + 1) + " рабочих " +
                                                game.values[rabocii] + " (nomerrabochego)"};
    return false;
  }
  const std::size_t sezon = lineOf("sezon");
  const std::size_t nazvanie = lineOf("nazvaniesezona");
  std::int64_t number = 0;
  parseWhole(game.values[sezon], 1, 4, number);
  const std::string_view expected = seasonName(static_cast<std::int16_t>(number));
  if (game.values[nazvanie] != expected) {
    problem = {static_cast<int>(nazvanie) + 1, "сезон " + game.values[sezon] + " называется «" +
                                                   std::string(expected) + "», а не «" +
                                                   game.values[nazvanie] + "» (nazvaniesezona)"};
    return false;
  }
  // The workers' wages are not in the file: what the owned assets and staff
  // do not explain of the expense is theirs, and no wage is wider than 16 bits.
  const auto valueOf = [&](std::string_view name) {
    std::int64_t v = 0;
    parseWhole(game.values[lineOf(name)], kI32Min, kI32Max, v);
    return v;
  };
  std::int64_t explained = 0;
  for (const AssetRow& row : kAssets)
    if (valueOf(row.stem) == 1) explained += valueOf("rashod" + std::string(row.stem));
  for (const StaffRow& row : kStaff)
    if (valueOf(row.stem) == 1) explained += valueOf("rashod" + std::string(row.stem));
  const std::int64_t workers = valueOf("nomerrabochego");
  const std::size_t rashod = lineOf("rashod");
  if (workers > 0 && valueOf("rashod") - explained > kI16Max * workers) {
    problem = {static_cast<int>(rashod) + 1,
               "расход " + game.values[rashod] + " не сходится с тем, чем вы владеете (rashod)"};
    return false;
  }
  return true;
}

}  // namespace torgov
