// SPDX-License-Identifier: GPL-3.0-or-later
// The running program: the variables that outlive one main window, the
// windows that are alive, and the platform they all reach the toolkit by.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/registry.h"
#include "core/window.h"
#include "season/history.h"
#include "services/autosave.h"
#include "services/chronicle.h"

namespace torgov {

class Torgov;
class Window;

class Program final : public WindowHost {
 public:
  explicit Program(Platform& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform() const { return platform_; }
  GameState& state() { return state_; }
  // A game variable by its own name ("nalichnie", "grafik(3)"); the game's
  // variables exist only while a main window holds a game.
  std::optional<VarRef> variable(std::string_view fullName);

  // Program start: the first main window asks its questions, then shows.
  void start();
  // Program start with the autosave (`torgov --continue`): its game goes on,
  // unless the rules ended it; then the player is told how, and a new game
  // starts, as it does when there is no autosave.
  void resume();
  // Program start with a saved game: when the file loads, the first main
  // window asks nothing and shows the file's game just as a load from the
  // save dialog would. A file that does not load is refused with the save
  // dialog's own message, and the start goes on with its questions. True
  // when the file's game is in play.
  bool start(const std::string& file);

  // The game's memory beyond its saved files (history, hall of fame).
  Chronicle& chronicle() { return chronicle_; }
  Autosave& autosave() { return autosave_; }
  // A season turn closed within the game: its row joins the history and an
  // open history window shows the new season; the database and the
  // autosave follow when the screen has been repainted, and always before
  // the player's next action.
  void seasonEnded(SeasonRecord record);
  // Writes a season's history and autosave if they still wait: the
  // database first, the file second.
  void settle();
  // The game in play was written to, or read from, a file of these bytes.
  void gameSaved(const std::string& bytes);
  void gameLoaded(const std::string& bytes);
  // A fresh main window for a new game (NEW, "Начать сначала").
  void newMainWindow();
  // The current main window; null only between a game-over and a new game.
  Torgov* torgov() const { return torgov_.get(); }
  // Drops the program's reference to the main window (it stays alive until
  // no handler of it is running any more).
  void releaseMain();

  // A secondary window by its class, created (and loaded) on first use.
  // Each window class names itself with a static kName.
  template <class W>
  W& open() {
    if (W* existing = find<W>()) return *existing;
    auto created = std::make_unique<W>(*this);
    W& window = *created;
    secondary_.push_back(std::move(created));
    EventScope scope(*this);
    window.Form_Load();
    return window;
  }
  template <class W>
  W* find() const {
    return static_cast<W*>(secondaryNamed(W::kName));
  }
  // Unloads a secondary window: the toolkit closes it and the program drops
  // its reference, so the next use builds it afresh.
  void unload(Window& window) override;
  void enterHandler() override;
  void leaveHandler() override;
  // The player used a window's own close control.
  void requestClose(Window& window);

  // Every window alive, in the order they were created or shown.
  std::vector<Window*> windows() const;
  Window* window(std::string_view name) const;

  // Handlers run inside an event scope; windows released while a handler
  // runs are destroyed only when the outermost handler has returned.
  class EventScope {
   public:
    explicit EventScope(Program& program);
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

   private:
    Program& program_;
  };

  // Hands a window over for destruction at the next safe point.
  void discard(std::unique_ptr<Window> window);

 private:
  void collect();
  // A new main window, loaded, the game of `file` applied when one is named,
  // then shown; false when the file did not load after all.
  bool openMain(const std::string& file);
  Window* secondaryNamed(std::string_view name) const;

  Platform& platform_;
  GameState state_;
  Autosave autosave_{platform_};
  Chronicle chronicle_{platform_, &autosave_};
  std::unique_ptr<Torgov> torgov_;
  std::vector<std::unique_ptr<Window>> secondary_;
  std::vector<std::unique_ptr<Window>> discarded_;
  int depth_ = 0;
  bool unsettled_ = false;  // a season's writes wait for the screen
  // Gone with the program: a task queued for later does nothing then.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace torgov
