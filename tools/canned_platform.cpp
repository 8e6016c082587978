#include "tools/canned_platform.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

#include "core/control.h"
#include "windows/program.h"
#include "core/window.h"

namespace torgov::tools {

namespace {

// The player's name and age at the first start.
constexpr std::array<std::string_view, 2> kAnswers{"Иван Сидоров", "35"};

// Middling values, so prices and shares sit inside their ranges.
constexpr std::array<float, 7> kRound{0.5F, 0.25F, 0.75F, 0.125F, 0.875F, 0.375F, 0.625F};

// A player's folder of saved games, with a file of another kind beside them.
struct Folder {
  std::string_view path;
  std::vector<Platform::DirEntry> entries;
};

const std::array<Folder, 4> kFolders{{
    {"/", {{"home", true}}},
    {"/home", {{"ivan", true}}},
    {"/home/ivan", {{"Документы", true}, {"Игры", true}}},
    {"/home/ivan/Игры",
     {{"Архив", true},
      {"Турнир", true},
      {"весна 1999.trg", false},
      {"миллионер.trg", false},
      {"первая игра.trg", false},
      {"заметки.txt", false}}},
}};

const Folder* folder(const std::string& path) {
  for (const Folder& f : kFolders)
    if (f.path == path) return &f;
  return nullptr;
}

}  // namespace

float CannedPlatform::drawing(int value, int range) {
  // A little past the value, so the rounding lands on it.
  return (static_cast<float>(value) + 0.2F) / static_cast<float>(range);
}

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

float CannedPlatform::rnd(const char* procedure) {
  if (const auto next = draws.find(procedure); next != draws.end() && !next->second.empty()) {
    const float r = next->second.front();
    next->second.pop_front();
    return r;
  }
  return kRound[round_++ % kRound.size()];
}

std::vector<std::string> CannedPlatform::drives() {
  return {"/"};
}

std::string CannedPlatform::currentDirectory() {
  return std::string(kFolders.back().path);
}

std::optional<std::vector<Platform::DirEntry>> CannedPlatform::listDirectory(
    const std::string& path) {
  if (const Folder* f = folder(path)) return f->entries;
  // Any other folder exists and is empty.
  if (path.starts_with('/')) return std::vector<DirEntry>{};
  return std::nullopt;
}

bool CannedPlatform::fileExists(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const Folder* f = folder(slash == 0 ? std::string("/") : path.substr(0, slash));
  if (f == nullptr || slash == std::string::npos) return false;
  const std::string name = path.substr(slash + 1);
  for (const DirEntry& entry : f->entries)
    if (entry.name == name) return true;
  return false;
}

}  // namespace torgov::tools
