/*
 * Checks ApplyTheme, which overwrites an item box's colours with the preset its Theme names and
 * reports whether that preset exists for the variant. Launcher presets set the header, border and
 * text colours and leave the two body colours alone. Creator presets set all six. An unknown theme
 * returns false and changes nothing.
 */
#include "itembox/theme.h"

#include <gtest/gtest.h>

namespace {

using itembox::ApplyTheme;
using itembox::ItemBoxProperties;
using itembox::Variant;

// Holds the six colours a preset may set, so a whole expectation fits in one table row.
struct Colours {
  itembox::Colour header_light, header_dark, back_light, back_dark, border, text;
};

Colours Of(const ItemBoxProperties& p) {
  return {p.HeaderLightColor, p.HeaderDarkColor, p.BackLightColor,
          p.BackDarkColor,    p.BorderColor,     p.TextColor};
}

void ExpectColours(const ItemBoxProperties& p, const Colours& want, int theme) {
  const Colours got = Of(p);
  EXPECT_EQ(got.header_light, want.header_light) << "theme " << theme;
  EXPECT_EQ(got.header_dark, want.header_dark) << "theme " << theme;
  EXPECT_EQ(got.back_light, want.back_light) << "theme " << theme;
  EXPECT_EQ(got.back_dark, want.back_dark) << "theme " << theme;
  EXPECT_EQ(got.border, want.border) << "theme " << theme;
  EXPECT_EQ(got.text, want.text) << "theme " << theme;
}

// Starts from colours no preset has, so every assignment shows.
ItemBoxProperties Marked() {
  ItemBoxProperties p;
  p.HeaderLightColor = p.HeaderDarkColor = p.BackLightColor = p.BackDarkColor = p.BorderColor =
      p.TextColor = 0x123456;
  return p;
}

TEST(Theme, LauncherPresetsSetFourColoursAndLeaveTheBodyColours) {
  const struct {
    int theme;
    Colours want;
  } cases[] = {
      {0, {0xF7E0D3, 0xEDC5A7, 0x123456, 0x123456, 0xDCC1AD, 0x7B2D02}},
      {1, {0x808080, 0x000000, 0x123456, 0x123456, 0xC0C0C0, 0xC0C0C0}},
  };
  for (const auto& c : cases) {
    ItemBoxProperties p = Marked();
    p.Theme = c.theme;
    EXPECT_TRUE(ApplyTheme(p, Variant::kLauncher));
    ExpectColours(p, c.want, c.theme);
  }
}

TEST(Theme, CreatorPresetsSetSixColours) {
  const struct {
    int theme;
    Colours want;
  } cases[] = {
      {0, {0xF7E0D3, 0xEDC5A7, 0xFCF4EF, 0xFAE8DC, 0xDCC1AD, 0x7B2D02}},
      {6, {0xD2E2FD, 0xA7C6FA, 0xEFF5FE, 0xDDE9FD, 0x9FC0FA, 0x16366D}},
      {11, {0xE4FAFC, 0xB9EEF4, 0xEEFCFD, 0xDCF7FA, 0x95E1EA, 0x66D5E1}},
  };
  for (const auto& c : cases) {
    ItemBoxProperties p = Marked();
    p.Theme = c.theme;
    EXPECT_TRUE(ApplyTheme(p, Variant::kCreator));
    ExpectColours(p, c.want, c.theme);
  }
}

// Theme 11 exists only for the creator and 2 does not exist for the launcher, so which values are
// valid depends on the variant. -1 fails for both.
TEST(Theme, OtherValuesChangeNothing) {
  const struct {
    Variant variant;
    int theme;
  } cases[] = {
      {Variant::kLauncher, 2}, {Variant::kLauncher, -1}, {Variant::kLauncher, 11},
      {Variant::kCreator, 12}, {Variant::kCreator, -1},
  };
  for (const auto& c : cases) {
    ItemBoxProperties p = Marked();
    p.Theme = c.theme;
    EXPECT_FALSE(ApplyTheme(p, c.variant));
    // Comparing against a fresh Marked() shows that a rejected theme leaves every colour
    // untouched.
    ExpectColours(p, Of(Marked()), c.theme);
  }
}

}  // namespace
