// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/playbook.h"

#include <utility>

namespace torgov::support {

// Puts a backslash before each quote and backslash, so a"b becomes "a\"b" with its outer quotes.
std::string quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// With no handler it throws, with no line yet; with one it returns after telling, and the caller
// goes on with its neutral value.
void Playbook::fail(std::string message) const {
  if (!unprovided) throw ScriptFailure{.message = std::move(message), .where = {}};
  unprovided(message);
}

// The procedure is recorded before the sources are tried, so even an unprovided draw appears in
// draws. An emptied own queue falls through to the common one.
float Playbook::draw(const char* procedure) {
  if (record) draws.emplace_back(procedure);
  if (const auto own = rngFor.find(procedure); own != rngFor.end() && !own->second.empty()) {
    const float r = own->second.front();
    own->second.pop_front();
    return r;
  }
  if (!rng.empty()) {
    const float r = rng.front();
    rng.pop_front();
    return r;
  }
  if (rngFill) return *rngFill;
  if (generator) return generator();
  fail(std::string("random draw by ") + procedure +
       ": the random queue is empty and no rng-fill is set");
  // Reached only when fail returned.
  return 0.0F;
}

std::string Playbook::input(std::string_view prompt, std::string_view title,
                            std::string_view defaultText) {
  if (!inputs.empty()) {
    std::string text = std::move(inputs.front());
    inputs.pop_front();
    return text;
  }
  if (inputDefaults) return std::string(defaultText);
  fail("input box " + quote(prompt) + " (title " + quote(title) + "): no `input` queued");
  return {};
}

std::optional<Answer> Playbook::nextAnswer(std::string_view title, std::string_view text) {
  // The question is recorded before it is answered, so an unanswered one is still in boxes.
  box(title, text, Icon::Question);
  if (!answers.empty()) {
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  if (answerFill) return *answerFill;
  fail("question box " + quote(title) + " " + quote(text) + ": no `confirm` answer queued");
  return std::nullopt;
}

bool Playbook::answer(std::string_view title, std::string_view text) {
  const std::optional<Answer> a = nextAnswer(title, text);
  // An unprovided answer is nullopt, which is neither Cancel nor Yes, so it gives false.
  if (a == Answer::Cancel) {
    fail("question box " + quote(title) + " " + quote(text) +
         ": `confirm cancel` given to a question of two choices (yes or no)");
    return false;
  }
  return a == Answer::Yes;
}

Answer Playbook::answer3(std::string_view title, std::string_view text) {
  // An unprovided question of three choices answers Cancel.
  return nextAnswer(title, text).value_or(Answer::Cancel);
}

void Playbook::box(std::string_view title, std::string_view text, Icon icon) {
  // With record off, neither questions nor messages are kept.
  if (!record) return;
  boxes.push_back(
      {.title = std::string(title), .text = std::string(text), .icon = icon, .origin = origin});
}

FileBytes Playbook::read(const std::string& path, std::size_t limit) const {
  // On the machine's files, the same read as the game's own.
  if (realFiles) return readRegularFile(path, limit);
  const auto it = files.find(path);
  if (it == files.end()) return ReadRefusal::Unopened;
  // A file exactly limit bytes long is still returned.
  if (it->second.size() > limit) return ReadRefusal::TooLarge;
  return it->second;
}

bool Playbook::write(const std::string& path, const std::string& bytes) {
  // On the machine's files, the same write as the game's own: beside the
  // target, then renamed over it.
  if (realFiles) return writeFileAtomically(path, bytes);
  // Replaces any earlier content and never fails.
  files[path] = bytes;
  return true;
}

}  // namespace torgov::support
