/*
 * Checks GradientLines, which turns a top and a bottom colour into one colour per line by
 * interpolating each channel in a straight line, with halves rounding to even. Colours hold red in
 * the low byte, so #D3E0F7 is 0xF7E0D3. Either end may name a system colour, which is resolved
 * through the lookup passed last. If that lookup fails, the whole result is empty.
 */
#include "itembox/gradient.h"

#include <gtest/gtest.h>

namespace {

using document::StandardSystemColour;
using itembox::GradientLines;

TEST(Gradient, RunsFromTheTopColourToTheBottomColourRoundingTiesToEven) {
  // The new box's header: #D3E0F7 over #A7C5ED. Line 11's green is
  // 224 - 11 * 27 / 22 = 210.5, which rounds to the even 210.
  auto lines = GradientLines(16244947, 15582631, 23, StandardSystemColour);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 23u);
  EXPECT_EQ((*lines)[0], 0xF7E0D3u);
  EXPECT_EQ((*lines)[1], 0xF7DFD1u);
  EXPECT_EQ((*lines)[11], 0xF2D2BDu);
  EXPECT_EQ((*lines)[21], 0xEDC6A9u);
  EXPECT_EQ((*lines)[22], 0xEDC5A7u);
}

TEST(Gradient, HalvesRoundToTheEvenNeighbour) {
  const struct {
    document::Colour top, bottom, middle;
  } cases[] = {
      {0x000000, 0x010101, 0x000000},  // 0.5 -> 0
      {0x000000, 0x030303, 0x020202},  // 1.5 -> 2
      {0x050505, 0x000000, 0x020202},  // 2.5 -> 2
      {0x0000FF, 0xFF0000, 0x800080},  // red and blue 127.5 -> 128
  };
  for (const auto& c : cases) {
    auto lines = GradientLines(c.top, c.bottom, 3, StandardSystemColour);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ((*lines)[0], c.top);
    EXPECT_EQ((*lines)[1], c.middle) << std::hex << c.top << " to " << c.bottom;
    EXPECT_EQ((*lines)[2], c.bottom);
  }
}

TEST(Gradient, SystemColoursAreTranslatedThroughTheLookup) {
  // Button face (#F0F0F0 in the standard table) over button text (black).
  auto lines = GradientLines(document::kButtonFace, document::kButtonText, 3, StandardSystemColour);
  ASSERT_TRUE(lines.has_value());
  // The middle line lies halfway from 240 to 0 in each channel: 120, or 0x78.
  EXPECT_EQ(*lines, (std::vector<document::Colour>{0xF0F0F0, 0x787878, 0x000000}));

  // A lookup that knows only index 15 is enough here, because the bottom end is a plain colour and
  // only the top end goes through the lookup.
  auto dark_face = [](std::uint32_t index) -> std::optional<document::Colour> {
    return index == 15 ? std::optional<document::Colour>(0x202020) : std::nullopt;
  };
  lines = GradientLines(document::kButtonFace, 0x000000, 2, dark_face);
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ((*lines)[0], 0x202020u);
}

TEST(Gradient, AColourThatNamesNoSystemColourGivesNothing) {
  // A failed lookup at either end, the top here and the bottom below, empties the whole result
  // rather than just that end.
  EXPECT_FALSE(GradientLines(0x8000001F, 0, 23, StandardSystemColour).has_value());
  EXPECT_FALSE(GradientLines(0, 0xFFFFFFFF, 23, StandardSystemColour).has_value());
}

TEST(Gradient, ASingleLineTakesTheTopColour) {
  auto lines = GradientLines(0x112233, 0x445566, 1, StandardSystemColour);
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, std::vector<document::Colour>{0x112233});
}

}  // namespace
