// SPDX-License-Identifier: GPL-3.0-or-later
// The code page of saved games: every Russian letter and every text the main
// window shows must survive the trip to Windows-1251 and back.
#include "core/cp1251.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_platform.h"
#include "windows/hints.h"
#include "windows/sloznostigri.h"

namespace torgov {
namespace {

std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

TEST(Cp1251, EveryRussianLetterIsOneByte) {
  struct Letter {
    char32_t code;
    unsigned char byte;
  };
  std::vector<Letter> letters;
  for (char32_t c = U'А'; c <= U'я'; ++c)
    letters.push_back({c, static_cast<unsigned char>(0xC0 + (c - U'А'))});
  letters.push_back({U'Ё', 0xA8});
  letters.push_back({U'ё', 0xB8});
  ASSERT_EQ(letters.size(), 66u);

  std::string text;
  std::string bytes;
  for (const Letter& l : letters) {
    text += utf8(l.code);
    bytes.push_back(static_cast<char>(l.byte));
    const auto one = cp1251::encode(utf8(l.code));
    ASSERT_TRUE(one.has_value()) << utf8(l.code);
    EXPECT_EQ(*one, std::string(1, static_cast<char>(l.byte))) << utf8(l.code);
  }
  EXPECT_EQ(cp1251::encode(text), bytes);
  EXPECT_EQ(cp1251::decode(bytes), text);
}

TEST(Cp1251, EveryByteOfThePageComesBack) {
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;  // the page's one unused byte
    const std::string byte(1, static_cast<char>(b));
    const std::string text = cp1251::decode(byte);
    EXPECT_EQ(cp1251::encode(text), byte) << "byte " << b;
  }
  EXPECT_EQ(cp1251::decode("\x98"), "\xEF\xBF\xBD");
}

TEST(Cp1251, RejectsCharactersOutsideThePage) {
  const char* outside[] = {
      "ä",                 // Latin-1, but not in the Cyrillic page
      "Ω",                 // Greek
      "中",                // CJK
      "\xEF\xBF\xBD",      // the replacement character itself
      "\xF0\x9F\x98\x80",  // an emoji, four bytes
      "Пётр 中",
  };
  for (const char* text : outside) {
    EXPECT_FALSE(cp1251::encode(text).has_value()) << text;
    EXPECT_FALSE(cp1251::encodable(text)) << text;
  }
  // A few that the page does hold, besides the letters.
  EXPECT_EQ(cp1251::encode("№ €"), std::string("\xB9 \x88"));
  EXPECT_EQ(cp1251::encode("«»"), std::string("\xAB\xBB"));
}

TEST(Cp1251, RejectsMalformedUtf8) {
  const std::string malformed[] = {
      "\x80",                  // a continuation byte alone
      "\xD0",                  // a lead byte cut off at the end
      "\xD0\x41",              // a lead byte followed by a plain letter
      "\xE2\x84",              // three-byte sequence cut short
      "\xF0\x9F\x98",          // four-byte sequence cut short
      "\xFF",                  // never valid in UTF-8
      "\xFE",                  //
      "\xF8\x88\x80\x80\x80",  // five-byte form
      "\xC0\xAF",              // overlong slash
      "\xC1\x81",              // overlong 'A'
      "\xE0\x80\xAF",          // overlong slash, three bytes
      "\xED\xA0\x80",          // a UTF-16 surrogate
      std::string("ok\xD0", 3),
  };
  for (const std::string& text : malformed)
    EXPECT_FALSE(cp1251::encode(text).has_value()) << testing::PrintToString(text);
}

using WindowTexts = test::StartedGame;

TEST_F(WindowTexts, EveryCaptionTextAndHintRoundTrips) {
  std::vector<std::string> texts{game().caption()};
  for (const Control* c : game().controls()) {
    texts.push_back(c->caption());
    texts.push_back(c->text());
  }
  for (const Hint& h : hints()) texts.push_back(h.text);
  // The difficulty window comes before the main one at the first start.
  const Window& difficulty = program.open<sloznostigri>();
  texts.push_back(difficulty.caption());
  for (const Control* c : difficulty.controls()) texts.push_back(c->caption());
  for (const std::string& text : texts) {
    const auto bytes = cp1251::encode(text);
    ASSERT_TRUE(bytes.has_value()) << text;
    EXPECT_EQ(cp1251::decode(*bytes), text);
  }
}

}  // namespace
}  // namespace torgov
