// What one step of a season tells the main window: the message boxes to
// show, in order, and whether the game ended with them. Rules never show
// anything themselves; the window opens the game-over window.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/outcome.h"
#include "season/history.h"

namespace torgov::season {

struct Step {
  std::vector<Message> messages;
  // The game ended, and how (the hall of fame keeps it): the turn stops
  // where it is.
  std::optional<Ending> ending;

  bool over() const { return ending.has_value(); }
  Step& say(std::string title, std::string text) {
    messages.push_back({std::move(title), std::move(text)});
    return *this;
  }
  Step& end(Ending how) {
    ending = how;
    return *this;
  }
};

}  // namespace torgov::season
