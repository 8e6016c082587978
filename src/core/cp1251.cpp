// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cp1251.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace torgov::cp1251 {

namespace {

// Code points of the bytes 0x80..0xFF; 0 marks the one unused byte.
// clang-format off
constexpr std::array<char32_t, 128> kUpper{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

// Writes one character of the page's range (below U+10000) as UTF-8;
// returns the number of bytes written.
std::size_t putUtf8(char* out, char32_t c) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (c >> 12));
  out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (c & 0x3F));
  return 3;
}

// Next code point of a UTF-8 text; false on a malformed sequence.
bool nextCodePoint(const std::string& s, std::size_t& i, char32_t& out) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  std::size_t length = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    out = b0;
    ++i;
    return true;
  }
  if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    c = b0 & 0x07;
  } else {
    return false;
  }
  if (i + length > s.size()) return false;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) return false;
    c = (c << 6) | (b & 0x3F);
  }
  // An overlong form would let a comma or a quote slip past the name check
  // and reach the saved game as a plain byte; surrogates are no characters.
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kShortest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
  i += length;
  out = c;
  return true;
}

}  // namespace

std::optional<std::string> encode(const std::string& utf8) {
  // One byte per character, so never longer than the text: written in
  // place and cut to length at the end.
  std::string out(utf8.size(), '\0');
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out[n++] = utf8[i++];
      continue;
    }
    char32_t c = 0;
    if (!nextCodePoint(utf8, i, c)) return std::nullopt;
    // А..я, the letters of nearly every text, lie in one run from 0xC0.
    if (c >= 0x0410 && c <= 0x044F) {
      out[n++] = static_cast<char>(0xC0 + (c - 0x0410));
      continue;
    }
    bool found = false;
    for (std::size_t k = 0; k < kUpper.size(); ++k) {
      if (kUpper[k] != 0 && kUpper[k] == c) {
        out[n++] = static_cast<char>(0x80 + k);
        found = true;
        break;
      }
    }
    if (!found) return std::nullopt;
  }
  out.resize(n);
  return out;
}

std::string decode(const std::string& bytes) {
  // At most three bytes of UTF-8 per byte of the page.
  std::string out(bytes.size() * 3, '\0');
  std::size_t n = 0;
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out[n++] = ch;
      continue;
    }
    const char32_t c = kUpper[b - 0x80] == 0 ? char32_t{0xFFFD} : kUpper[b - 0x80];
    n += putUtf8(&out[n], c);
  }
  out.resize(n);
  return out;
}

bool encodable(const std::string& utf8) {
  return encode(utf8).has_value();
}

}  // namespace torgov::cp1251
