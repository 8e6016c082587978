// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_platform.h"

#include <algorithm>

#include "core/control.h"
#include "core/window.h"
#include "support/folders.h"
#include "windows/program.h"

namespace torgov::support {

// Drops each entry whose window the attached program no longer lists, so a released window reads
// as closed. With no program attached the list stays as it is. The const readers call it, which is
// why open_ is mutable.
void TestPlatform::prune() const {
  if (program_ == nullptr) return;
  const std::vector<Window*> alive = program_->windows();
  std::erase_if(open_, [&](const OpenWindow& w) {
    return std::find(alive.begin(), alive.end(), w.window) == alive.end();
  });
}

std::vector<TestPlatform::OpenWindow> TestPlatform::openWindows() const {
  prune();
  return open_;
}

bool TestPlatform::isOpen(std::uint64_t serial) const {
  prune();
  return std::any_of(open_.begin(), open_.end(),
                     [&](const OpenWindow& w) { return w.serial == serial; });
}

// Walks the list oldest first. Once `window` is passed, each later modal entry replaces the one
// before, so the newest wins. If `window` is not listed, nothing counts as after it and the result
// is null.
Window* TestPlatform::blockerOf(const Window& window) const {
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

// Closing first moves a reopened window to the end with a fresh serial. Serials start at 1 and
// only grow, so an old serial never matches the new showing.
std::uint64_t TestPlatform::open(Window& window, bool modal) {
  prune();
  close(window);
  const std::uint64_t serial = nextSerial_++;
  open_.push_back({.window = &window, .modal = modal, .serial = serial});
  return serial;
}

void TestPlatform::close(const Window& window) {
  std::erase_if(open_, [&](const OpenWindow& w) { return w.window == &window; });
}

void TestPlatform::showModal(Window& window) {
  // The serial is taken before the driver runs, so the driver can poll isOpen(serial) to learn
  // when this showing has ended.
  const std::uint64_t serial = open(window, true);
  if (record) modals.push_back(window.name());
  if (!modalDriver_) {
    // Let go on, the window stays shown as if the player had not touched it.
    fail("window " + window.name() + " was shown modally with nothing to run");
    return;
  }
  modalDriver_(window, serial);
}

void TestPlatform::showModeless(Window& window) {
  // Showing a window that is already shown keeps its place in the order.
  if (!isShown(window)) open(window, false);
}

bool TestPlatform::isShown(const Window& window) const {
  prune();
  return std::any_of(open_.begin(), open_.end(),
                     [&](const OpenWindow& w) { return w.window == &window; });
}

std::vector<std::string> TestPlatform::drives() {
  return folders != nullptr ? folders->drives() : Platform::drives();
}

std::string TestPlatform::currentDirectory() {
  return folders != nullptr ? folders->currentDirectory() : Platform::currentDirectory();
}

std::optional<std::vector<Platform::DirEntry>> TestPlatform::listDirectory(
    const std::string& path) {
  return folders != nullptr ? folders->listDirectory(path) : Platform::listDirectory(path);
}

bool TestPlatform::fileExists(const std::string& path) {
  return folders != nullptr ? folders->fileExists(path) : Platform::fileExists(path);
}

void TestPlatform::endProgram() {
  ended_ = true;
  // Every window is forgotten before the throw, so afterwards isShown is false for all of them.
  open_.clear();
  throw ProgramEnded{};
}

void TestPlatform::whenIdle(std::function<void()> task) {
  if (!deferIdle) {
    task();
    return;
  }
  idle_.push_back(std::move(task));
}

void TestPlatform::runIdle() {
  // A task may leave another for later: they run until none is left.
  while (!idle_.empty()) {
    // Moving the batch out lets its tasks queue new ones into idle_; those run on the loop's next
    // pass.
    auto tasks = std::move(idle_);
    idle_.clear();
    for (auto& task : tasks) task();
  }
}

void playUnattended(TestPlatform& platform) {
  platform.generator = Xorshift{};
  platform.answerFill = Answer::Yes;
  platform.inputDefaults = true;
  platform.record = false;
  platform.setModalDriver([](Window& window, std::uint64_t) {
    // A window with neither control is left open and the driver simply returns.
    for (const char* button : {"cmdgo", "cmdok"}) {
      if (Control* c = window.control(button)) {
        c->click();
        return;
      }
    }
  });
}

}  // namespace torgov::support
