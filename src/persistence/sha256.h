// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 of a saved game's bytes: the name under which the history of that
// file is kept, so the same file brings back the same seasons wherever it
// was moved or copied.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace torgov {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::string_view bytes);
// Lower-case hexadecimal, 64 characters.
std::string toHex(const Sha256Digest& digest);

}  // namespace torgov
