#include "tools/canned_platform.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

#include "core/control.h"
#include "core/program.h"
#include "core/window.h"

namespace torgov::tools {

namespace {

// The player's name and age at the first start.
constexpr std::array<std::string_view, 2> kAnswers{"Иван Сидоров", "35"};

// Middling values, so prices and shares sit inside their ranges.
constexpr std::array<float, 7> kDraws{0.5F, 0.25F, 0.75F, 0.125F, 0.875F, 0.375F, 0.625F};

}  // namespace

void CannedPlatform::messageBox(std::string_view, std::string_view, Icon) {}

bool CannedPlatform::questionBox(std::string_view, std::string_view) {
  return true;
}

std::string CannedPlatform::inputBox(std::string_view, std::string_view,
                                     std::string_view defaultText) {
  if (answers_ < kAnswers.size()) return std::string(kAnswers[answers_++]);
  return std::string(defaultText);
}

void CannedPlatform::showModal(Window& window) {
  Program& program = window.program();
  const std::string name = window.name();
  Window* const shown = &window;
  QTimer::singleShot(0, this, [this, &program, name, shown] {
    if (program.window(name) != shown) return;
    if (QWidget* frame = shell(*shown); frame != nullptr && onModal) onModal(*shown, *frame);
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

float CannedPlatform::rnd(const char*) {
  return kDraws[draws_++ % kDraws.size()];
}

}  // namespace torgov::tools
