#include "windows/program.h"

#include <algorithm>
#include <utility>

#include "windows/istoria.h"
#include "windows/torgov.h"

namespace torgov {

Program::Program(Platform& platform) : platform_(platform) {}

Program::~Program() = default;

void Program::start() {
  newMainWindow();
}

void Program::newMainWindow() {
  if (torgov_) releaseMain();
  state_.resetGame();
  chronicle_.gameStarted();
  autosave_.gameStarted();
  torgov_ = std::make_unique<Torgov>(*this);
  Torgov& window = *torgov_;
  {
    EventScope scope(*this);
    window.Form_Load();
  }
  // A game-over reached from inside the prompts could have replaced it.
  if (torgov_.get() == &window) platform_.showModeless(window);
}

void Program::seasonEnded(SeasonRecord record) {
  chronicle_.seasonEnded(std::move(record));
  // The autosave is a saved game like any other: the history goes with it.
  if (const std::optional<std::string> bytes = autosave_.write(state_))
    chronicle_.gameSaved(*bytes);
  if (istoria* shown = find<istoria>()) shown->refresh();
}

void Program::gameSaved(const std::string& bytes) {
  chronicle_.gameSaved(bytes);
}

void Program::gameLoaded(const std::string& bytes) {
  chronicle_.gameLoaded(bytes);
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
