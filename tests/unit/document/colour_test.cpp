/*
 * Tests the hex colour text functions. ParseColour accepts one to eight hex digits in either case
 * and rejects anything else. FormatColour writes upper case without leading zeros; with
 * kOneDigitToSix it pads a single digit to six. ToRgb passes RGB values through and maps system
 * colours through a built-in table, or through a lookup the caller passes.
 */
#include "document/colour.h"

#include <gtest/gtest.h>

namespace {

using document::ColourPadding;
using document::FormatColour;
using document::ParseColour;

TEST(Colour, ParsesOneToEightHexDigitsInEitherCase) {
  const struct {
    const char* text;
    document::Colour value;
  } cases[] = {
      {"FF", 0xFF},     {"ff", 0xFF},         {"0000FF", 0xFF},         {"000000ff", 0xFF},
      {"FF00", 0xFF00}, {"FF0000", 0xFF0000}, {"8000000F", 0x8000000F}, {"FFFFFFFF", 0xFFFFFFFF},
      {"0", 0},         {"aBc", 0xABC},
  };
  for (const auto& c : cases) {
    auto parsed = ParseColour(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.value) << c.text;
  }
}

TEST(Colour, RejectsAnythingElse) {
  // A ninth digit, a prefix, leading, trailing or inner blanks and a sign are each rejected, as is
  // the empty string.
  for (const char* text : {"", "123456789", "G0", "&HFF", "0xFF", " FF", "FF ", "-1", "F F"}) {
    EXPECT_FALSE(ParseColour(text).has_value()) << '"' << text << '"';
  }
}

TEST(Colour, WritesUpperCaseWithoutLeadingZerosAndPadsOneDigitWhenAsked) {
  const struct {
    document::Colour value;
    const char* plain;
    const char* padded;
  } cases[] = {
      {0, "0", "000000"},
      {0xA, "A", "00000A"},
      {0xFF, "FF", "FF"},
      {0xFF0000, "FF0000", "FF0000"},
      {0x8000000F, "8000000F", "8000000F"},
      {0xFFFFFF, "FFFFFF", "FFFFFF"},
      {0x123, "123", "123"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatColour(c.value, ColourPadding::kNone), c.plain);
    EXPECT_EQ(FormatColour(c.value, ColourPadding::kOneDigitToSix), c.padded);
    // Padding keeps the value: the padded text parses back to the same number.
    EXPECT_EQ(ParseColour(FormatColour(c.value, ColourPadding::kOneDigitToSix)), c.value);
  }
}

TEST(Colour, SystemColoursTranslateThroughTheLookup) {
  // A plain RGB value comes back unchanged, while kButtonFace maps to F0F0F0 without a lookup.
  EXPECT_EQ(document::ToRgb(0x00123456), 0x00123456u);
  EXPECT_EQ(document::ToRgb(document::kButtonFace), 0xF0F0F0u);
  EXPECT_EQ(document::ToRgb(document::kButtonText), 0u);
  // Index 31 and an all-ones value give no colour.
  EXPECT_FALSE(document::ToRgb(0x80000000u | 31).has_value());
  EXPECT_FALSE(document::ToRgb(0xFFFFFFFFu).has_value());
  // A lookup replaces the built-in table entirely: it answers index 15 for kButtonFace, and
  // kButtonText, which it does not know, gets no value even though the table had one.
  auto lookup = [](std::uint32_t index) -> std::optional<document::Colour> {
    return index == 15 ? std::optional<document::Colour>(0x0000C0) : std::nullopt;
  };
  EXPECT_EQ(document::ToRgb(document::kButtonFace, lookup), 0x0000C0u);
  EXPECT_FALSE(document::ToRgb(document::kButtonText, lookup).has_value());
}

}  // namespace
