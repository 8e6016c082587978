// SPDX-License-Identifier: GPL-3.0-or-later
#include "script.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace torgov::scripted {

namespace fs = std::filesystem;

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// Only spaces and tabs are trimmed; load has already removed each line's CR.
std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool isComment(std::string_view line) {
  const std::string_view t = trim(line);
  // Blank lines and lines whose first non-blank character is '#' count as comments.
  return t.empty() || t.front() == '#';
}

// The first word of a line and what follows it.
std::pair<std::string_view, std::string_view> splitVerb(std::string_view line) {
  // For example "  click  cmdgo " gives {"click", "cmdgo"}.
  const std::string_view t = trim(line);
  std::size_t end = 0;
  while (end < t.size() && !isBlank(t[end])) ++end;
  return {t.substr(0, end), trim(t.substr(end))};
}

struct Source {
  std::string path;  // as the runner names it
  std::vector<std::string> lines;
};

std::optional<Source> load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  // A directory opens as a stream on some systems, so it is rejected explicitly.
  if (!in || fs::is_directory(path)) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  // A leading three-byte mark is dropped so that it never becomes part of the first line's verb.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  Source src{.path = path, .lines = {}};
  std::size_t start = 0;
  // Lines are split on LF, and one trailing CR per line is dropped: "a\r\nb\n" gives {"a", "b",
  // ""}, and an empty file gives one empty line. Empty lines count as comments later.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    src.lines.push_back(std::move(line));
    if (end == text.size()) break;
    start = end + 1;
  }
  return src;
}

bool isWholeNumber(const std::string& s) {
  // An optional leading minus and then at least one digit, so "" and "-" are rejected; a plus sign
  // is not accepted.
  std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

bool oneOf(const std::string& s, std::initializer_list<std::string_view> options) {
  for (std::string_view o : options)
    if (s == o) return true;
  return false;
}

struct Arity {
  std::size_t min;
  std::size_t max;
  std::string_view usage;
};

const std::map<std::string, Arity, std::less<>>& arities() {
  // kMany as a maximum means no upper limit. The verbs listed here are the ones the reader
  // accepts; execute dispatches on the same names.
  constexpr std::size_t kMany = static_cast<std::size_t>(-1);
  static const std::map<std::string, Arity, std::less<>> table{
      {"rng", {1, kMany, "rng R [R ...]"}},
      {"rng-fill", {1, 1, "rng-fill R"}},
      {"input", {1, 1, "input TEXT"}},
      {"input-cancel", {0, 0, "input-cancel"}},
      {"confirm", {1, 1, "confirm yes|no|cancel"}},
      {"start", {0, 0, "start"}},
      {"click", {1, 1, "click CONTROL"}},
      {"hover", {1, 1, "hover CONTROL"}},
      {"type", {2, 2, "type CONTROL TEXT"}},
      {"select", {2, 2, "select CONTROL ITEM"}},
      {"close", {1, 1, "close WINDOW"}},
      {"expect", {2, 2, "expect CONTROL|WINDOW TEXT"}},
      {"expect-visible", {2, 2, "expect-visible CONTROL yes|no"}},
      {"expect-locked", {2, 2, "expect-locked CONTROL yes|no"}},
      {"expect-items", {1, kMany, "expect-items CONTROL [ITEM ...]"}},
      {"expect-tip", {2, 2, "expect-tip CONTROL TEXT"}},
      {"window", {2, 2, "window WINDOW open|closed"}},
      {"message", {2, 3, "message TITLE TEXT [info|stop|question]"}},
      {"messages-drop", {0, 0, "messages-drop"}},
      {"var", {2, 2, "var NAME VALUE"}},
      {"set", {2, 2, "set NAME VALUE"}},
      {"ended", {0, 0, "ended"}},
      {"make-file", {1, 1, "make-file PATH, then lines `| TEXT`"}},
      {"file", {2, 4, "file PATH lines N | line K TEXT | missing | same-as OTHER"}},
  };
  return table;
}

// What is wrong with a command's arguments, or the empty text.
std::string checkCommand(const Command& c) {
  const auto it = arities().find(c.verb);
  if (it == arities().end()) return "unknown command `" + c.verb + "`";
  const Arity& a = it->second;
  // The argument count is checked first, so the arg(i) calls below stay in range.
  if (c.args.size() < a.min || c.args.size() > a.max) return "usage: " + std::string(a.usage);
  const auto arg = [&](std::size_t i) -> const std::string& { return c.args[i].text; };
  if (c.verb == "rng" || c.verb == "rng-fill") {
    for (const Arg& r : c.args)
      if (!parseRandom(r.text))
        return "random value " + quote(r.text) + " is not a decimal fraction in [0, 1)";
  } else if (c.verb == "confirm") {
    if (!oneOf(arg(0), {"yes", "no", "cancel"})) return "usage: " + std::string(a.usage);
  } else if (c.verb == "expect-visible" || c.verb == "expect-locked") {
    if (!oneOf(arg(1), {"yes", "no"})) return "usage: " + std::string(a.usage);
  } else if (c.verb == "window") {
    if (!oneOf(arg(1), {"open", "closed"})) return "usage: " + std::string(a.usage);
  } else if (c.verb == "message") {
    if (c.args.size() == 3 && !oneOf(arg(2), {"info", "stop", "question"}))
      return "usage: " + std::string(a.usage);
  } else if (c.verb == "file") {
    const std::string& what = arg(1);
    // A "line" K must be at most 9 digits and at least 1, which keeps the interpreter's stoll and
    // its k - 1 index in range.
    const bool ok = (what == "lines" && c.args.size() == 3 && isWholeNumber(arg(2))) ||
                    (what == "line" && c.args.size() == 4 && isWholeNumber(arg(2)) &&
                     arg(2).size() <= 9 && std::atoi(arg(2).c_str()) >= 1) ||
                    (what == "missing" && c.args.size() == 2) ||
                    (what == "same-as" && c.args.size() == 3);
    if (!ok) return "usage: " + std::string(a.usage);
  }
  return {};
}

// The argument of a make-file content line: `| TEXT`, quoted when it has
// blanks at either end or is empty.
std::optional<std::string> contentLine(std::string_view rest, std::string& error) {
  // "|" alone gives an empty line, "| text" gives "text", "|  x" keeps " x" because only one blank
  // is removed, and a quoted form such as "| \" a \"" keeps its outer blanks.
  if (rest.empty()) return std::string();
  if (rest.front() != ' ') {
    error = "a content line is `|`, one blank, then the text";
    return std::nullopt;
  }
  rest.remove_prefix(1);
  if (!rest.empty() && rest.front() == '"') {
    std::vector<Arg> args;
    if (auto problem = lexArgs(rest, args)) {
      error = *problem;
      return std::nullopt;
    }
    if (args.size() != 1) {
      error = "a quoted content line holds one quoted text and nothing after it";
      return std::nullopt;
    }
    return args[0].text;
  }
  return std::string(rest);
}

class Reader {
 public:
  // Appends the commands of src from line `i` to the scenario, up to the next
  // `scenario` line (top level) or the end of the file (include).
  void body(const Source& src, std::size_t& i, const std::string& via, bool top, Scenario& sc) {
    // `i` is shared with the caller, so top-level reading resumes at the next `scenario` line. On
    // an error it returns early with sc.error set, and callers check that field.
    while (i < src.lines.size()) {
      const std::string& line = src.lines[i];
      const Location where{.file = src.path, .line = static_cast<int>(i) + 1, .via = via};
      if (isComment(line)) {
        ++i;
        continue;
      }
      const auto [verb, rest] = splitVerb(line);
      if (verb == "scenario") {
        if (top) return;
        return error(sc, where, "an included file holds no `scenario` line");
      }
      ++i;
      if (verb.starts_with("|")) return error(sc, where, "a content line outside make-file");
      Command cmd{.where = where, .verb = std::string(verb), .args = {}, .content = {}};
      if (auto problem = lexArgs(rest, cmd.args)) return error(sc, where, *problem);
      // An include is spliced in place: its commands join this scenario, and their locations carry
      // the via chain.
      if (cmd.verb == "include") {
        if (cmd.args.size() != 1) return error(sc, where, "usage: include PATH");
        include(src, where, cmd.args[0].text, sc);
        if (!sc.error.empty()) return;
        continue;
      }
      if (cmd.verb == "make-file") {
        // After make-file, every following line whose trimmed text starts with "|" is content; the
        // first other line, a '#' line included, ends it.
        while (i < src.lines.size()) {
          const std::string_view t = trim(src.lines[i]);
          if (!t.starts_with("|")) break;
          std::string problem;
          auto text = contentLine(t.substr(1), problem);
          if (!text) {
            return error(sc, {.file = src.path, .line = static_cast<int>(i) + 1, .via = via},
                         problem);
          }
          cmd.content.push_back(std::move(*text));
          ++i;
        }
      }
      if (std::string problem = checkCommand(cmd); !problem.empty())
        return error(sc, where, problem);
      sc.commands.push_back(std::move(cmd));
    }
  }

 private:
  void include(const Source& from, const Location& where, const std::string& target, Scenario& sc) {
    // An include path is taken relative to the folder of the file that names it.
    const std::string path =
        (fs::path(from.path).parent_path() / target).lexically_normal().generic_string();
    std::error_code ec;
    // A canonical key lets different spellings of one file be caught as a cycle; including_ is the
    // stack of files being read right now.
    const std::string key = fs::weakly_canonical(path, ec).string();
    for (const std::string& open : including_)
      if (open == key) return error(sc, where, "include cycle through " + path);
    std::string problem;
    const auto src = load(path, problem);
    if (!src) return error(sc, where, problem);
    // The chain grows outward, as in "included from a.scn:4, included from top.scn:2".
    std::string via = "included from " + from.path + ":" + std::to_string(where.line);
    if (!where.via.empty()) via += ", " + where.via;
    including_.push_back(key);
    std::size_t i = 0;
    body(*src, i, via, false, sc);
    including_.pop_back();
  }

  static void error(Scenario& sc, const Location& where, const std::string& text) {
    sc.error = text;
    sc.errorWhere = where;
  }

  std::vector<std::string> including_;
};

}  // namespace

std::string Location::str() const {
  // A line of 0 means the whole file, so only the path is printed.
  std::string s = line > 0 ? file + ":" + std::to_string(line) : file;
  if (!via.empty()) s += " (" + via + ")";
  return s;
}

std::optional<std::string> lexArgs(std::string_view line, std::vector<Arg>& out) {
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i == line.size()) return std::nullopt;
    Arg arg;
    if (line[i] == '"') {
      arg.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i];
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          arg.text += line[i + 1];
          i += 2;
          continue;
        }
        ++i;
        if (c == '"') {
          closed = true;
          break;
        }
        arg.text += c;
      }
      if (!closed) return "a quote is not closed";
      if (i < line.size() && !isBlank(line[i])) return "a closing quote must end its argument";
    } else {
      while (i < line.size() && !isBlank(line[i])) arg.text += line[i++];
    }
    out.push_back(std::move(arg));
  }
}

ScenarioFile readScenarioFile(const std::string& path) {
  ScenarioFile file{.path = path, .scenarios = {}, .error = {}, .errorWhere = {}};
  std::string problem;
  const auto src = load(path, problem);
  if (!src) {
    file.error = problem;
    file.errorWhere = {.file = path, .line = 0, .via = {}};
    return file;
  }
  Reader reader;
  std::size_t i = 0;
  // Each `scenario` line starts a new Scenario. A broken scenario is kept with its error, and
  // reading goes on at the next `scenario` line, so one bad scenario does not hide the others.
  while (i < src->lines.size()) {
    const std::string& line = src->lines[i];
    const Location where{.file = path, .line = static_cast<int>(i) + 1, .via = {}};
    ++i;
    if (isComment(line)) continue;
    const auto [verb, rest] = splitVerb(line);
    if (verb != "scenario") {
      file.error = "only comments may stand before the first `scenario` line";
      file.errorWhere = where;
      return file;
    }
    Scenario sc{.file = path,
                .where = where,
                .name = std::string(rest),
                .commands = {},
                .error = {},
                .errorWhere = {}};
    // A name may be written quoted like any argument.
    std::vector<Arg> args;
    // The unquoted text is kept as the name unless the quoted form lexes cleanly into exactly one
    // argument.
    if (!rest.empty() && rest.front() == '"' && !lexArgs(rest, args) && args.size() == 1)
      sc.name = args[0].text;
    if (sc.name.empty()) {
      sc.error = "a scenario needs a name";
      sc.errorWhere = where;
    } else {
      reader.body(*src, i, {}, true, sc);
    }
    if (!sc.error.empty()) {
      // Skip the rest of a broken scenario.
      while (i < src->lines.size() && splitVerb(src->lines[i]).first != "scenario") ++i;
    }
    file.scenarios.push_back(std::move(sc));
  }
  // A file with only comments is an error for the whole file.
  if (file.scenarios.empty()) {
    file.error = "the file holds no scenario";
    file.errorWhere = {.file = path, .line = 0, .via = {}};
  }
  return file;
}

std::optional<float> parseRandom(const std::string& text) {
  // Digits, optionally a point and more digits: a decimal fraction.
  std::size_t i = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  const std::size_t intDigits = i;
  std::size_t fracDigits = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      ++i;
      ++fracDigits;
    }
  }
  if (i != text.size() || intDigits + fracDigits == 0) return std::nullopt;
  const float r = std::strtof(text.c_str(), nullptr);
  if (!(r >= 0.0F && r < 1.0F)) return std::nullopt;
  return r;
}

}  // namespace torgov::scripted
