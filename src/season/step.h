// What one step of a season tells the main window: the message boxes to
// show, in order, and whether the game ended with them. Rules never show
// anything themselves; the window opens the game-over window.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/outcome.h"

namespace torgov::season {

struct Step {
  std::vector<Message> messages;
  bool over = false;  // the game ended: the turn stops where it is

  Step& say(std::string title, std::string text) {
    messages.push_back({std::move(title), std::move(text)});
    return *this;
  }
  Step& end() {
    over = true;
    return *this;
  }
};

}  // namespace torgov::season
