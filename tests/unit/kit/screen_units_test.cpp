#include "win32/screen_units.h"

#include <gtest/gtest.h>

namespace win {
namespace {

// At 96 dpi the design's pixels hold exactly and twips go 15 to the pixel;
// elsewhere both grow by dpi / 96, to the nearest pixel, halves away from
// zero as MulDiv rounds.
TEST(ScreenUnits, DesignUnitsAtEachScale) {
  const struct {
    int dpi;
    int twips_7, twips_8, twips_4815, twips_minus_8;
    int pixels_21, pixels_7, pixels_minus_3;
  } cases[] = {
      {96, 0, 1, 321, -1, 21, 7, -3},
      {120, 1, 1, 401, -1, 26, 9, -4},
      {144, 1, 1, 482, -1, 32, 11, -5},
      {192, 1, 1, 642, -1, 42, 14, -6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    EXPECT_EQ(TwipsToPixels(7, c.dpi), c.twips_7);
    EXPECT_EQ(TwipsToPixels(8, c.dpi), c.twips_8);
    EXPECT_EQ(TwipsToPixels(4815, c.dpi), c.twips_4815);
    EXPECT_EQ(TwipsToPixels(-8, c.dpi), c.twips_minus_8);
    EXPECT_EQ(ScalePixels(21, c.dpi), c.pixels_21);
    EXPECT_EQ(ScalePixels(7, c.dpi), c.pixels_7);
    EXPECT_EQ(ScalePixels(-3, c.dpi), c.pixels_minus_3);
  }
}

TEST(ScreenUnits, PixelsBackToTwips) {
  EXPECT_EQ(PixelsToTwips(321, 96), 4815);
  EXPECT_EQ(PixelsToTwips(482, 144), 4820);
  EXPECT_EQ(PixelsToTwips(401, 120), 4812);
  EXPECT_EQ(PixelsToTwips(3, 192), 23);  // 22.5, away from zero
  EXPECT_EQ(PixelsToTwips(-3, 192), -23);
}

// LOGFONT heights of the designs' point sizes: 8.25 pt is 11 pixels at 96 dpi
// and 16.5, so 17, at 144.
TEST(ScreenUnits, FontHeights) {
  EXPECT_EQ(FontHeight(825, 96), -11);
  EXPECT_EQ(FontHeight(825, 144), -17);
  EXPECT_EQ(FontHeight(900, 96), -12);
  EXPECT_EQ(FontHeight(675, 96), -9);
  EXPECT_EQ(FontHeight(675, 120), -11);
  EXPECT_EQ(FontHeight(825, 192), -22);
}

}  // namespace
}  // namespace win
