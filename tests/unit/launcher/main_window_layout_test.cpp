/*
 * Checks MainWindowAt, which gives the launcher window's client size and each control's place at a
 * dpi by converting twips and scaling design pixels. Exact pixels are pinned for four scales. A
 * looser test checks that every place at other scales stays close to its 96-dpi place times the
 * scale.
 */
#include "launcher/main_window_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

namespace launcher {

// Prints a Place so failing comparisons show its four numbers.
std::ostream& operator<<(std::ostream& out, const Place& p) {
  return out << "(" << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ")";
}

namespace {

TEST(MainWindowLayout, DesignPlacesInPixelsAt96Dpi) {
  const MainWindowLayout at96 = MainWindowAt(96);
  EXPECT_EQ(at96.client_width, 750);
  EXPECT_EQ(at96.client_height, 544);
  EXPECT_EQ(at96.tab_strip, (Place{8, 72, 737, 465}));
  EXPECT_EQ(at96.text1, (Place{224, 8, 521, 49}));
  EXPECT_EQ(at96.disk_info, (Place{8, 8, 209, 49}));
  EXPECT_EQ(at96.template_box, (Place{24, 24, 321, 129}));
  // At 15 twips to the pixel, 7 and 22 twips round down to 0 and 1, while 8 and 23 round up to 1
  // and 2.
  EXPECT_EQ(ToPixels({7, 8, 22, 23}, 96), (Place{0, 1, 1, 2}));
}

TEST(MainWindowLayout, PanelCoversTheTabStripsDisplayArea) {
  // The panel is the tab strip moved in by 2 and 21 and shrunk by 6 and 25: 8 + 2 = 10, 72 + 21 =
  // 93, 737 - 6 = 731, 465 - 25 = 440.
  EXPECT_EQ(MainWindowAt(96).panel, (Place{10, 93, 731, 440}));
}

// The window at each common display scale: twips at the dpi, the panel's
// design pixels (2, 21, 6, 25) scaled by dpi / 96.
TEST(MainWindowLayout, EveryScaleHasItsOwnPixels) {
  // At 120 dpi those offsets grow to 3 and 26 (2.5 and 26.25 rounded), giving 10 + 3 = 13 and 90 +
  // 26 = 116.
  const struct {
    int dpi;
    int client_width, client_height;
    Place tab_strip, panel, text1;
  } cases[] = {
      {96, 750, 544, {8, 72, 737, 465}, {10, 93, 731, 440}, {224, 8, 521, 49}},
      {120, 938, 680, {10, 90, 921, 581}, {13, 116, 913, 550}, {280, 10, 651, 61}},
      {144, 1125, 816, {12, 108, 1106, 698}, {15, 140, 1097, 660}, {336, 12, 782, 74}},
      {192, 1500, 1088, {16, 144, 1474, 930}, {20, 186, 1462, 880}, {448, 16, 1042, 98}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    const MainWindowLayout layout = MainWindowAt(c.dpi);
    EXPECT_EQ(layout.client_width, c.client_width);
    EXPECT_EQ(layout.client_height, c.client_height);
    EXPECT_EQ(layout.tab_strip, c.tab_strip);
    EXPECT_EQ(layout.panel, c.panel);
    EXPECT_EQ(layout.text1, c.text1);
  }
}

// What a user sees: at any scale each place is the 96-dpi place grown by the
// scale, give or take the rounding of its two edges.
TEST(MainWindowLayout, PlacesGrowWithTheScale) {
  const MainWindowLayout at96 = MainWindowAt(96);
  for (int dpi : {120, 144, 168, 192, 240}) {
    SCOPED_TRACE(dpi);
    const MainWindowLayout layout = MainWindowAt(dpi);
    const double scale = dpi / 96.0;
    // Each edge may be one pixel off the exact product, so a width or height, being the difference
    // of two rounded edges, may be two off.
    auto grown = [scale](const Place& scaled, const Place& design) {
      return std::abs(scaled.left - design.left * scale) <= 1 &&
             std::abs(scaled.top - design.top * scale) <= 1 &&
             std::abs(scaled.width - design.width * scale) <= 2 &&
             std::abs(scaled.height - design.height * scale) <= 2;
    };
    for (const auto& [scaled, design] :
         {std::pair{layout.disk_info, at96.disk_info}, std::pair{layout.tab_strip, at96.tab_strip},
          std::pair{layout.panel, at96.panel}, std::pair{layout.text1, at96.text1},
          std::pair{layout.template_box, at96.template_box}}) {
      EXPECT_TRUE(grown(scaled, design)) << scaled << " against " << design;
    }
    EXPECT_NEAR(layout.client_width, at96.client_width * scale, 1);
    EXPECT_NEAR(layout.client_height, at96.client_height * scale, 1);
  }
}

}  // namespace
}  // namespace launcher
