// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251, the code page of saved games: the Cyrillic letters of the
// game's texts in one byte each.
#pragma once

#include <optional>
#include <string>

namespace torgov::cp1251 {

// UTF-8 to Windows-1251; nullopt when a character has no place in the page
// (or the text is not valid UTF-8).
std::optional<std::string> encode(const std::string& utf8);
// Windows-1251 to UTF-8; every byte has a meaning except 0x98, which is
// taken as U+FFFD.
std::string decode(const std::string& bytes);
bool encodable(const std::string& utf8);

}  // namespace torgov::cp1251
