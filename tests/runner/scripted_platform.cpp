#include "scripted_platform.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "windows/program.h"
#include "core/window.h"
#include "script.h"

namespace torgov::scripted {

namespace fs = std::filesystem;

const char* iconName(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return "info";
    case Icon::Stop:
      return "stop";
    case Icon::Question:
      return "question";
  }
  return "?";
}

void ScriptedPlatform::prune() const {
  if (program_ == nullptr) return;
  const std::vector<Window*> alive = program_->windows();
  std::erase_if(open_, [&](const OpenWindow& w) {
    return std::find(alive.begin(), alive.end(), w.window) == alive.end();
  });
}

std::vector<ScriptedPlatform::OpenWindow> ScriptedPlatform::openWindows() const {
  prune();
  return open_;
}

bool ScriptedPlatform::isOpen(std::uint64_t serial) const {
  prune();
  return std::any_of(open_.begin(), open_.end(),
                     [&](const OpenWindow& w) { return w.serial == serial; });
}

Window* ScriptedPlatform::blockerOf(const Window& window) const {
  prune();
  // A modal window blocks every window opened before it.
  bool after = false;
  Window* blocker = nullptr;
  for (const OpenWindow& w : open_) {
    if (w.window == &window) {
      after = true;
      continue;
    }
    if (after && w.modal) blocker = w.window;
  }
  return blocker;
}

std::uint64_t ScriptedPlatform::open(Window& window, bool modal) {
  prune();
  close(window);
  const std::uint64_t serial = nextSerial_++;
  open_.push_back({.window = &window, .modal = modal, .serial = serial});
  return serial;
}

void ScriptedPlatform::close(const Window& window) {
  std::erase_if(open_, [&](const OpenWindow& w) { return w.window == &window; });
}

void ScriptedPlatform::messageBox(std::string_view title, std::string_view text, Icon icon) {
  messages_.push_back(
      {.title = std::string(title), .text = std::string(text), .icon = icon, .origin = origin_});
}

bool ScriptedPlatform::questionBox(std::string_view title, std::string_view text) {
  messages_.push_back({.title = std::string(title),
                       .text = std::string(text),
                       .icon = Icon::Question,
                       .origin = origin_});
  if (confirms_.empty()) {
    throw ScriptFailure{.message = "question box " + quote(title) + " " + quote(text) +
                                   ": no `confirm` answer queued",
                        .where = {}};
  }
  const bool yes = confirms_.front();
  confirms_.pop_front();
  return yes;
}

std::string ScriptedPlatform::inputBox(std::string_view prompt, std::string_view title,
                                       std::string_view) {
  if (inputs_.empty()) {
    throw ScriptFailure{.message = "input box " + quote(prompt) + " (title " + quote(title) +
                                   "): no `input` queued",
                        .where = {}};
  }
  std::string text = std::move(inputs_.front());
  inputs_.pop_front();
  return text;
}

void ScriptedPlatform::showModal(Window& window) {
  const std::uint64_t serial = open(window, true);
  if (!modalDriver_) {
    throw ScriptFailure{
        .message = "window " + window.name() + " was shown modally with nothing to run",
        .where = {}};
  }
  modalDriver_(window, serial);
}

void ScriptedPlatform::showModeless(Window& window) {
  prune();
  const bool shown = std::any_of(open_.begin(), open_.end(),
                                 [&](const OpenWindow& w) { return w.window == &window; });
  // Showing a window that is already shown keeps its place in the order.
  if (!shown) open(window, false);
}

void ScriptedPlatform::hide(Window& window) {
  close(window);
}

void ScriptedPlatform::unload(Window& window) {
  close(window);
}

bool ScriptedPlatform::isShown(const Window& window) const {
  prune();
  return std::any_of(open_.begin(), open_.end(),
                     [&](const OpenWindow& w) { return w.window == &window; });
}

float ScriptedPlatform::rnd(const char* procedure) {
  if (!randoms_.empty()) {
    const float r = randoms_.front();
    randoms_.pop_front();
    return r;
  }
  if (fill_) return *fill_;
  throw ScriptFailure{.message = std::string("random draw by ") + procedure +
                                 ": the random queue is empty and no rng-fill is set",
                      .where = {}};
}

std::optional<std::string> ScriptedPlatform::readFile(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

bool ScriptedPlatform::writeFile(const std::string& path, const std::string& bytes) {
  // The same write as the game's own: beside the target, then renamed over it.
  return writeFileAtomically(path, bytes);
}

void ScriptedPlatform::endProgram() {
  ended_ = true;
  open_.clear();
  throw ProgramEnded{};
}

}  // namespace torgov::scripted
