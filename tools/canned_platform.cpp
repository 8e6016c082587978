// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/canned_platform.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <cstddef>
#include <string>

#include "core/control.h"
#include "core/window.h"
#include "support/folders.h"
#include "windows/program.h"

namespace torgov::tools {

namespace {

// The player's name and age at the first start.
constexpr std::array<const char*, 2> kAnswers{"Иван Сидоров", "35"};

// Middling values, so prices and shares sit inside their ranges.
constexpr std::array<float, 7> kRound{0.5F, 0.25F, 0.75F, 0.125F, 0.875F, 0.375F, 0.625F};

}  // namespace

CannedPlatform::CannedPlatform() {
  script.inputs.assign(kAnswers.begin(), kAnswers.end());
  script.inputDefaults = true;
  script.answerFill = Answer::Yes;
  script.record = false;
  script.generator = [round = std::size_t{0}]() mutable { return kRound[round++ % kRound.size()]; };
  script.folders = &support::playersFolder();
}

float CannedPlatform::drawing(int value, int range) {
  // A little past the value, so the rounding lands on it.
  return (static_cast<float>(value) + 0.2F) / static_cast<float>(range);
}

void CannedPlatform::showModal(Window& window) {
  Program& program = window.program();
  const std::string name = window.name();
  Window* const shown = &window;
  QTimer::singleShot(0, this, [this, &program, name, shown] {
    if (program.window(name) != shown) return;
    if (QWidget* frame = shell(*shown); frame != nullptr && onModal) onModal(*shown, *frame);
    if (program.window(name) != shown) return;
    // Closed as the player would close it; a window that stays open after
    // that is unloaded, so the run never waits for a player.
    const auto button = leaveBy.find(name);
    Control* leave = button == leaveBy.end() ? nullptr : shown->control(button->second);
    if (leave != nullptr) {
      leave->click();
    } else {
      program.requestClose(*shown);
    }
    if (program.window(name) == shown) program.unload(*shown);
  });
  QtPlatform::showModal(window);
}

std::vector<std::string> CannedPlatform::drives() {
  return script.folders->drives();
}

std::string CannedPlatform::currentDirectory() {
  return script.folders->currentDirectory();
}

std::optional<std::vector<Platform::DirEntry>> CannedPlatform::listDirectory(
    const std::string& path) {
  return script.folders->listDirectory(path);
}

bool CannedPlatform::fileExists(const std::string& path) {
  return script.folders->fileExists(path);
}

}  // namespace torgov::tools
