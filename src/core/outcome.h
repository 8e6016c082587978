// SPDX-License-Identifier: GPL-3.0-or-later
// What a rule tells its window: the message boxes to show, in order, whether
// a player's action happened, and whether the game ended with them. Rules
// never show anything themselves; the window shows the messages (with
// `show` below) and opens the game-over window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform.h"

namespace torgov {

struct Message {
  std::string title;
  std::string text;
  Icon icon = Icon::Information;

  bool operator==(const Message&) const = default;
};

// How a game ended, as the hall of fame says it.
enum class Ending : std::uint8_t { pobeda, bankrotstvo, smert, vyhod };
constexpr std::string_view endingName(Ending e) {
  switch (e) {
    case Ending::pobeda:
      return "победа";
    case Ending::bankrotstvo:
      return "банкротство";
    case Ending::smert:
      return "смерть";
    case Ending::vyhod:
      return "выход";
  }
  return {};
}

// A player's action answers with `done` (false: refused, and nothing
// changed); a step of the season is never refused, and may end the game.
struct Outcome {
  bool done = false;
  std::vector<Message> messages;
  // The game ended, and how (the hall of fame keeps it): the turn stops
  // where it is.
  std::optional<Ending> ending;

  static Outcome ok() {
    Outcome out;
    out.done = true;
    return out;
  }
  // A refusal the player is told about; the bank refuses some silently.
  static Outcome refused(std::string title, std::string text) {
    return Outcome{}.say(std::move(title), std::move(text));
  }
  static Outcome silent() { return {}; }
  Outcome& say(std::string title, std::string text) {
    messages.push_back({std::move(title), std::move(text)});
    return *this;
  }
  Outcome& end(Ending how) {
    ending = how;
    return *this;
  }
  bool over() const { return ending.has_value(); }
};

// A result that would leave the 32-bit range: refused, nothing changes.
inline Outcome tooLarge() {
  return Outcome::refused("Нельзя", "Сумма слишком велика, операция отменена");
}

// Every window shows a rule's messages this way: one box each, in order.
inline void show(Platform& platform, const Message& m) {
  platform.messageBox(m.title, m.text, m.icon);
}
inline void show(Platform& platform, const std::vector<Message>& messages) {
  for (const Message& m : messages) show(platform, m);
}
// Shows an action's messages; true when the action happened.
inline bool tell(Platform& platform, const Outcome& outcome) {
  show(platform, outcome.messages);
  return outcome.done;
}

}  // namespace torgov
