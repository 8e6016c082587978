// SPDX-License-Identifier: GPL-3.0-or-later
#include "interpreter.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/cp1251.h"
#include "core/numbers.h"
#include "core/registry.h"
#include "core/window.h"

namespace torgov::scripted {

namespace fs = std::filesystem;

namespace {

// The script ran out while modal windows were still open.
struct ScriptEnded {};

// The only window names a script may use; windowNamed rejects any other before asking the program.
constexpr std::array<std::string_view, 12> kWindowNames{
    "Torgov",   "sloznostigri", "et",    "zdorov", "payvhod", "kazino",
    "savegame", "gameover",     "about", "help2",  "istoria", "rekordy",
};

bool isWindowName(std::string_view name) {
  return std::find(kWindowNames.begin(), kWindowNames.end(), name) != kWindowNames.end();
}

// The verbs still allowed once the program has ended; `set` and `make-file` are not among them.
bool isCheck(const std::string& verb) {
  static const std::array<std::string_view, 11> checks{
      "expect",  "expect-visible", "expect-locked", "expect-items", "expect-tip", "window",
      "message", "messages-drop",  "var",           "ended",        "file",
  };
  return std::find(checks.begin(), checks.end(), verb) != checks.end();
}

[[noreturn]] void fail(std::string message) {
  // `where` is left empty here; runUntil fills it with the location of the innermost command
  // running.
  throw ScriptFailure{.message = std::move(message), .where = {}};
}

// For example {"a", "b"} becomes `[` + quote("a") + ` ` + quote("b") + `]`, and an empty list
// gives "[]".
std::string listOf(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? " " : "") + quote(items[i]);
  return out + "]";
}

std::string describe(const std::string& title, const std::string& text, const std::string& icon) {
  // The icon is added in parentheses only when it is non-empty; both expected and found message
  // boxes are described this way, so failure texts read alike.
  return quote(title) + " " + quote(text) + (icon.empty() ? "" : " (" + icon + ")");
}

const char* typeName(VarType type) {
  switch (type) {
    case VarType::I16:
      return "a 16-bit number";
    case VarType::I32:
      return "a 32-bit number";
    case VarType::Flag:
      return "a flag (-1/0, True/False)";
    case VarType::Text:
      return "a text";
  }
  return "?";
}

// The lines of a file written with CR LF; a last line without one counts too.
std::vector<std::string> crlfLines(const std::string& bytes) {
  // For example "a\r\nb" gives {"a", "b"} and "a\r\n" gives only {"a"}, because the loop stops at
  // the end. An empty file gives no lines, and a lone "\n" stays inside its line.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::optional<std::string> readBytes(const std::string& path) {
  std::error_code ec;
  // Only regular files and FIFOs are read; a missing path or a directory gives nullopt, and `ec`
  // keeps filesystem errors from throwing.
  if (!fs::is_regular_file(path, ec) && !fs::is_fifo(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

// platform_ refers into the stage, so stage_ has to be set up before it, as the declaration order
// makes it, and program_ is built on that platform.
Interpreter::Interpreter(const Scenario& scenario, std::unique_ptr<Stage> stage)
    : scenario_(scenario),
      stage_(std::move(stage)),
      platform_(stage_->platform()),
      program_(platform_) {
  platform_.attach(program_);
  // When the game opens a modal window, the platform calls this driver, which goes on playing
  // script commands until that window, named by its serial, is closed; this is how commands after
  // the opening one run inside it.
  platform_.setModalDriver([this](Window&, std::uint64_t serial) {
    runUntil([this, serial] { return !platform_.isOpen(serial); }, true);
  });
}

Outcome Interpreter::run() {
  try {
    for (;;) {
      try {
        // A ProgramEnded unwinds every nested runUntil to this point; the loop then sets ended_
        // and resumes at the top level from the command after the one that ended the program, so
        // any trailing checks still run.
        runUntil({}, false);
        break;
      } catch (const ProgramEnded&) {
        // Everything unwound to here; only checks may follow.
        ended_ = true;
      }
    }
  } catch (const ScriptEnded&) {
    // The script ended inside a modal window: nothing more to play, the
    // end-of-scenario checks still hold.
  } catch (const ScriptFailure& f) {
    std::string message = f.message;
    const auto& pending = platform_.messages();
    // The first unchecked message box is added to the failure text as a hint to what the game
    // showed.
    if (!pending.empty()) {
      message +=
          " [unchecked message box " +
          describe(pending.front().title, pending.front().text, iconName(pending.front().icon)) +
          "]";
    }
    return {.passed = false, .where = f.where.value_or(scenario_.where.str()), .message = message};
  }
  const auto& pending = platform_.messages();
  // After the last command, any message box left unchecked fails the scenario. It is reported at
  // the command that raised it (its origin), or at the scenario line when origin is negative.
  if (!pending.empty()) {
    const auto& m = pending.front();
    const int origin = m.origin;
    std::string message =
        "message box " + describe(m.title, m.text, iconName(m.icon)) + " was never checked";
    if (pending.size() > 1) message += " (" + std::to_string(pending.size() - 1) + " more)";
    return {.passed = false,
            .where = origin >= 0 ? scenario_.commands[static_cast<std::size_t>(origin)].where.str()
                                 : scenario_.where.str(),
            .message = message};
  }
  return {};
}

void Interpreter::setActive(int index) {
  // The platform tags each new message box with this index, which run() later uses as the origin.
  platform_.setOrigin(index);
  if (progress_) progress_(index);
}

void Interpreter::runUntil(const std::function<bool()>& done, bool nested) {
  // An empty `done` means running to the end of the script. pc_ is advanced before execute, so a
  // nested runUntil started inside a command goes on from the next command.
  while (!done || !done()) {
    if (pc_ >= scenario_.commands.size()) {
      if (nested) throw ScriptEnded{};
      return;
    }
    const int index = static_cast<int>(pc_++);
    const Command& c = scenario_.commands[static_cast<std::size_t>(index)];
    // active_ is the stack of commands still running across nested loops. The guard's destructor
    // pops this command even on an exception and makes the enclosing one active again, so boxes
    // raised after a modal closes are tagged with the command that opened it.
    struct Active {
      Interpreter& in;
      ~Active() {
        in.active_.pop_back();
        in.setActive(in.active_.empty() ? -1 : in.active_.back());
      }
    };
    active_.push_back(index);
    setActive(index);
    const Active guard{*this};
    try {
      execute(c);
      // Once the program has ended, commands run without idle processing or stage settling.
      if (!ended_) {
        platform_.runIdle();
        stage_->settle();
      }
    } catch (ScriptFailure& f) {
      // The innermost command still running is the one that failed.
      if (!f.where) f.where = c.where.str();
      throw;
    } catch (const std::exception& e) {
      throw ScriptFailure{.message = c.verb + ": the game threw " + e.what(),
                          .where = c.where.str()};
    }
  }
}

void Interpreter::execute(const Command& c) {
  const std::string& v = c.verb;
  // After the end only the verbs that isCheck lists may run; anything else fails here.
  if (ended_ && !isCheck(v)) fail(v + ": the program has ended, only checks may follow");
  // Argument counts were checked against the arity table when the file was read, so indices are
  // not checked again here.
  const auto arg = [&](std::size_t i) -> const std::string& { return c.args[i].text; };
  if (v == "rng" || v == "rng-fill") return rng(c);
  if (v == "input") return platform_.queueInput(arg(0));
  if (v == "input-cancel") return platform_.queueInput({});
  if (v == "confirm") {
    // Any text other than yes or no maps to Cancel; the reader lets only yes, no or cancel
    // through.
    return platform_.queueConfirm(arg(0) == "yes"  ? Answer::Yes
                                  : arg(0) == "no" ? Answer::No
                                                   : Answer::Cancel);
  }
  if (v == "start") return start();
  if (v == "click") return click(c);
  if (v == "hover") return hover(c);
  if (v == "type") return type(c);
  if (v == "select") return select(c);
  if (v == "close") return close(c);
  if (v == "expect") return expect(c);
  if (v == "expect-visible" || v == "expect-locked") return expectFlag(c);
  if (v == "expect-items") return expectItems(c);
  if (v == "expect-tip") return expectTip(c);
  if (v == "window") return window(c);
  if (v == "message") return message(c);
  // Discards every pending message box without checking it.
  if (v == "messages-drop") return platform_.messages().clear();
  if (v == "var") return var(c);
  if (v == "set") return set(c);
  if (v == "ended") return ended();
  if (v == "make-file") return makeFile(c);
  if (v == "file") return file(c);
  fail("unknown command `" + v + "`");
}

// ---- queues -----------------------------------------------------------

void Interpreter::rng(const Command& c) {
  for (const Arg& a : c.args) {
    const float r = *parseRandom(a.text);  // checked when the file was read
    // rng-fill takes exactly one value; rng queues each of its values in order.
    if (c.verb == "rng-fill") {
      platform_.setRandomFill(r);
    } else {
      platform_.queueRandom(r);
    }
  }
}

// ---- windows and controls ---------------------------------------------

Window* Interpreter::windowNamed(const std::string& name, bool mustExist) {
  // An unknown name always fails. A known window that is not loaded fails only when mustExist is
  // set, and otherwise gives nullptr.
  if (!isWindowName(name)) fail("there is no window named " + quote(name));
  Window* w = program_.window(name);
  if (w == nullptr && mustExist) fail("window " + name + " is not loaded");
  return w;
}

Interpreter::Target Interpreter::resolve(const std::string& name) {
  // The "WINDOW.CONTROL" form names the window outright and skips the search below.
  if (const auto dot = name.find('.'); dot != std::string::npos) {
    const std::string win = name.substr(0, dot);
    const std::string ctl = name.substr(dot + 1);
    Window* w = windowNamed(win, true);
    Control* c = w->control(ctl);
    if (c == nullptr) fail("window " + win + " has no control " + quote(ctl));
    return {w, c};
  }
  // The most recently opened window that is still open and has one; then,
  // for checks, a window that is loaded but not shown (yet, or any more).
  const auto open = platform_.openWindows();
  // The open windows are searched newest first, so when two open windows have a control of the
  // same name, the later one wins.
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (Control* c = it->window->control(name)) return {it->window, c};
  // Falls back to windows that are loaded but not shown, still searching newest first.
  const auto alive = program_.windows();
  for (auto it = alive.rbegin(); it != alive.rend(); ++it)
    if (Control* c = (*it)->control(name)) return {*it, c};
  fail("no window has a control named " + quote(name));
}

Interpreter::Target Interpreter::reachable(const std::string& verb, const std::string& name) {
  const Target t = resolve(name);
  const std::string what = verb + " " + name + ": ";
  // The checks run in this order: window shown, window not blocked by a modal window, control
  // visible, then the stage's own reach check, which gets the same "verb name: " prefix.
  if (!platform_.isShown(*t.window)) fail(what + "window " + t.window->name() + " is not shown");
  if (Window* blocker = platform_.blockerOf(*t.window)) {
    fail(what + "window " + t.window->name() + " is blocked by the modal window " +
         blocker->name());
  }
  if (!t.control->visible()) fail(what + "the control is hidden");
  stage_->reach(what, *t.control);
  return t;
}

void Interpreter::start() {
  // A scenario may start the program only once.
  if (started_) fail("start: the program has already started");
  started_ = true;
  program_.start();
}

void Interpreter::click(const Command& c) {
  stage_->click(*reachable("click", c.args[0].text).control);
}

void Interpreter::hover(const Command& c) {
  // The mouse passes over whatever lies under it, hidden buttons included
  // (a hint is bound whether or not the button shows yet).
  stage_->hover(*resolve(c.args[0].text).control);
}

void Interpreter::type(const Command& c) {
  const std::string& name = c.args[0].text;
  Control& box = *reachable("type", name).control;
  // The kind is checked before the lock, so a locked control that is not a text box is reported as
  // not a text box.
  if (box.kind() != ControlKind::TextBox) fail("type " + name + ": not a text box");
  if (box.locked()) fail("type " + name + ": the box is locked, a player cannot type into it");
  stage_->type(box, c.args[1].text);
}

void Interpreter::select(const Command& c) {
  const std::string& name = c.args[0].text;
  const std::string& item = c.args[1].text;
  Control& list = *reachable("select", name).control;
  const auto& items = list.items();
  const auto listed = [&](const std::string& wanted) {
    return std::find(items.begin(), items.end(), wanted) != items.end();
  };
  // Drive, file and list boxes accept only an item they list; a directory list accepts any
  // directory that exists.
  switch (list.kind()) {
    case ControlKind::DriveList:
      // A player picks one of the drives the list offers.
      if (!listed(item))
        fail("select " + name + ": " + quote(item) + " is not among " + listOf(items));
      stage_->select(list, item);
      return;
    case ControlKind::DirList: {
      // A relative path is resolved against the process's current directory and normalised. A
      // trailing separator left by normalisation is removed unless the whole path is one
      // character, so "games/.." run from /tmp/x becomes "/tmp/x/" and then "/tmp/x".
      const fs::path path = fs::absolute(item).lexically_normal();
      std::error_code ec;
      if (!fs::is_directory(path, ec)) fail("select " + name + ": no directory " + quote(item));
      std::string text = path.string();
      if (text.size() > 1 && text.back() == '/') text.pop_back();
      stage_->select(list, text);
      return;
    }
    case ControlKind::FileList:
    case ControlKind::ListBox:
      if (!listed(item))
        fail("select " + name + ": " + quote(item) + " is not among " + listOf(items));
      stage_->select(list, item);
      return;
    default:
      fail("select " + name + ": not a drive, directory, file or list box");
  }
}

void Interpreter::close(const Command& c) {
  const std::string& name = c.args[0].text;
  Window* w = windowNamed(name, true);
  // These are the same shown and not-blocked checks reachable makes, applied to a whole window.
  if (!platform_.isShown(*w)) fail("close " + name + ": the window is not shown");
  if (Window* blocker = platform_.blockerOf(*w))
    fail("close " + name + ": the window is blocked by the modal window " + blocker->name());
  stage_->close(*w);
}

// ---- checks -----------------------------------------------------------

void Interpreter::expect(const Command& c) {
  const std::string& name = c.args[0].text;
  const std::string& want = c.args[1].text;
  // Window names are tried first, so a control whose name matches a window can be checked only in
  // the dotted form.
  const std::string found = isWindowName(name) ? stage_->caption(*windowNamed(name, true))
                                               : stage_->shown(*resolve(name).control);
  if (found != want)
    fail("expect " + name + ": expected " + quote(want) + ", found " + quote(found));
}

void Interpreter::expectFlag(const Command& c) {
  const std::string& name = c.args[0].text;
  const Control& ctl = *resolve(name).control;
  const bool found = c.verb == "expect-visible" ? stage_->visible(ctl) : stage_->locked(ctl);
  // Any text other than "yes" counts as no; the reader lets only yes and no through.
  const bool want = c.args[1].text == "yes";
  if (found != want) {
    fail(c.verb + " " + name + ": expected " + (want ? "yes" : "no") + ", found " +
         (found ? "yes" : "no"));
  }
}

void Interpreter::expectItems(const Command& c) {
  const std::string& name = c.args[0].text;
  std::vector<std::string> want;
  // The arguments after the name are the expected items in order; with none, the list is expected
  // to be empty.
  for (std::size_t i = 1; i < c.args.size(); ++i) want.push_back(c.args[i].text);
  const auto found = stage_->items(*resolve(name).control);
  if (found != want)
    fail("expect-items " + name + ": expected " + listOf(want) + ", found " + listOf(found));
}

void Interpreter::expectTip(const Command& c) {
  const std::string& name = c.args[0].text;
  const std::string& want = c.args[1].text;
  const std::string found = stage_->tip(*resolve(name).control);
  if (found != want)
    fail("expect-tip " + name + ": expected " + quote(want) + ", found " + quote(found));
}

void Interpreter::window(const Command& c) {
  const std::string& name = c.args[0].text;
  Window* w = windowNamed(name, false);
  // A window that is not loaded counts as closed, but its name must still be one of kWindowNames.
  const bool open = w != nullptr && stage_->isOpen(*w);
  const bool want = c.args[1].text == "open";
  if (open != want) {
    fail("window " + name + ": expected " + (want ? "open" : "closed") + ", found " +
         (open ? "open" : "closed"));
  }
}

void Interpreter::message(const Command& c) {
  const Arg& title = c.args[0];
  const Arg& text = c.args[1];
  const std::string icon = c.args.size() > 2 ? c.args[2].text : std::string();
  const std::string want = describe(title.text, text.text, icon);
  auto& pending = platform_.messages();
  if (pending.empty()) fail("message: expected " + want + ", found no message box");
  // Boxes are checked in the order they came up, and the front one is taken out even when it does
  // not match. A wildcard title or text matches anything, and a missing icon matches any icon.
  const ScriptedPlatform::Message m = pending.front();
  pending.pop_front();
  const bool same = (title.wildcard() || m.title == title.text) &&
                    (text.wildcard() || m.text == text.text) &&
                    (icon.empty() || icon == iconName(m.icon));
  if (!same)
    fail("message: expected " + want + ", found " + describe(m.title, m.text, iconName(m.icon)));
}

VarRef Interpreter::variable(const std::string& name) {
  if (const auto dot = name.find('.'); dot != std::string::npos) {
    const std::string win = name.substr(0, dot);
    const std::string member = name.substr(dot + 1);
    Window* w = windowNamed(win, true);
    // "Torgov.NAME" accepts only variables kept in the game (Place::Game) and then resolves NAME
    // as a bare name.
    if (win == "Torgov") {
      // The "(i)" index is cut off before the lookup by name.
      const VarDesc* desc = findVar(member.substr(0, member.find('(')));
      if (desc == nullptr || desc->place != Place::Game)
        fail("the main window has no variable " + quote(member));
      return variable(member);
    }
    // Each window names its own members (Window::variable).
    if (auto ref = w->variable(member)) return *ref;
    fail("window " + win + " has no variable " + quote(member));
  }
  // The lines after this one only explain why the lookup failed: an unknown name, an array without
  // an index, an index out of range, an index on a plain variable, then a missing main window.
  if (auto ref = program_.variable(name)) return *ref;
  // Say why the name does not resolve.
  const auto open = name.find('(');
  const std::string base = name.substr(0, open);
  const VarDesc* desc = findVar(base);
  if (desc == nullptr) fail("no game variable named " + quote(name));
  if (desc->count > 1 && open == std::string::npos)
    fail(name + " is an array: write " + base + "(0) .. " + base + "(" +
         std::to_string(desc->count - 1) + ")");
  // An array name that has an index yet did not resolve is taken as having an index out of range.
  if (desc->count > 1) fail(name + ": the index is outside 0.." + std::to_string(desc->count - 1));
  if (open != std::string::npos) fail(base + " is not an array");
  if (desc->place == Place::Game) fail(name + " lives in the main window, and there is none");
  fail("cannot reach the variable " + quote(name));
}

void Interpreter::var(const Command& c) {
  const std::string& name = c.args[0].text;
  const std::string& value = c.args[1].text;
  const VarRef ref = variable(name);
  std::string want = value;
  // For flags, True and False become num(kTrue) and num(kFalse). Other numeric values are parsed
  // within half the int64 range and printed again through num, so "007" is compared as num(7);
  // `want == value` skips values already converted. Texts are compared unchanged.
  if (ref.type == VarType::Flag && value == "True") want = num(kTrue);
  if (ref.type == VarType::Flag && value == "False") want = num(kFalse);
  if (ref.type != VarType::Text && want == value) {
    std::int64_t n = 0;
    if (!parseWhole(value, std::numeric_limits<std::int64_t>::min() / 2,
                    std::numeric_limits<std::int64_t>::max() / 2, n))
      fail("var " + name + ": " + quote(value) + " is not " + typeName(ref.type));
    want = num(n);
  }
  // The comparison is made on text, against formatVar's rendering of the variable.
  const std::string found = formatVar(ref);
  if (found != want) fail("var " + name + ": expected " + quote(want) + ", found " + quote(found));
}

void Interpreter::set(const Command& c) {
  const std::string& name = c.args[0].text;
  const VarRef ref = variable(name);
  if (!assignVar(ref, c.args[1].text))
    fail("set " + name + ": " + quote(c.args[1].text) + " does not fit " + typeName(ref.type));
}

void Interpreter::ended() {
  if (!ended_) fail("ended: expected the program to have ended, it is still running");
}

// ---- files ------------------------------------------------------------

void Interpreter::makeFile(const Command& c) {
  const std::string& path = c.args[0].text;
  std::string bytes;
  // Each content line is encoded into Windows-1251 and ended with CR LF, the last one included, so
  // {"a", "b"} gives "a\r\nb\r\n"; with no content lines the file is empty.
  for (std::size_t i = 0; i < c.content.size(); ++i) {
    const auto encoded = cp1251::encode(c.content[i]);
    if (!encoded) {
      fail("make-file " + path + ": line " + std::to_string(i + 1) +
           " holds a character outside Windows-1251");
    }
    bytes += *encoded + "\r\n";
  }
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  // Errors in creating the folders are not reported here; they show up as the write failure below.
  if (!parent.empty()) fs::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("make-file " + path + ": cannot write the file");
}

void Interpreter::file(const Command& c) {
  const std::string& path = c.args[0].text;
  const std::string& what = c.args[1].text;
  const std::string head = "file " + path + " " + what + ": ";
  std::error_code ec;
  // symlink_status makes a dangling link count as existing for "missing".
  const bool exists = fs::exists(fs::symlink_status(path, ec));
  if (what == "missing") {
    if (exists) fail(head + "expected no file, found one");
    return;
  }
  const auto bytes = readBytes(path);
  if (!bytes) fail(head + "there is no file " + quote(path));
  if (what == "same-as") {
    const std::string& other = c.args[2].text;
    const auto theirs = readBytes(other);
    if (!theirs) fail(head + "there is no file " + quote(other));
    if (*bytes == *theirs) return;
    // `at` is the first index where the bytes differ, or the shorter size when one file is a
    // prefix of the other: "abc" against "abd" gives 2, and "ab" against "abc" gives 2.
    std::size_t at = 0;
    while (at < bytes->size() && at < theirs->size() && (*bytes)[at] == (*theirs)[at]) ++at;
    fail(head + "expected the bytes of " + other + ", found a difference at byte " +
         std::to_string(at) + " (sizes " + std::to_string(bytes->size()) + " and " +
         std::to_string(theirs->size()) + ")");
  }
  const std::vector<std::string> lines = crlfLines(*bytes);
  if (what == "lines") {
    const std::string& want = c.args[2].text;
    if (std::to_string(lines.size()) != want)
      fail(head + "expected " + want + " lines, found " + std::to_string(lines.size()));
    return;
  }
  // line K TEXT
  const std::size_t k = static_cast<std::size_t>(std::stoll(c.args[2].text));
  const std::string& want = c.args[3].text;
  if (k > lines.size()) {
    fail(head + c.args[2].text + ": expected " + quote(want) + ", found only " +
         std::to_string(lines.size()) + " lines");
  }
  // The file's line is decoded from Windows-1251 before it is compared with the script's text.
  const std::string found = cp1251::decode(lines[k - 1]);
  if (found != want)
    fail(head + c.args[2].text + ": expected " + quote(want) + ", found " + quote(found));
}

}  // namespace torgov::scripted
