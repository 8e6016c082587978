#include "persistence/save_text.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "core/cp1251.h"
#include "core/numbers.h"
#include "core/prompts.h"

namespace torgov::save_text {

namespace {

// The variable names in the order the game writes them.
std::vector<std::string> lineNames() {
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
  // The businesses come first in the asset table, the personal items after.
  const auto businesses = [&v](auto field) {
    for (std::size_t i = 0; i < kBusinessCount; ++i) v.push_back(field(kAssets[i]));
  };
  const auto items = [&v](auto field) {
    for (std::size_t i = kBusinessCount; i < kAssetCount; ++i) v.push_back(field(kAssets[i]));
  };
  const auto marker = [](const AssetRow& r) { return std::string(r.stem); };
  const auto price = [](const AssetRow& r) { return std::string(r.cena); };
  const auto upkeep = [](const AssetRow& r) { return "rashod" + std::string(r.stem); };
  const auto income = [](const AssetRow& r) { return "dohod" + std::string(r.stem); };
  const auto paid = [](const AssetRow& r) { return "pokupka" + std::string(r.stem); };

  businesses(marker);
  v.push_back("rashodrabochego(51)");
  for (const StaffRow& row : kStaff) v.push_back("rashod" + std::string(row.stem));
  businesses(price);
  businesses(upkeep);
  businesses(income);
  businesses(paid);
  items(marker);
  items(upkeep);
  items(paid);
  items(price);
  for (const char* prefix : {"stoimost", "stoimostakcii", "prodazaakcii", "dahod", "pr"})
    for (const CompanyRow& row : kCompanies) v.push_back(prefix + std::string(row.stem));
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
  const std::vector<std::string> names = lineNames();
  // A name that is not in the registry, or a line too many or too few, is a
  // fault of the program itself: no file could be read or written right.
  if (names.size() != kLineCount) std::abort();
  std::array<Field, kLineCount> table;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const std::optional<VarElement> element = findElement(names[i]);
    if (!element) std::abort();
    table[i] = {names[i], *element, formOf(element->desc->type)};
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
  int rashod = lineOf("rashod");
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

Bounds widthOf(VarType type) {
  return type == VarType::I16 ? Bounds{kI16Min, kI16Max} : Bounds{kI32Min, kI32Max};
}

// One line into its field of `state`; the problem if it holds no value the
// field may take.
std::optional<LoadProblem> readLine(const Field& field, std::string_view line, int lineNo,
                                    GameState& state) {
  const auto refuse = [&](const std::string& what) {
    return LoadProblem{lineNo, what + " (" + field.name + ")"};
  };
  if (const auto stray = strayByte(line))
    return refuse("недопустимый символ с кодом " + num(*stray));
  const VarRef ref = field.element.bind(state);
  const Bounds& bounds = field.element.desc->bounds;
  switch (field.form) {
    case LineForm::Text: {
      *ref.text = cp1251::decode(std::string(readText(line)));
      // Only a name the game itself would take can be saved again as it is.
      if (bounds.text == TextRule::PlayerName) {
        const std::string why = ref.text->empty() ? "пустое имя" : nameProblem(*ref.text);
        if (!why.empty()) return refuse("такое имя игра не сохранит: " + why);
      }
      return std::nullopt;
    }
    case LineForm::Flag: {
      const std::string_view word = trimBlanks(line);
      if (word != "True" && word != "False") return refuse("ожидалось True или False");
      *ref.i16 = word == "True" ? kTrue : kFalse;
      return std::nullopt;
    }
    case LineForm::Integer:
      break;
  }
  std::int64_t n = 0;
  if (!readNumeral(line, n)) return refuse("ожидалось целое число");
  const Bounds width = widthOf(ref.type);
  if (n < width.lo || n > width.hi)
    return refuse("число вне пределов " + num(width.lo) + ".." + num(width.hi));
  if (n < bounds.lo || n > bounds.hi)
    return refuse("значение " + num(n) + " вне допустимых пределов " + num(bounds.lo) + ".." +
                  num(bounds.hi));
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
    return LoadProblem{lines.nomerrabochego,
                       "нанятых рабочих " + num(s.nomerrabochego) + ", а в строке " +
                           num(lines.rabocii) + " рабочих " + num(s.rabocii) + " (nomerrabochego)"};
  if (const std::string_view expected = seasonName(s.sezon); s.nazvaniesezona != expected)
    return LoadProblem{lines.nazvaniesezona, "сезон " + num(s.sezon) + " называется «" +
                                                 std::string(expected) + "», а не «" +
                                                 s.nazvaniesezona + "» (nazvaniesezona)"};
  // The workers' wages are not in the file: what the owned assets and staff
  // do not explain of the expense is theirs, and no wage is wider than 16 bits.
  std::int64_t explained = 0;
  for (const AssetState& a : s.assets)
    if (a.marker == 1) explained += a.rashod;
  for (const StaffState& m : s.staff)
    if (m.marker == 1) explained += m.rashod;
  const std::int64_t workers = s.nomerrabochego;
  if (workers > 0 && s.rashod - explained > kI16Max * workers)
    return LoadProblem{lines.rashod,
                       "расход " + num(s.rashod) + " не сходится с тем, чем вы владеете (rashod)"};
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

void rebuildWages(GameState& s) {
  // The file carries the season expense but not the workers' wages: what the
  // owned assets and staff do not explain is the workers' share, spread over
  // them as evenly as whole dollars allow.
  std::int64_t explained = 0;
  for (const AssetState& a : s.assets)
    if (a.est == kTrue) explained += a.rashod;
  for (const StaffState& m : s.staff)
    if (m.est == kTrue) explained += m.rashod;
  const std::int64_t workers = s.nomerrabochego;
  if (workers <= 0) return;
  const std::int64_t share = std::max<std::int64_t>(std::int64_t{s.rashod} - explained, 0);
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
}

}  // namespace torgov::save_text
