#include "launcher/scroll_math.h"

#include <gtest/gtest.h>

#include <vector>

#include "win32/screen_units.h"

namespace {

using launcher::PanelScroll;
using launcher::PixelRect;

// The launcher's panel: 731 × 440 px, 17 px bars, 15 twips per pixel.
constexpr int kWidth = 731;
constexpr int kHeight = 440;
constexpr int kBar = 17;

// Boxes of the template's size placed as the menu builder places them: two
// columns at 360 and 5535 twips, rows from 240 twips, 2435 twips apart.
std::vector<PixelRect> Boxes(int count) {
  std::vector<PixelRect> boxes;
  for (int i = 0; i < count; ++i) {
    const int row_twips = 240 + (i / 2) * 2435;
    boxes.push_back({i % 2 == 0 ? 24 : 369, (row_twips + 7) / 15, 321, 129});
  }
  return boxes;
}

// A panel with children that follow the bars as the real one moves them.
struct Panel {
  explicit Panel(std::vector<PixelRect> boxes) : children(std::move(boxes)) {
    scroll.Resize(kWidth, kHeight);
    Refresh();
  }
  void Refresh() {
    scroll.UpdateRanges(children);
    Apply();
  }
  void Apply() {
    const launcher::PixelShift s = scroll.TakeShift();
    for (PixelRect& c : children) {
      c.left += s.dx;
      c.top += s.dy;
    }
  }
  PanelScroll scroll{kBar, 96};
  std::vector<PixelRect> children;
};

TEST(PanelScroll, PartsSitAroundTheVisibleArea) {
  PanelScroll s(kBar, 96);
  s.Resize(kWidth, kHeight);
  const auto& p = s.parts();
  const struct {
    const char* name;
    PixelRect got, expected;
  } cases[] = {
      {"pane", p.pane, {-10, -10, 751, 460}},
      {"vertical bar", p.vscroll, {714, 0, 17, 440}},
      {"horizontal bar", p.hscroll, {0, 457, 714, 17}},
      {"corner", p.corner, {748, 423, 17, 17}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.left, c.expected.left) << c.name;
    EXPECT_EQ(c.got.top, c.expected.top) << c.name;
    EXPECT_EQ(c.got.width, c.expected.width) << c.name;
    EXPECT_EQ(c.got.height, c.expected.height) << c.name;
  }
}

TEST(PanelScroll, FewChildrenNeedNoBarsAndTheWheelChangesNothing) {
  for (int count : {0, 1, 4}) {
    Panel panel(Boxes(count));
    EXPECT_FALSE(panel.scroll.vertical().enabled) << count;
    EXPECT_FALSE(panel.scroll.horizontal().enabled) << count;
    EXPECT_EQ(panel.scroll.vertical().max, 0) << count;
    EXPECT_FALSE(panel.scroll.StepDown()) << count;
    EXPECT_FALSE(panel.scroll.StepUp()) << count;
  }
}

TEST(PanelScroll, ManyChildrenReachBeyondSixteenBits) {
  Panel panel(Boxes(40));
  const auto& v = panel.scroll.vertical();
  // Last row at 46505 twips = 3100 px; 3100 + 129 + 8 px of padding = 48555
  // twips, less the visible 440 - 17 px = 6345 twips.
  EXPECT_TRUE(v.enabled);
  EXPECT_EQ(v.max, 42210);
  EXPECT_EQ(v.large_change, 6345);
  EXPECT_EQ(v.small_change, 634);  // 634.5, ties to even
  EXPECT_FALSE(panel.scroll.horizontal().enabled);

  // Scrolled to the end, the last box sits above the bottom edge.
  panel.scroll.SetVertical(v.max);
  panel.Apply();
  const PixelRect& last = panel.children.back();
  EXPECT_LE(last.top + last.height, kHeight);
  EXPECT_GT(last.top + last.height, kHeight - 40);
}

TEST(PanelScroll, RecountingWhileScrolledKeepsTheRangeAndClampsToShorterContent) {
  Panel panel(Boxes(40));
  const int full_max = panel.scroll.vertical().max;
  panel.scroll.SetVertical(10000);
  panel.Apply();
  EXPECT_EQ(panel.children[0].top, 16 - 667);  // 10000 twips = 666.7 px

  panel.Refresh();
  EXPECT_EQ(panel.scroll.vertical().max, full_max);
  EXPECT_EQ(panel.scroll.vertical().value, 10000);
  EXPECT_EQ(panel.children[0].top, 16 - 667);

  // Most boxes removed: the value falls to the new end and the rest follow.
  panel.children.resize(8);
  panel.Refresh();
  const auto& v = panel.scroll.vertical();
  EXPECT_LT(v.max, 10000);
  EXPECT_EQ(v.value, v.max);
  EXPECT_EQ(panel.children[0].top, 16 - (v.max + 7) / 15);

  // All gone but one small box: no range, everything back in place.
  panel.children.resize(1);
  panel.Refresh();
  EXPECT_EQ(panel.scroll.vertical().value, 0);
  EXPECT_EQ(panel.children[0].top, 16);
}

TEST(PanelScroll, ShiftsNeverDriftFromTheValue) {
  Panel panel(Boxes(40));
  for (int i = 0; i < 70; ++i) {
    panel.scroll.StepDown();
    panel.Apply();
    const int value = panel.scroll.vertical().value;
    ASSERT_EQ(panel.children[0].top, 16 - (value + 7) / 15) << "step " << i;
  }
  while (panel.scroll.StepUp()) panel.Apply();
  EXPECT_EQ(panel.children[0].top, 16);
}

TEST(PanelScroll, WheelStepsAtTheEndsTurnHorizontal) {
  // Three columns make the content wider than the visible area.
  std::vector<PixelRect> boxes = Boxes(40);
  boxes.push_back({714, 16, 321, 129});
  Panel panel(boxes);
  const auto& v = panel.scroll.vertical();
  const auto& h = panel.scroll.horizontal();
  ASSERT_TRUE(h.enabled);
  // (714 + 321 + 8) px - 10710 visible twips; the page is all of it.
  EXPECT_EQ(h.max, 4935);
  EXPECT_EQ(h.large_change, 4935);
  EXPECT_EQ(h.small_change, 494);  // 493.5, ties to even

  // Half a step short of the end: the next step lands exactly on it.
  panel.scroll.SetVertical(v.max - v.small_change / 2);
  EXPECT_TRUE(panel.scroll.StepDown());
  EXPECT_EQ(v.value, v.max);
  EXPECT_EQ(h.value, 0);

  // At the end the wheel moves sideways, up to the horizontal end exactly.
  EXPECT_TRUE(panel.scroll.StepDown());
  EXPECT_EQ(v.value, v.max);
  EXPECT_EQ(h.value, 494);
  int steps = 1;
  while (panel.scroll.StepDown()) ++steps;
  EXPECT_EQ(h.value, h.max);
  EXPECT_EQ(steps, 10);  // 9 full steps and the remainder

  // Up: vertical first, sideways only once the top is reached.
  EXPECT_TRUE(panel.scroll.StepUp());
  EXPECT_EQ(v.value, v.max - v.small_change);
  EXPECT_EQ(h.value, h.max);
  panel.scroll.SetVertical(v.small_change / 2);
  EXPECT_TRUE(panel.scroll.StepUp());
  EXPECT_EQ(v.value, 0);
  EXPECT_TRUE(panel.scroll.StepUp());
  EXPECT_EQ(h.value, h.max - h.small_change);
}

TEST(PanelScroll, FocusedChildIsScrolledIntoViewWithMargins) {
  Panel panel(Boxes(40));
  // A box below the visible area: its bottom ends 75 twips (5 px) above the
  // bottom edge.
  ASSERT_TRUE(panel.scroll.ScrollIntoView(panel.children[7]));
  panel.Apply();
  EXPECT_EQ(panel.children[7].top + panel.children[7].height, kHeight - 5);

  // Already inside: nothing moves.
  EXPECT_FALSE(panel.scroll.ScrollIntoView(panel.children[7]));
  EXPECT_FALSE(panel.scroll.ScrollIntoView(panel.children[6]));

  // Above the visible area: its top comes to 50 twips below the top edge.
  ASSERT_TRUE(panel.scroll.ScrollIntoView(panel.children[2]));
  panel.Apply();
  EXPECT_EQ(panel.scroll.vertical().value, 178 * 15 - 50);
  EXPECT_EQ(panel.children[2].top, 3);  // 3.3 px
  ASSERT_TRUE(panel.scroll.ScrollIntoView(panel.children[0]));
  panel.Apply();
  EXPECT_EQ(panel.scroll.vertical().value, 240 - 50);

  // A child closer to the top than the margin would need a value below 0:
  // the value stops at 0.
  ASSERT_TRUE(panel.scroll.ScrollIntoView({24, 2 - 13, 321, 129}));
  panel.Apply();
  EXPECT_EQ(panel.scroll.vertical().value, 0);
  EXPECT_FALSE(panel.scroll.ScrollIntoView({24, 2, 321, 129}));
}

TEST(PanelScroll, ChildTallerThanTheViewCountsAsSlightlyShorterThanIt) {
  std::vector<PixelRect> boxes = {{24, 16, 321, 129}, {24, 600, 321, 900}};
  Panel panel(boxes);
  ASSERT_TRUE(panel.scroll.ScrollIntoView(panel.children[1]));
  // Treated as 6600 - 175 twips high: top + 6425 + 75 - 6600 = top - 100.
  EXPECT_EQ(panel.scroll.vertical().value, 600 * 15 - 100);
}

}  // namespace

// The panel's values are twips, which mean the same at every display scale:
// the same boxes, placed at the dpi, give the same ranges give or take the
// rounding of a few pixels, and a scrolled panel moved to a monitor of
// another dpi shows the same part of its content.
TEST(PanelScroll, ValuesInTwipsHoldAtEveryScale) {
  auto boxes_at = [](int dpi) {
    std::vector<PixelRect> boxes;
    for (int i = 0; i < 40; ++i) {
      boxes.push_back({win::TwipsToPixels(i % 2 == 0 ? 360 : 5535, dpi),
                       win::TwipsToPixels(240 + (i / 2) * 2435, dpi), win::TwipsToPixels(4815, dpi),
                       win::TwipsToPixels(1935, dpi)});
    }
    return boxes;
  };
  const Panel at96(Boxes(40));
  for (int dpi : {120, 144, 192}) {
    SCOPED_TRACE(dpi);
    PanelScroll s(win::ScalePixels(kBar, dpi), dpi);
    s.Resize(win::TwipsToPixels(kWidth * 15, dpi), win::TwipsToPixels(kHeight * 15, dpi));
    EXPECT_EQ(s.parts().pane.left, -win::ScalePixels(10, dpi));
    s.UpdateRanges(boxes_at(dpi));
    const int three_pixels = 3 * 1440 / dpi;
    EXPECT_NEAR(s.vertical().max, at96.scroll.vertical().max, three_pixels);
    EXPECT_NEAR(s.vertical().large_change, at96.scroll.vertical().large_change, three_pixels);
  }

  Panel moved(Boxes(40));
  moved.scroll.SetVertical(10000);
  moved.Apply();
  moved.scroll.SetDpi(win::ScalePixels(kBar, 144), 144);
  moved.scroll.Resize(win::TwipsToPixels(kWidth * 15, 144), win::TwipsToPixels(kHeight * 15, 144));
  moved.children = boxes_at(144);  // placed anew, unscrolled
  moved.Refresh();
  EXPECT_EQ(moved.scroll.vertical().value, 10000);
  EXPECT_EQ(moved.children[0].top, 24 - 1000);  // 240 and 10000 twips at 144 dpi
}
