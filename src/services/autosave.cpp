// SPDX-License-Identifier: GPL-3.0-or-later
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

std::optional<std::string> Autosave::bytes(const GameState& s) {
  const std::string target = path();
  if (target.empty()) return std::nullopt;
  // The very bytes a save from the dialog writes: the autosave loads like
  // any saved game, and the history knows it as one.
  std::optional<std::string> encoded = cp1251::encode(save_text::encode(s));
  if (!encoded) fail(target);
  return encoded;
}

bool Autosave::put(const std::string& bytes) {
  const std::string target = path();
  if (target.empty()) return false;
  // The first season of a new player: the data folder may not be there yet.
  // A folder that cannot be made shows in the write that follows.
  std::error_code ec;
  fs::create_directories(fs::path(target).parent_path(), ec);
  if (platform_.writeFile(target, bytes)) return true;
  fail(target);
  return false;
}

void Autosave::fail(const std::string& target) {
  // The game goes on without it; the player hears of it once a game, not
  // after every season.
  if (!told_) {
    told_ = true;
    platform_.messageBox("Автосохранение",
                         "Не удалось записать автосохранение в " + target +
                             ". Игра продолжается; сохраните её вручную.",
                         Icon::Information);
  }
}

std::optional<std::string> Autosave::write(const GameState& s) {
  std::optional<std::string> written = bytes(s);
  if (!written || !put(*written)) return std::nullopt;
  return written;
}

void Autosave::retire() {
  const std::string target = path();
  if (target.empty()) return;
  std::error_code ec;
  fs::remove(target, ec);
}

}  // namespace torgov
