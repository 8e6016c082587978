// SPDX-License-Identifier: GPL-3.0-or-later
// torgov-monkey [--seed S] [--actions N] [--games G] [--out DIR] [--witness N]
//
// Plays random games through the windows, as a careless player would: every
// visible button and box of every window a modal one does not block, typed
// names of saved games, the save dialog's lists, the casino, saving and
// loading, NEW, restarts and game-overs. The game's draws, the typed answers
// of its prompts and the answers to its questions come from generators seeded
// by S. After every action the game's standing rules are checked; the first
// that does not hold is a finding: its seed and action number are printed, a
// scenario replaying the program run up to it is written, and the exit code
// is 1. Clean runs print the actions, games and time, and exit 0.
//
// --witness N writes the scenario after action N with checks that hold (the
// state as it is), so a replay by torgov-scenarios shows the journal is true.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/control.h"
#include "core/cp1251.h"
#include "core/registry.h"
#include "core/window.h"
#include "support/invariants.h"
#include "support/test_platform.h"
#include "windows/et.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::monkey {

namespace {

namespace fs = std::filesystem;
using support::quote;
using support::Violation;

// The folder beside the saved games, so the directory list has somewhere to go.
constexpr std::string_view kSubfolder = "Архив";
constexpr std::string_view kNoteFile = "заметки.txt";
constexpr std::string_view kNoteText = "не игра";

// Modal windows opened inside modal windows, deeper than this, are closed.
constexpr int kMaxDepth = 6;
// A program run this long is left for a fresh one, so a replay stays short.
constexpr std::int64_t kRunLength = 20000;

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : gen_(seed) {}
  std::uint64_t next() { return gen_(); }
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  bool chance(double p) { return unit() < p; }
  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[below(from.size())];
  }

 private:
  std::mt19937_64 gen_;
};

// A draw as the scenario writes it: every draw is k / 2^24, whose decimal
// expansion is exact in 24 places, so the replay reads back the same float.
std::string exact(float r) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.24f", static_cast<double>(r));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

const char* answerWord(Answer a) {
  switch (a) {
    case Answer::Yes:
      return "yes";
    case Answer::No:
      return "no";
    case Answer::Cancel:
      return "cancel";
  }
  return "cancel";
}

// What one program run did, command by command, with what the program was
// told while each command ran: the scenario that replays it.
class Journal {
 public:
  void command(std::string line) {
    steps_.push_back({.command = std::move(line), .draws = {}, .lines = {}});
  }
  void draw(float r) { last().draws.push_back(exact(r)); }
  void input(const std::string& text) { last().lines.push_back("input " + quote(text)); }
  void confirm(Answer a) { last().lines.push_back(std::string("confirm ") + answerWord(a)); }
  void clear() { steps_.clear(); }

  std::string scenario(const std::string& title, const std::vector<std::string>& checks) const {
    std::string out = "# " + title + "\n";
    out += "scenario " + title + "\n";
    out += "make-file " + std::string(kSubfolder) + "/" + std::string(kNoteFile) + "\n";
    out += "| " + quote(kNoteText) + "\n";
    for (const Step& step : steps_) {
      // The draws a command makes are queued before it; the queues are first
      // in, first out, so draws made after a modal window it opened has
      // closed come after those of the commands played inside it.
      for (std::size_t i = 0; i < step.draws.size(); i += 8) {
        out += "rng";
        for (std::size_t k = i; k < step.draws.size() && k < i + 8; ++k) out += " " + step.draws[k];
        out += "\n";
      }
      for (const std::string& line : step.lines) out += line + "\n";
      out += step.command + "\n";
    }
    out += "messages-drop\n";
    for (const std::string& check : checks) out += check + "\n";
    return out;
  }

 private:
  struct Step {
    std::string command;
    std::vector<std::string> draws;
    std::vector<std::string> lines;  // typed answers and answers to questions
  };
  Step& last() {
    if (steps_.empty()) command("# before the start");
    return steps_.back();
  }
  std::vector<Step> steps_;
};

// Names a player might type at the name prompt: good ones and ones the game
// must refuse (a comma, a quote, a leading blank, letters beyond its code page).
const std::vector<std::string> kNames{
    "",
    "Иван",
    "Пётр Заречный",
    "John Smith",
    "Ёлка-Палка",
    "a,b",
    "say \"hi\"",
    " пробел",
    "конец ",
    "€uro №1",
    "漢字",
    "O'Brien",
    "back\\slash",
    std::string(300, 'x'),
    "Ъ",
    "1234567890",
    "#не комментарий",
};
// Ages: good ones, too young, beyond 16 bits, not a number.
const std::vector<std::string> kAges{
    "",       "18",  "14",  "13",  "0",  "-1",  "-32768", "32767", "32768", "99", "100000", "abc",
    "20 лет", " 25", "25 ", "+30", "07", "1e2", "65",     "-5",    "120",   "30", "45",     "18.5",
};
// Names typed into the save dialog.
const std::vector<std::string> kFileNames{
    "игра",   "save",       "Весна 1999",   "a.trg",  ".trg",
    "",       "папка/игра", "ИГРА.TRG",     "точка.", std::string(200, 'x'),
    "конец ", "1",          "игра.trg.trg",
};

class Finding : public std::exception {
 public:
  explicit Finding(std::vector<Violation> v) : violations(std::move(v)) {}
  const char* what() const noexcept override { return "finding"; }
  std::vector<Violation> violations;
};

// The test platform answering from seeded generators, everything told to the
// program written down in the journal, files real in a working folder.
class MonkeyPlatform final : public support::TestPlatform {
 public:
  MonkeyPlatform(std::uint64_t seed, Journal& journal)
      : draws_(seed * 0x9E3779B97F4A7C15ULL + 1),
        answers_(seed * 0xC2B2AE3D27D4EB4FULL + 2),
        journal_(journal) {
    realFiles = true;
    record = false;
  }

  std::int64_t games = 0;
  // What the run reached, for its summary: windows by name, games
  // saved and loaded.
  std::map<std::string, std::int64_t>* reached = nullptr;

  float rnd(const char*) override {
    // The ends of the range now and then, where rounding turns.
    std::uint32_t k = static_cast<std::uint32_t>(draws_.next() >> 40);
    const std::size_t edge = draws_.below(64);
    if (edge == 0) k = 0;
    if (edge == 1) k = (1U << 24) - 1;
    const float r = static_cast<float>(k) * (1.0F / 16777216.0F);
    journal_.draw(r);
    return r;
  }
  std::string inputBox(std::string_view prompt, std::string_view, std::string_view) override {
    const std::string text =
        prompt.starts_with("Сколько") ? answers_.pick(kAges) : answers_.pick(kNames);
    journal_.input(text);
    return text;
  }
  bool questionBox(std::string_view, std::string_view) override {
    const bool yes = answers_.chance(0.5);
    journal_.confirm(yes ? Answer::Yes : Answer::No);
    return yes;
  }
  Answer yesNoCancelBox(std::string_view, std::string_view) override {
    const Answer a = static_cast<Answer>(answers_.below(3));
    journal_.confirm(a);
    return a;
  }
  void showModal(Window& window) override {
    if (reached != nullptr) ++(*reached)[window.name()];
    TestPlatform::showModal(window);
  }
  bool writeFile(const std::string& path, const std::string& bytes) override {
    const bool written = TestPlatform::writeFile(path, bytes);
    if (written && reached != nullptr) ++(*reached)["saved"];
    return written;
  }
  void showModeless(Window& window) override {
    // The summary shows itself modeless only to be filled before it goes
    // modal; it is counted there.
    if (window.name() == Torgov::kName)
      ++games;
    else if (reached != nullptr && window.name() != et::kName)
      ++(*reached)[window.name()];
    TestPlatform::showModeless(window);
  }

 private:
  Dice draws_;
  Dice answers_;
  Journal& journal_;
};

struct Options {
  std::uint64_t seed = 1;
  std::int64_t actions = 100000;
  std::int64_t games = -1;  // no limit
  std::int64_t witness = -1;
  fs::path out = ".";
};

class Monkey {
 public:
  explicit Monkey(Options options) : options_(std::move(options)), actor_(options_.seed) {}

  int run();

 private:
  struct Candidate {
    enum class Kind { click, type, select, hover, close } kind;
    Window* window;
    Control* control;
    double weight;
  };

  bool spent() const {
    return actions_ >= options_.actions || (options_.games >= 0 && games() >= options_.games);
  }
  std::int64_t games() const { return finishedGames_ + (platform_ ? platform_->games : 0); }

  void playProgram();
  void drive(Window& window, std::uint64_t serial);
  void act();
  std::vector<Candidate> candidates();
  void perform(const Candidate& c);
  void closeWindow(Window& window);
  void after();
  bool atRest() const;
  void report(const std::vector<Violation>& violations);
  std::vector<std::string> witnessChecks();
  double weightOf(const Window& w, const Control& c) const;

  Options options_;
  Dice actor_;
  Journal journal_;
  fs::path root_;
  MonkeyPlatform* platform_ = nullptr;
  Program* program_ = nullptr;
  std::int64_t actions_ = 0;
  std::int64_t runActions_ = 0;
  std::int64_t finishedGames_ = 0;
  std::int64_t runs_ = 0;
  std::map<std::string, std::int64_t> reached_;
  int depth_ = 0;
  std::uint64_t innermost_ = 0;  // the serial of the modal window being driven
};

double Monkey::weightOf(const Window& w, const Control& c) const {
  const std::string& n = c.name();
  if (w.name() == Torgov::kName) {
    // Turns come often, so games age; leaving a game comes seldom, so it
    // gets somewhere first.
    if (n == "cmdendturn") return 12.0;
    if (n == "cmdnew" || n == "cmdexit") return 0.15;
    if (n == "cmdload") return 0.4;
    if (n == "cmdsave") return 0.6;
    if (n == "cmdkazino") return 0.6;
    if (n == "cmdabout" || n == "vmdhelp2") return 0.2;
    return 1.0;
  }
  if (w.name() == "gameover") return n == "cmdnew" ? 4.0 : 1.0;
  if (w.name() == "kazino" && n == "cmdexit") return 0.2;
  if (w.name() == "savegame" && (n == "cmdsave" || n == "cmdload")) return 3.0;
  return 1.0;
}

std::vector<Monkey::Candidate> Monkey::candidates() {
  std::vector<Candidate> out;
  for (const auto& open : platform_->openWindows()) {
    Window* w = open.window;
    if (platform_->blockerOf(*w) != nullptr) continue;
    out.push_back({Candidate::Kind::close, w, nullptr, w->name() == Torgov::kName ? 0.03 : 0.1});
    for (Control* c : w->controls()) {
      if (!c->visible()) continue;
      if (c->onMouseMove) out.push_back({Candidate::Kind::hover, w, c, 0.01});
      switch (c->kind()) {
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
          out.push_back({Candidate::Kind::click, w, c, weightOf(*w, *c)});
          break;
        case ControlKind::TextBox:
          if (!c->locked()) out.push_back({Candidate::Kind::type, w, c, 2.0});
          break;
        case ControlKind::DriveList:
          out.push_back({Candidate::Kind::select, w, c, 0.1});
          break;
        case ControlKind::DirList:
          out.push_back({Candidate::Kind::select, w, c, 0.5});
          break;
        case ControlKind::FileList:
        case ControlKind::ListBox:
          if (!c->items().empty()) out.push_back({Candidate::Kind::select, w, c, 2.0});
          break;
        default:
          break;
      }
    }
  }
  return out;
}

void Monkey::act() {
  const std::vector<Candidate> all = candidates();
  if (all.empty())
    throw Finding(
        std::vector<Violation>{{"no window is open to act on", "# a window should be open"}});
  double total = 0;
  for (const Candidate& c : all) total += c.weight;
  double x = actor_.unit() * total;
  for (const Candidate& c : all) {
    x -= c.weight;
    if (x < 0) return perform(c);
  }
  perform(all.back());
}

void Monkey::perform(const Candidate& c) {
  Window& w = *c.window;
  const std::string name = w.name() + (c.control ? "." + c.control->name() : std::string());
  ++actions_;
  ++runActions_;
  switch (c.kind) {
    case Candidate::Kind::click:
      journal_.command("click " + name);
      c.control->click();
      // A load that went through closes the dialog.
      if (name == "savegame.cmdload" && !platform_->isShown(w)) ++reached_["loaded"];
      break;
    case Candidate::Kind::hover:
      journal_.command("hover " + name);
      c.control->mouseMove();
      break;
    case Candidate::Kind::close:
      journal_.command("close " + w.name());
      program_->requestClose(w);
      break;
    case Candidate::Kind::type: {
      std::string text = actor_.pick(kFileNames);
      // Often a name already in the list, to meet the question of replacing it.
      if (const Control* files = w.control("filesave");
          files != nullptr && !files->items().empty() && actor_.chance(0.4)) {
        text = actor_.pick(files->items());
        if (actor_.chance(0.5)) text.resize(text.size() - 4);
      }
      journal_.command("type " + name + " " + quote(text));
      c.control->type(text);
      break;
    }
    case Candidate::Kind::select: {
      Control& list = *c.control;
      if (list.kind() == ControlKind::DirList) {
        // Up or down, but never out of the working folder: the folder above
        // is not the monkey's to write in.
        const fs::path here(list.text());
        std::vector<std::string> ways{"."};
        for (const std::string& item : list.items()) {
          const fs::path there =
              (item == ".." ? here.parent_path() : here / item).lexically_normal();
          const std::string rel = there.lexically_relative(root_).string();
          if (!rel.empty() && !rel.starts_with("..")) ways.push_back(rel);
        }
        const std::string item = actor_.pick(ways);
        journal_.command("select " + name + " " + quote(item));
        // As the scenario runner opens it: the path made absolute, plain.
        std::string text = fs::absolute(item).lexically_normal().string();
        if (text.size() > 1 && text.back() == '/') text.pop_back();
        list.select(text);
      } else {
        const std::string item = actor_.pick(list.items());
        journal_.command("select " + name + " " + quote(item));
        list.select(item);
      }
      break;
    }
  }
  after();
}

bool Monkey::atRest() const {
  // The rules hold between the player's own actions. A modal window opened
  // by a handler leaves that handler half done: only the quiet ones (the
  // casino, its door, the save dialog, the doctor, the about box) find the
  // game whole while they are open; mid-turn (the season's summary), at the
  // start (the difficulty) and after a game's end (with the main window gone)
  // the figures are not yet, or no longer, the game's.
  Torgov* t = program_->torgov();
  if (t == nullptr || !platform_->isShown(*t)) return false;
  if (depth_ == 0) return true;
  if (!platform_->isOpen(innermost_)) return false;
  for (const char* busy : {"et", "sloznostigri", "gameover"})
    if (Window* w = program_->window(busy); w != nullptr && platform_->isShown(*w)) return false;
  return true;
}

void Monkey::after() {
  if (!atRest()) return;
  // The standing rules, the money against its books among them.
  ++reached_["checked"];
  std::vector<Violation> found = support::checkInvariants(*program_);
  if (!found.empty()) throw Finding(std::move(found));
  if (options_.witness >= 0 && actions_ >= options_.witness)
    throw Finding(std::vector<Violation>{});
}

void Monkey::closeWindow(Window& window) {
  ++actions_;
  ++runActions_;
  journal_.command("close " + window.name());
  program_->requestClose(window);
  after();
}

void Monkey::drive(Window& window, std::uint64_t serial) {
  ++depth_;
  struct Leave {
    int& depth;
    std::uint64_t& innermost;
    std::uint64_t outer;
    ~Leave() {
      --depth;
      innermost = outer;
    }
  } leave{depth_, innermost_, innermost_};
  innermost_ = serial;
  // A few actions in the window, then it is closed by its own close control.
  std::int64_t patience = static_cast<std::int64_t>(actor_.below(40));
  int closings = 0;
  while (platform_->isOpen(serial)) {
    if (depth_ > kMaxDepth || spent() || runActions_ > kRunLength || patience-- <= 0) {
      if (++closings > 5)
        throw Finding(
            std::vector<Violation>{{"window " + window.name() + " stays open after being closed",
                                    "window " + window.name() + " closed"}});
      closeWindow(window);
    } else {
      act();
    }
  }
}

void Monkey::playProgram() {
  // The last run's folder goes; only a finding's is left to look at.
  if (!root_.empty()) fs::remove_all(root_);
  ++runs_;
  root_ = fs::temp_directory_path() /
          ("torgov-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(runs_));
  fs::remove_all(root_);
  fs::create_directories(root_ / kSubfolder);
  {
    std::ofstream note(root_ / kSubfolder / kNoteFile, std::ios::binary);
    note << cp1251::encode(std::string(kNoteText)).value_or("") << "\r\n";
  }
  fs::current_path(root_);
  journal_.clear();
  runActions_ = 0;

  MonkeyPlatform platform(options_.seed * 1000003ULL + static_cast<std::uint64_t>(runs_), journal_);
  Program program(platform);
  platform.attach(program);
  platform.setModalDriver([this](Window& w, std::uint64_t serial) { drive(w, serial); });
  platform.reached = &reached_;
  platform_ = &platform;
  program_ = &program;
  struct Done {
    Monkey& m;
    ~Done() {
      m.finishedGames_ += m.platform_->games;
      m.platform_ = nullptr;
      m.program_ = nullptr;
    }
  } done{*this};
  try {
    journal_.command("start");
    ++actions_;
    ++runActions_;
    program.start();
    after();
    while (!spent() && runActions_ <= kRunLength) act();
  } catch (const support::ProgramEnded&) {
    // Выход: the next program starts afresh.
  }
}

std::vector<std::string> Monkey::witnessChecks() {
  std::vector<std::string> checks;
  if (program_ == nullptr) return checks;
  GameState& s = program_->state();
  const bool running = program_->torgov() != nullptr;
  for (const VarDesc& var : registry()) {
    // The paths of the saved games hold the working folder, another one in a replay.
    if (var.name == "failsave" || var.name == "failload") continue;
    if (var.place == Place::Game && !running) continue;
    for (std::size_t i = 0; i < var.count; ++i) {
      const std::string name = var.count > 1 ? var.name + "(" + std::to_string(i) + ")" : var.name;
      checks.push_back("var " + name + " " + quote(formatVar(var.bind(s, i))));
    }
  }
  return checks;
}

void Monkey::report(const std::vector<Violation>& violations) {
  const std::string title =
      "monkey seed " + std::to_string(options_.seed) + " action " + std::to_string(actions_);
  std::vector<std::string> checks;
  if (violations.empty()) {
    checks = witnessChecks();
  } else {
    for (const Violation& v : violations) {
      std::cout << "finding: " << v.what << "\n";
      checks.push_back("# " + v.what);
      checks.push_back(v.check);
    }
  }
  const std::string scenario = journal_.scenario(title, checks);
  fs::create_directories(options_.out);
  const std::string which = violations.empty() ? "witness" : std::to_string(actions_);
  const fs::path file =
      options_.out / ("monkey-" + std::to_string(options_.seed) + "-" + which + ".scn");
  std::ofstream(file, std::ios::binary) << scenario;
  std::cout << "seed " << options_.seed << ", action " << actions_ << " (" << runActions_
            << " into this program run): replay in " << file.string() << "\n";
}

int Monkey::run() {
  const auto began = std::chrono::steady_clock::now();
  const fs::path home = fs::current_path();
  options_.out = fs::absolute(options_.out);
  int status = 0;
  try {
    while (!spent()) playProgram();
  } catch (const Finding& f) {
    report(f.violations);
    status = f.violations.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    report({{std::string("the game threw: ") + e.what(), "# the game should not throw"}});
    status = 1;
  } catch (const support::ScriptFailure& f) {
    report({{"the game asked for what a player cannot give: " + f.message, "# " + f.message}});
    status = 1;
  }
  fs::current_path(home);
  if (!root_.empty() && status == 0) fs::remove_all(root_);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << (status == 0 ? "clean" : "FOUND") << ": " << actions_ << " actions, " << games()
            << " games, " << runs_ << " program runs, " << seconds << " s\n";
  std::cout << "reached:";
  for (const auto& [what, times] : reached_) std::cout << " " << what << " " << times;
  std::cout << "\n";
  return status;
}

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const char* v = argv[++i];
    if (a == "--seed") {
      o.seed = std::strtoull(v, nullptr, 10);
    } else if (a == "--actions") {
      o.actions = std::strtoll(v, nullptr, 10);
    } else if (a == "--games") {
      o.games = std::strtoll(v, nullptr, 10);
    } else if (a == "--witness") {
      o.witness = std::strtoll(v, nullptr, 10);
    } else if (a == "--out") {
      o.out = v;
    } else {
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace

}  // namespace torgov::monkey

int main(int argc, char** argv) {
  const auto options = torgov::monkey::parse(argc, argv);
  if (!options) {
    std::cerr << "usage: torgov-monkey [--seed S] [--actions N] [--games G] [--out DIR] "
                 "[--witness N]\n";
    return 2;
  }
  return torgov::monkey::Monkey(*options).run();
}
