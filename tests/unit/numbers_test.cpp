// SPDX-License-Identifier: GPL-3.0-or-later
// The number helpers every money figure goes through.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/draw.h"
#include "fake_platform.h"

namespace torgov {
namespace {

// Tests for the number helpers that money figures pass through: rounding a double to a whole
// number with ties to even, pinning values to 16- and 32-bit ranges, percentages, parsing decimal
// text within a range, formatting with and without group marks, and scaled random draws. Each test
// feeds edge values, such as halfway points, one past each end of a width, infinities, NaN and
// overlong digit strings, and checks the exact result. The draw test queues values on the fake
// platform, and each draw takes the next one in order.
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

// Halfway values go to the even neighbour on both signs, so 2.5 and -2.5 both give 2 and -2 rather
// than moving away from zero.
TEST(Round, NearestWithTiesToEven) {
  struct Case {
    double x;
    std::int64_t expected;
  };
  const Case cases[] = {
      {0.0, 0},
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {10000.5, 10000},
      {10001.5, 10002},
      {2.4999999999999996, 2},
      // Just below one half: adding 0.5 and truncating would give 1.
      {0.49999999999999994, 0},
      {-0.49999999999999994, 0},
      {1.0000000000000002, 1},
      // Beyond 2^52 every double is whole; no rounding may move it.
      {4503599627370497.0, 4503599627370497},
      {-4503599627370497.0, -4503599627370497},
  };
  // The streamed input names the failing case, because the loop would otherwise report only a bare
  // mismatch.
  for (const Case& c : cases) EXPECT_EQ(torgov::round(c.x), c.expected) << c.x;
}

TEST(Round, HugeAndNotANumberArePinned) {
  // 2^63 is one past the largest int64, so it must saturate and not wrap to the minimum.
  EXPECT_EQ(torgov::round(9223372036854775808.0), kI64Max);  // 2^63
  EXPECT_EQ(torgov::round(-9223372036854775808.0), kI64Min);
  // 9223372036854774784 is 2^63 - 1024, the largest double below 2^63, and it must convert exactly
  // without being pinned.
  EXPECT_EQ(torgov::round(9223372036854774784.0), 9223372036854774784);  // largest below 2^63
  EXPECT_EQ(torgov::round(1e300), kI64Max);
  EXPECT_EQ(torgov::round(-1e300), kI64Min);
  EXPECT_EQ(torgov::round(std::numeric_limits<double>::infinity()), kI64Max);
  EXPECT_EQ(torgov::round(-std::numeric_limits<double>::infinity()), kI64Min);
  // NaN has no sign or size to pin to, and it gives 0.
  EXPECT_EQ(torgov::round(std::nan("")), 0);
}

// Each width is tested at its ends, one step past each end and at the opposite 64-bit extremes,
// while in-range values pass through unchanged.
TEST(Clamp, PinsToTheEndsOfTheWidth) {
  EXPECT_EQ(clamp32(0), 0);
  EXPECT_EQ(clamp32(kI32Max), kI32Max);
  EXPECT_EQ(clamp32(kI32Max + 1), kI32Max);
  EXPECT_EQ(clamp32(kI32Min), kI32Min);
  EXPECT_EQ(clamp32(kI32Min - 1), kI32Min);
  EXPECT_EQ(clamp32(kI64Max), kI32Max);
  EXPECT_EQ(clamp32(kI64Min), kI32Min);
  EXPECT_EQ(clamp32(-123456), -123456);

  EXPECT_EQ(clamp16(kI16Max), kI16Max);
  EXPECT_EQ(clamp16(kI16Max + 1), kI16Max);
  EXPECT_EQ(clamp16(kI16Min), kI16Min);
  EXPECT_EQ(clamp16(kI16Min - 1), kI16Min);
  EXPECT_EQ(clamp16(kI32Max), kI16Max);
  EXPECT_EQ(clamp16(-7), -7);

  EXPECT_TRUE(fits32(kI32Max));
  EXPECT_FALSE(fits32(kI32Max + 1));
  EXPECT_TRUE(fits32(kI32Min));
  EXPECT_FALSE(fits32(kI32Min - 1));
  EXPECT_TRUE(fits16(kI16Min));
  EXPECT_FALSE(fits16(kI16Max + 1));
}

TEST(Percent, RoundsTheExactProduct) {
  // The expected values follow from 5% rounded to even: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2, 3.5
  // gives 4 and -3.5 gives -4. For kI32Max the exact value is 107374182.35, which gives 107374182.
  EXPECT_EQ(percent(5, 10), 0);
  EXPECT_EQ(percent(5, 30), 2);
  EXPECT_EQ(percent(5, 50), 2);
  EXPECT_EQ(percent(5, 70), 4);
  EXPECT_EQ(percent(5, -70), -4);
  // The product of the widest bank deposit is formed without overflow.
  EXPECT_EQ(percent(5, kI32Max), 107374182);
  EXPECT_EQ(round32(1e12), kI32Max);
  EXPECT_EQ(round32(-1e12), kI32Min);
}

// Leading and trailing blanks, one optional sign and leading zeros are accepted. Inner blanks,
// fractions, exponents, hex and non-digits are refused, and the bounds lo and hi are inclusive.
TEST(ParseWhole, AcceptsSignedDecimalsWithinTheRange) {
  struct Case {
    const char* text;
    std::int64_t lo;
    std::int64_t hi;
    std::optional<std::int64_t> expected;
  };
  const Case cases[] = {
      {"18", kI16Min, kI16Max, 18},
      {"  18  ", kI16Min, kI16Max, 18},
      {"+7", kI16Min, kI16Max, 7},
      {"-7", kI16Min, kI16Max, -7},
      {"007", kI16Min, kI16Max, 7},
      {"-0", kI16Min, kI16Max, 0},
      {"32767", kI16Min, kI16Max, 32767},
      {"-32768", kI16Min, kI16Max, -32768},
      {"2147483647", kI32Min, kI32Max, kI32Max},
      {"-2147483648", kI32Min, kI32Max, kI32Min},
      // Blanks only, a bare sign, junk.
      {"", kI16Min, kI16Max, std::nullopt},
      {"   ", kI16Min, kI16Max, std::nullopt},
      {"-", kI16Min, kI16Max, std::nullopt},
      {"+", kI16Min, kI16Max, std::nullopt},
      {"--1", kI16Min, kI16Max, std::nullopt},
      {"+-1", kI16Min, kI16Max, std::nullopt},
      {"1 2", kI16Min, kI16Max, std::nullopt},
      {"- 1", kI16Min, kI16Max, std::nullopt},
      {"12a", kI16Min, kI16Max, std::nullopt},
      {"a12", kI16Min, kI16Max, std::nullopt},
      {"1.5", kI16Min, kI16Max, std::nullopt},
      {"1e3", kI16Min, kI16Max, std::nullopt},
      {"0x10", kI16Min, kI16Max, std::nullopt},
      {"восемнадцать", kI16Min, kI16Max, std::nullopt},
      // Out of the asked range.
      {"32768", kI16Min, kI16Max, std::nullopt},
      {"-32769", kI16Min, kI16Max, std::nullopt},
      {"2147483648", kI32Min, kI32Max, std::nullopt},
      {"-2147483649", kI32Min, kI32Max, std::nullopt},
      {"1", -1, 0, std::nullopt},
      // Far more digits than any 64-bit number holds: refused, not wrapped.
      {"99999999999999999999999999", kI32Min, kI32Max, std::nullopt},
      {"-99999999999999999999999999", kI32Min, kI32Max, std::nullopt},
      {"18446744073709551616", kI32Min, kI32Max, std::nullopt},
  };
  for (const Case& c : cases) {
    // 4242 is a sentinel, so a refused parse can be shown to leave the target untouched.
    std::int64_t out = 4242;
    const bool ok = parseWhole(c.text, c.lo, c.hi, out);
    EXPECT_EQ(ok, c.expected.has_value()) << '"' << c.text << '"';
    // A refused text leaves the target as it was.
    EXPECT_EQ(out, c.expected.value_or(4242)) << '"' << c.text << '"';
  }
}

// num prints no group marks, and kI64Min prints in full, so its magnitude is never negated into
// overflow.
TEST(Num, PlainDecimalWithoutGrouping) {
  EXPECT_EQ(num(0), "0");
  EXPECT_EQ(num(5), "5");
  EXPECT_EQ(num(-5), "-5");
  EXPECT_EQ(num(1234567), "1234567");
  EXPECT_EQ(num(-400000), "-400000");
  EXPECT_EQ(num(kI32Max), "2147483647");
  EXPECT_EQ(num(kI64Min), "-9223372036854775808");
}

// Groups are counted from the right, and the sign stands outside them, so -1000 never gets a mark
// between the minus and the first digit.
TEST(Grouped, ThreeDigitsAGroupTheSignApart) {
  const std::string m(kGroupMark);
  struct Case {
    std::int64_t value;
    std::string shown;
  };
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1" + m + "000"},
      {-1000, "-1" + m + "000"},
      {-999, "-999"},
      {68488999, "68" + m + "488" + m + "999"},
      {kI64Min, "-9" + m + "223" + m + "372" + m + "036" + m + "854" + m + "775" + m + "808"},
  };
  for (const Case& c : cases) EXPECT_EQ(grouped(c.value), c.shown) << c.value;
}

TEST(Draw, ReachesBothEndsOfTheRange) {
  test::FakePlatform platform;
  // The largest float below 1.0 stands for the top of the draw's range.
  const float belowOne = std::nextafter(1.0f, 0.0f);
  // The queue is consumed in order, one value per draw call.
  platform.rng = {0.0f, belowOne, 0.5f, 0.5f, belowOne};
  EXPECT_EQ(draw(platform, 43, "t"), 0);
  // 0.99999994 × 43 is about 42.9999974, which rounds to 43, so the top value n can be drawn as
  // well as 0.
  EXPECT_EQ(draw(platform, 43, "t"), 43);
  EXPECT_EQ(draw(platform, 3, "t"), 2);  // 1.5 goes to the even 2
  EXPECT_EQ(draw(platform, 1, "t"), 0);  // 0.5 goes to the even 0
  EXPECT_EQ(draw(platform, 150, "t"), 150);
}

}  // namespace
}  // namespace torgov
