// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/save_text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/cp1251.h"
#include "core/ledger.h"
#include "core/numbers.h"
#include "core/prompts.h"

namespace torgov::save_text {

namespace {

// The owned things as the descriptions need them, in the genitive: "цена
// бара", "наличие охраны". One row per member, in the order of its family.
struct AssetWord {
  Asset id;
  std::string_view genitive;
};
struct StaffWord {
  Staff id;
  std::string_view genitive;
};

// clang-format off
constexpr std::array<AssetWord, kAssetCount> kAssetWords{{
    {Asset::bar, "бара"}, {Asset::zabegalovka, "забегаловки"}, {Asset::dom, "дома"},
    {Asset::hotel3, "трёхзвёздочного отеля"}, {Asset::hotel4, "четырёхзвёздочного отеля"},
    {Asset::hotel5, "пятизвёздочного отеля"}, {Asset::airport, "аэропорта"},
    {Asset::fabrika, "фабрики"}, {Asset::zavod, "завода"}, {Asset::motocikl, "мотоцикла"},
    {Asset::car, "машины"}, {Asset::home, "квартиры"}, {Asset::willa, "виллы"},
    {Asset::air, "самолёта"}, {Asset::castle, "дворца"},
}};
constexpr std::array<StaffWord, kStaffCount> kStaffWords{{
    {Staff::vrach, "врача"}, {Staff::advokat, "адвоката"}, {Staff::ohrana, "охраны"},
}};
// clang-format on
static_assert(matchesEnum(kAssetWords), "one word per asset, in enum order");
static_assert(matchesEnum(kStaffWords), "one word per staff member, in enum order");

std::string of(const AssetRow& row) {
  return std::string(kAssetWords[index(row.id)].genitive);
}
std::string of(const StaffRow& row) {
  return std::string(kStaffWords[index(row.id)].genitive);
}
// A company by the name on its button.
std::string of(const CompanyRow& row) {
  return std::string(row.caption);
}

struct Line {
  std::string name;
  Description said;
};

// The lines in the order the game writes them: the variable each holds and
// what the player is told it holds.
std::vector<Line> lineTable() {
  // The genders, short: the table reads as a list of words.
  constexpr Gender m = Gender::Masculine;
  constexpr Gender f = Gender::Feminine;
  constexpr Gender n = Gender::Neuter;
  constexpr Gender pl = Gender::Plural;
  std::vector<Line> v = {{"sloznost", {"сложность", f}},
                         {"imia", {"имя игрока", n}},
                         {"vozrast", {"возраст", m}},
                         {"nalichnie", {"наличные", pl}},
                         {"nedvizimost", {"стоимость недвижимости", f}},
                         {"bank", {"сумма в банке", f}},
                         {"procenti", {"проценты по вкладу", pl}},
                         {"kredit", {"кредит", m}},
                         {"godikredita", {"число лет в долгу", n}},
                         {"rabocii", {"число рабочих", n}},
                         {"dohod", {"доход в сезон", m}},
                         {"all", {"состояние", n}},
                         {"god", {"год", m}},
                         {"sezon", {"номер сезона", m}},
                         {"nazvaniesezona", {"название сезона", n}},
                         {"rashod", {"расход в сезон", m}},
                         {"nomerrabochego", {"число нанятых рабочих", n}},
                         {"cenarabochego", {"цена рабочего", f}}};
  for (const StaffRow& row : kStaff)
    v.push_back({"cena" + std::string(row.stem), {"цена " + of(row), f}});
  v.push_back({"normakredita", {"предел кредита", m}});
  for (const StaffRow& row : kStaff)
    v.push_back({std::string(row.stem), {"наличие " + of(row), n}});
  for (const CompanyRow& row : kCompanies)
    v.push_back({"novost" + std::string(row.stem), {"оценка новостей о компании " + of(row), f}});
  const std::vector<Line> middle = {{"brosokbirza", {"бросок для новостей биржи", m}},
                                    {"srokjizni", {"срок жизни", m}},
                                    {"zdorovie", {"здоровье", n}},
                                    {"brosokzdorovie", {"бросок для здоровья", m}},
                                    {"polozenie", {"положение в обществе", n}},
                                    {"vybory", {"число лет после выборов", n}},
                                    {"brosokdraka", {"бросок для уличной драки", m}},
                                    {"vershina", {"отметка о вершине общества", f}}};
  v.insert(v.end(), middle.begin(), middle.end());
  // The businesses come first in the asset table, the personal items after.
  const auto businesses = [&v](auto line) {
    for (std::size_t i = 0; i < kBusinessCount; ++i) v.push_back(line(kAssets[i]));
  };
  const auto items = [&v](auto line) {
    for (std::size_t i = kBusinessCount; i < kAssetCount; ++i) v.push_back(line(kAssets[i]));
  };
  const auto marker = [](const AssetRow& r) {
    return Line{std::string(r.stem), {"наличие " + of(r), n}};
  };
  const auto price = [](const AssetRow& r) {
    return Line{std::string(r.cena), {"цена " + of(r), f}};
  };
  const auto upkeep = [](const AssetRow& r) {
    return Line{"rashod" + std::string(r.stem), {"расход " + of(r) + " в сезон", m}};
  };
  const auto income = [](const AssetRow& r) {
    return Line{"dohod" + std::string(r.stem), {"доход " + of(r) + " в сезон", m}};
  };
  const auto paid = [](const AssetRow& r) {
    return Line{"pokupka" + std::string(r.stem), {"цена покупки " + of(r), f}};
  };

  businesses(marker);
  // The wage of a worker one past the most that can be hired.
  v.push_back({"rashodrabochego(51)", {"зарплата 51-го рабочего", f}});
  for (const StaffRow& row : kStaff)
    v.push_back({"rashod" + std::string(row.stem), {"зарплата " + of(row), f}});
  businesses(price);
  businesses(upkeep);
  businesses(income);
  businesses(paid);
  items(marker);
  items(upkeep);
  items(paid);
  items(price);
  const std::array<std::pair<const char*, Description>, 5> exchange{{
      {"stoimost", {"стоимость компании ", f}},
      {"stoimostakcii", {"цена 1 процента акций ", f}},
      {"prodazaakcii", {"цена продажи 1 процента акций ", f}},
      {"dahod", {"доход от акций ", m}},
      {"pr", {"процент акций ", m}},
  }};
  for (const auto& [prefix, said] : exchange)
    for (const CompanyRow& row : kCompanies)
      v.push_back({prefix + std::string(row.stem), {said.text + of(row), said.gender}});
  return v;
}

LineForm formOf(VarType type) {
  switch (type) {
    case VarType::Flag:
      return LineForm::Flag;
    case VarType::Text:
      return LineForm::Text;
    case VarType::I16:
    case VarType::I32:
      break;
  }
  return LineForm::Integer;
}

std::array<Field, kLineCount> buildFields() {
  std::vector<Line> lines = lineTable();
  // The count follows from the families and is held to the format when the
  // program is built; a name that is not in the registry, or a table out of
  // step with its count, is a fault of the program itself: no file could be
  // read or written right.
  if (lines.size() != kLineCount) std::abort();
  std::array<Field, kLineCount> table;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const std::optional<VarElement> element = findElement(lines[i].name);
    if (!element) std::abort();
    table[i] = {std::move(lines[i].name), std::move(lines[i].said), *element,
                formOf(element->desc->type)};
  }
  return table;
}

// The line (1-based) of a variable, for the rules that span lines.
int lineOf(std::string_view name) {
  const auto& all = fields();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].name == name) return static_cast<int>(i) + 1;
  std::abort();
}

struct RuleLines {
  int rabocii = lineOf("rabocii");
  int nomerrabochego = lineOf("nomerrabochego");
  int nazvaniesezona = lineOf("nazvaniesezona");
};

const RuleLines& ruleLines() {
  static const RuleLines lines;
  return lines;
}

// The field in a state. Reading through a const state binds it as the
// registry binds any state; nothing is written through it.
VarRef in(const Field& field, const GameState& state) {
  return field.element.bind(const_cast<GameState&>(state));
}

// " 5 " or "-5 ", with its line end, in one piece.
void appendIntegerLine(std::string& out, std::int64_t value) {
  char line[32];
  char* end = line;
  if (value >= 0) *end++ = ' ';
  end = std::to_chars(end, line + sizeof line, value).ptr;
  for (const char c : {' ', '\r', '\n'}) *end++ = c;
  out.append(line, end);
}

std::string_view trimBlanks(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

// A sign and digits between blanks, however many digits: a number, even one
// too large for any variable, as opposed to a line that is no number at all.
// A value past both widths is kept just past them.
bool readNumeral(std::string_view line, std::int64_t& out) {
  const std::string_view t = trimBlanks(line);
  std::size_t i = t.empty() || (t[0] != '-' && t[0] != '+') ? 0 : 1;
  if (i == t.size()) return false;
  std::int64_t v = 0;
  for (std::size_t k = i; k < t.size(); ++k) {
    if (t[k] < '0' || t[k] > '9') return false;
    if (v <= kI32Max + 1) v = v * 10 + (t[k] - '0');
  }
  out = t[0] == '-' ? -v : v;
  return true;
}

// A byte no line of a saved game holds: the control characters (a carriage
// return inside a line means its line ends were broken) and the one byte of
// the code page that stands for no character, which no name typed in the
// game can contain and no save could write back.
std::optional<unsigned char> strayByte(std::string_view line) {
  for (const char c : line) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || b == 0x98) return b;
  }
  return std::nullopt;
}

// A text is read from its first non-blank character up to the first comma
// or the end of the line, or, when it begins with a quote, up to the closing
// quote. Blanks at the end belong to the text: a name typed with them is
// written with them and must come back so. Blanks, quotes and commas are the
// same bytes in the code page as in the game's text.
std::string_view readText(std::string_view line) {
  std::size_t b = 0;
  while (b < line.size() && line[b] == ' ') ++b;
  if (b < line.size() && line[b] == '"') {
    const auto close = line.find('"', b + 1);
    return line.substr(b + 1, close == std::string_view::npos ? close : close - b - 1);
  }
  return line.substr(b, line.find(',', b) - b);
}

// "должна" for "сложность", "должны" for "наличные".
std::string_view must(Gender gender) {
  switch (gender) {
    case Gender::Masculine:
      return "должен";
    case Gender::Feminine:
      return "должна";
    case Gender::Neuter:
      return "должно";
    case Gender::Plural:
      break;
  }
  return "должны";
}

// What a number line must hold, said the same whichever way it went wrong:
// a letter, a number past any variable, a value play cannot reach.
std::string integerRule(const Field& field) {
  const Bounds& bounds = field.element.desc->bounds;
  const Bounds width = widthOf(field.element.desc->type);
  const std::int64_t lo = std::max(bounds.lo, width.lo);
  const std::int64_t hi = std::min(bounds.hi, width.hi);
  const Description& said = field.said;
  // An owned thing's marker: 1 owned, 0 not.
  if (lo == 0 && hi == 1) return said.text + " отмечается 0 или 1";
  std::string rule = said.text + " " + std::string(must(said.gender)) + " быть ";
  // A few values are named one by one: "1, 2 или 3".
  if (hi - lo < 4) {
    for (std::int64_t v = lo; v <= hi; ++v)
      rule += (v == lo ? "" : v == hi ? " или " : ", ") + num(v);
    return rule;
  }
  return rule + "целым числом от " + num(lo) + " до " + num(hi);
}

// One line into its field of `state`; the problem if it holds no value the
// field may take.
std::optional<LoadProblem> readLine(const Field& field, std::string_view line, int lineNo,
                                    GameState& state) {
  const auto refuse = [lineNo](std::string what) { return LoadProblem{lineNo, std::move(what)}; };
  if (const auto stray = strayByte(line))
    return refuse("недопустимый символ с кодом " + num(*stray) + " там, где " +
                  std::string(must(field.said.gender)) + " быть " + field.said.text);
  const VarRef ref = field.element.bind(state);
  const Bounds& bounds = field.element.desc->bounds;
  switch (field.form) {
    case LineForm::Text: {
      *ref.text = cp1251::decode(std::string(readText(line)));
      // Only a name the game itself would take can be saved again as it is.
      if (bounds.text == TextRule::PlayerName) {
        const std::string why = ref.text->empty() ? "пустое имя" : nameProblem(*ref.text);
        if (!why.empty()) return refuse(field.said.text + " не годится: " + why);
      }
      return std::nullopt;
    }
    case LineForm::Flag: {
      const std::string_view word = trimBlanks(line);
      if (word != "True" && word != "False")
        return refuse(field.said.text + " " + std::string(must(field.said.gender)) +
                      " быть True или False");
      *ref.i16 = word == "True" ? kTrue : kFalse;
      return std::nullopt;
    }
    case LineForm::Integer:
      break;
  }
  std::int64_t n = 0;
  if (!readNumeral(line, n)) return refuse(integerRule(field));
  const Bounds width = widthOf(ref.type);
  if (n < width.lo || n > width.hi || n < bounds.lo || n > bounds.hi)
    return refuse(integerRule(field));
  if (ref.type == VarType::I16)
    *ref.i16 = static_cast<std::int16_t>(n);
  else
    *ref.i32 = static_cast<std::int32_t>(n);
  return std::nullopt;
}

// Line by line first, so that broken line ends are found where they are;
// then the count. A line ends at LF, a CR before it belongs to the line end.
std::optional<LoadProblem> readLines(std::string_view bytes, GameState& state) {
  const auto& table = fields();
  std::size_t start = 0;
  std::size_t count = 0;
  while (start < bytes.size() && count < kLineCount) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (auto problem = readLine(table[count], line, static_cast<int>(count) + 1, state))
      return problem;
    ++count;
    start = end + 1;
  }
  const std::string needed = num(static_cast<std::int64_t>(kLineCount));
  if (start < bytes.size()) return LoadProblem{0, "строк в файле больше " + needed};
  if (count < kLineCount)
    return LoadProblem{
        0, "строк в файле " + num(static_cast<std::int64_t>(count)) + ", а нужно " + needed};
  return std::nullopt;
}

}  // namespace

const std::array<Field, kLineCount>& fields() {
  static const std::array<Field, kLineCount> table = buildFields();
  return table;
}

std::string encode(const GameState& state) {
  std::string out;
  out.reserve(2048);
  for (const Field& field : fields()) {
    const VarRef ref = in(field, state);
    switch (field.form) {
      case LineForm::Integer:
        appendIntegerLine(out, ref.type == VarType::I32 ? std::int64_t{*ref.i32} : *ref.i16);
        break;
      case LineForm::Flag:
        out += *ref.i16 != 0 ? "True\r\n" : "False\r\n";
        break;
      case LineForm::Text:
        out += *ref.text;
        out += "\r\n";
        break;
    }
  }
  return out;
}

std::variant<GameState, LoadProblem> decode(std::string_view bytes) {
  std::variant<GameState, LoadProblem> result;
  if (auto problem = readLines(bytes, std::get<GameState>(result))) result = std::move(*problem);
  return result;
}

std::optional<LoadProblem> check(const GameState& s) {
  const RuleLines& lines = ruleLines();
  if (s.rabocii != s.nomerrabochego)
    return LoadProblem{lines.nomerrabochego, "рабочих нанято " + num(s.nomerrabochego) +
                                                 ", а в строке " + num(lines.rabocii) + " их " +
                                                 num(s.rabocii)};
  if (const std::string_view expected = seasonName(s.sezon); s.nazvaniesezona != expected)
    return LoadProblem{lines.nazvaniesezona, "сезон " + num(s.sezon) + " называется «" +
                                                 std::string(expected) + "», а не «" +
                                                 s.nazvaniesezona + "»"};
  return std::nullopt;
}

void copySaved(const GameState& from, GameState& to) {
  for (const Field& field : fields()) {
    const VarRef source = in(field, from);
    const VarRef target = field.element.bind(to);
    switch (source.type) {
      case VarType::I16:
      case VarType::Flag:
        *target.i16 = *source.i16;
        break;
      case VarType::I32:
        *target.i32 = *source.i32;
        break;
      case VarType::Text:
        *target.text = *source.text;
        break;
    }
  }
}

namespace {

// What the owned assets and staff cost a season, all of the expense that
// the file explains by itself.
std::int64_t ownedUpkeep(const GameState& s) {
  std::int64_t explained = 0;
  for (const AssetState& a : s.assets)
    if (a.est == kTrue) explained += a.rashod;
  for (const StaffState& m : s.staff)
    if (m.est == kTrue) explained += m.rashod;
  return explained;
}

void rebuildWages(GameState& s) {
  // The file carries the season expense but not the workers' wages: what the
  // owned assets and staff do not explain is the workers' share, spread over
  // them as evenly as whole dollars allow. A file of the earlier releases
  // may leave less than nothing (no wage is negative) or more than sixteen
  // bits a worker (no wage is wider): each wage keeps its range, and the
  // rest stays in the expense with nothing owned to explain it.
  const std::int64_t workers = s.nomerrabochego;
  if (workers <= 0) return;
  const std::int64_t share = std::max<std::int64_t>(std::int64_t{s.rashod} - ownedUpkeep(s), 0);
  const std::int64_t base = share / workers;
  const std::int64_t extra = share % workers;
  for (std::int64_t k = 1; k <= workers; ++k)
    s.rashodrabochego[static_cast<std::size_t>(k)] = clamp16(base + (k <= extra ? 1 : 0));
}

}  // namespace

void apply(const GameState& loaded, GameState& game) {
  copySaved(loaded, game);
  for (AssetState& a : game.assets) a.est = a.marker == 1 ? kTrue : kFalse;
  for (StaffState& m : game.staff) m.est = m.marker == 1 ? kTrue : kFalse;
  rebuildWages(game);
  // A loaded game is a fresh start of the count; its past seasons keep
  // their books in the history.
  openLedger(game);
}

std::variant<GameState, LoadProblem> read(std::string_view bytes) {
  std::variant<GameState, LoadProblem> decoded = decode(bytes);
  if (const GameState* game = std::get_if<GameState>(&decoded))
    if (std::optional<LoadProblem> problem = check(*game)) return *std::move(problem);
  return decoded;
}

std::string refusalText(const std::string& fileName, const LoadProblem& problem) {
  return "Файл " + fileName + " не является сохранённой игрой: " +
         (problem.line > 0 ? "строка " + num(problem.line) + ": " : std::string()) + problem.what +
         ".";
}

FileBytes readFile(Platform& platform, const std::string& path) {
  return platform.readFile(path, kLargestFile);
}

std::string_view kindOf(ReadRefusal why) {
  switch (why) {
    case ReadRefusal::Directory:
      return "папка";
    case ReadRefusal::Pipe:
      return "канал (FIFO)";
    case ReadRefusal::Socket:
      return "сокет";
    case ReadRefusal::Device:
      return "устройство";
    case ReadRefusal::Unopened:
    case ReadRefusal::TooLarge:
      break;
  }
  return "файл";
}

std::string unreadableText(const std::string& fileName, ReadRefusal why) {
  switch (why) {
    case ReadRefusal::Unopened:
      return "Не удалось открыть файл " + fileName + ".";
    case ReadRefusal::TooLarge:
      return refusalText(fileName,
                         {0, "он больше " + num(static_cast<std::int64_t>(kLargestFile / 1024)) +
                                 " КБ, а сохранённая игра всегда меньше"});
    case ReadRefusal::Directory:
    case ReadRefusal::Pipe:
    case ReadRefusal::Socket:
    case ReadRefusal::Device:
      break;
  }
  return refusalText(fileName, {0, "это " + std::string(kindOf(why)) + ", а не обычный файл"});
}

}  // namespace torgov::save_text
