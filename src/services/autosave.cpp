#include "services/autosave.h"

#include <filesystem>
#include <system_error>

#include "core/cp1251.h"
#include "core/platform.h"
#include "persistence/save_text.h"

namespace torgov {

namespace fs = std::filesystem;

std::string Autosave::path() const {
  const std::string folder = platform_.dataFolder();
  if (folder.empty()) return {};
  return (fs::path(folder) / "autosave.trg").string();
}

std::optional<std::string> Autosave::write(const GameState& s) {
  const std::string target = path();
  if (target.empty()) return std::nullopt;
  // The very bytes a save from the dialog writes: the autosave loads like
  // any saved game, and the history knows it as one.
  std::optional<std::string> bytes = cp1251::encode(save_text::encode(s));
  if (bytes) {
    // The first season of a new player: the data folder may not be there yet.
    // A folder that cannot be made shows in the write that follows.
    std::error_code ec;
    fs::create_directories(fs::path(target).parent_path(), ec);
    if (platform_.writeFile(target, *bytes)) return bytes;
  }
  // The game goes on without it; the player hears of it once a game, not
  // after every season.
  if (!told_) {
    told_ = true;
    platform_.messageBox("Автосохранение",
                         "Не удалось записать автосохранение в " + target +
                             ". Игра продолжается; сохраните её вручную.",
                         Icon::Information);
  }
  return std::nullopt;
}

}  // namespace torgov
