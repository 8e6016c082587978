// What a rule tells its window: whether the player's action happened, and the
// message boxes to show, in order. Rules never show anything themselves.
#pragma once

#include <string>
#include <vector>

namespace torgov {

struct Message {
  std::string title;
  std::string text;
};

struct Outcome {
  bool done = false;  // false: refused, and nothing changed
  std::vector<Message> messages;

  static Outcome ok() { return {true, {}}; }
  // A refusal the player is told about; the bank refuses some silently.
  static Outcome refused(std::string title, std::string text) {
    return {false, {{std::move(title), std::move(text)}}};
  }
  static Outcome silent() { return {}; }
  Outcome& say(std::string title, std::string text) {
    messages.push_back({std::move(title), std::move(text)});
    return *this;
  }
};

// A result that would leave the 32-bit range: refused, nothing changes.
inline Outcome tooLarge() {
  return Outcome::refused("Нельзя", "Сумма слишком велика, операция отменена");
}

}  // namespace torgov
