// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/program.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <variant>

#include "persistence/save_text.h"
#include "persistence/sha256.h"
#include "windows/istoria.h"
#include "windows/torgov.h"

namespace torgov {

namespace {

// Why the file at `path` is no game to load, in the words the save dialog's
// load uses too; nullopt for a good file.
std::optional<std::string> refusal(Platform& platform, const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const FileBytes bytes = save_text::readFile(platform, path);
  if (const auto* why = std::get_if<ReadRefusal>(&bytes))
    return save_text::unreadableText(name, *why);
  const std::variant<GameState, save_text::LoadProblem> read =
      save_text::read(std::get<std::string>(bytes));
  if (const auto* problem = std::get_if<save_text::LoadProblem>(&read))
    return save_text::refusalText(name, *problem);
  return std::nullopt;
}

}  // namespace

Program::Program(Platform& platform) : platform_(platform) {}

Program::~Program() {
  try {
    settle();
  } catch (...) {
    // A program going away has no one left to tell.
  }
}

void Program::start() {
  newMainWindow();
}

bool Program::start(const std::string& file) {
  // The file is read and checked before any window exists: a file that
  // will not load costs the player nothing but its message.
  if (const std::optional<std::string> why = refusal(platform_, file)) {
    platform_.messageBox("Игра не загружена", *why, Icon::Information);
    start();
    return false;
  }
  if (openMain(file)) return true;
  // The file changed under the game between the check and the load (its
  // message has been shown): a game with questions, as without a file.
  start();
  return false;
}

void Program::newMainWindow() {
  openMain({});
}

bool Program::openMain(const std::string& file) {
  if (torgov_) releaseMain();
  state_.resetGame();
  chronicle_.gameStarted();
  autosave_.gameStarted();
  // A history window left open shows the new game's, empty so far.
  if (istoria* shown = find<istoria>()) shown->refresh();
  torgov_ = std::make_unique<Torgov>(*this);
  Torgov& window = *torgov_;
  bool loaded = file.empty();
  {
    EventScope scope(*this);
    if (file.empty()) {
      window.Form_Load();
    } else {
      // The file names the player, the age and the difficulty: the window
      // asks nothing, as on a restart, and then takes the file's game as a
      // load from the save dialog does.
      const Flag restarted = state_.perezapusk;
      state_.perezapusk = kTrue;
      window.Form_Load();
      state_.perezapusk = restarted;
      state_.failload = file;
      loaded = window.bizloadgame();
      // A new game started from here begins the file's player at the age
      // the file left them, as the hall of fame counts their years from.
      if (loaded) state_.nachvozrast = state_.vozrast;
    }
  }
  if (!loaded) {
    releaseMain();
    return false;
  }
  // A game-over reached from inside the prompts could have replaced it.
  if (torgov_.get() == &window) platform_.showModeless(window);
  return true;
}

void Program::resume() {
  const std::string path = autosave_.path();
  std::optional<std::string> bytes;
  const bool there = !path.empty() && platform_.fileExists(path);
  if (there) {
    const FileBytes file = save_text::readFile(platform_, path);
    if (const auto* read = std::get_if<std::string>(&file)) bytes = *read;
  }
  if (const std::optional<Ending> over = chronicle_.autosaveEnded(bytes)) {
    platform_.messageBox(
        "Торгованец",
        "Последняя игра окончена: " + std::string(endingName(*over)) + ". Начинается новая игра.",
        Icon::Information);
    // Killed between its row and the file: the file goes now.
    if (there) autosave_.retire();
    start();
    return;
  }
  if (there) {
    start(path);
    return;
  }
  platform_.messageBox("Торгованец", "Автосохранения пока нет: начинается новая игра.",
                       Icon::Information);
  start();
}

void Program::seasonEnded(SeasonRecord record) {
  chronicle_.seasonEnded(std::move(record));
  if (istoria* shown = find<istoria>()) shown->refresh();
  if (unsettled_) return;
  unsettled_ = true;
  platform_.whenIdle([this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.lock()) settle();
  });
}

void Program::settle() {
  if (!unsettled_) {
    // A game that ended while its row could not be written: the game-over
    // window's buttons try again before the program may end.
    if (!torgov_ && chronicle_.pending()) chronicle_.retry();
    return;
  }
  unsettled_ = false;
  // The autosave is a saved game like any other: the history goes with it.
  // The season's rows and the tie of the new file's bytes are committed
  // before the file replaces the old one, so a crash at any point leaves an
  // autosave whose history the database holds.
  const std::optional<std::string> bytes = autosave_.bytes(state_);
  const std::optional<Sha256Digest> hash =
      bytes ? std::optional<Sha256Digest>(sha256(*bytes)) : std::nullopt;
  chronicle_.commit(state_, hash);
  if (bytes && autosave_.put(*bytes)) chronicle_.autosaved(*hash);
}

void Program::enterHandler() {
  // Whatever the player does next finds the last season written.
  if (depth_ == 0) settle();
  ++depth_;
}

void Program::gameSaved(const std::string& bytes) {
  chronicle_.gameSaved(bytes, state_);
}

void Program::gameLoaded(const std::string& bytes) {
  const std::string autosave = autosave_.path();
  chronicle_.gameLoaded(bytes, state_, !autosave.empty() && state_.failload == autosave);
  if (istoria* shown = find<istoria>()) shown->refresh();
}

std::optional<VarRef> Program::variable(std::string_view fullName) {
  return lookupVar(state_, fullName, torgov_ != nullptr);
}

void Program::releaseMain() {
  if (torgov_) discard(std::move(torgov_));
}

void Program::unload(Window& window) {
  platform_.unload(window);
  if (torgov_.get() == &window) {
    releaseMain();
    return;
  }
  auto it = std::find_if(secondary_.begin(), secondary_.end(),
                         [&](const auto& w) { return w.get() == &window; });
  if (it == secondary_.end()) return;
  auto released = std::move(*it);
  secondary_.erase(it);
  discard(std::move(released));
}

void Program::requestClose(Window& window) {
  EventScope scope(*this);
  window.closeRequested();
}

std::vector<Window*> Program::windows() const {
  std::vector<Window*> all;
  if (torgov_) all.push_back(torgov_.get());
  for (const auto& w : secondary_) all.push_back(w.get());
  return all;
}

Window* Program::window(std::string_view name) const {
  if (name == Torgov::kName) return torgov_.get();
  return secondaryNamed(name);
}

Window* Program::secondaryNamed(std::string_view name) const {
  for (const auto& w : secondary_)
    if (w->name() == name) return w.get();
  return nullptr;
}

Program::EventScope::EventScope(Program& program) : program_(program) {
  program_.enterHandler();
}

Program::EventScope::~EventScope() {
  program_.leaveHandler();
}

void Program::leaveHandler() {
  if (--depth_ == 0) collect();
}

void Program::discard(std::unique_ptr<Window> window) {
  window->setObserver({});
  window->setCaptionObserver({});
  discarded_.push_back(std::move(window));
  if (depth_ == 0) collect();
}

void Program::collect() {
  // Destroying a window may itself release others; take them in turns.
  while (!discarded_.empty()) {
    auto batch = std::move(discarded_);
    discarded_.clear();
  }
}

}  // namespace torgov
