// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the saved-game reader: whatever a file holds,
// decoding and checking it must neither crash, hang nor read out of bounds,
// and a file they accept must save to a text that is accepted again, holds
// the very same game and saves to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/cp1251.h"
#include "core/registry.h"
#include "persistence/save_text.h"

namespace {

namespace save_text = torgov::save_text;

// The game a file holds, or nothing when decode or check refuse it.
std::optional<torgov::GameState> accepted(std::string_view bytes) {
  std::variant<torgov::GameState, save_text::LoadProblem> decoded = save_text::decode(bytes);
  auto* state = std::get_if<torgov::GameState>(&decoded);
  if (state == nullptr || save_text::check(*state)) return std::nullopt;
  return std::move(*state);
}

// The file bytes of a game; every game the reader accepts can be written.
std::string fileOf(const torgov::GameState& state) {
  std::optional<std::string> bytes = torgov::cp1251::encode(save_text::encode(state));
  if (!bytes) std::abort();
  return std::move(*bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<torgov::GameState> first =
      accepted(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!first) return 0;
  const std::string saved = fileOf(*first);
  std::optional<torgov::GameState> second = accepted(saved);
  if (!second) std::abort();
  if (torgov::snapshot(*second) != torgov::snapshot(*first)) std::abort();
  if (fileOf(*second) != saved) std::abort();
  return 0;
}
