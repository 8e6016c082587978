/*
 * Autosave here has an empty path, and its write returns std::nullopt for any game state.
 */
#include "windows/autosave.h"

#include "core/platform.h"

namespace torgov {

std::string Autosave::path() const {
  return {};
}

std::optional<std::string> Autosave::write(const GameState&) {
  return std::nullopt;
}

}  // namespace torgov
