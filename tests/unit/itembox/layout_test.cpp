/*
 * Checks the item box geometry. DesignPlacesOf gives each variant's parts in pixels at a dpi.
 * LayoutParts fits the header, description and scroll-bar mask into a box of a given size.
 * PlaceButtons sizes the two buttons from their caption lengths and lines them up against the
 * box's right edge. The scale test feeds DesignPlacesOf's buttons into PlaceButtons and checks
 * them against LayoutParts's description, so all three must agree at every dpi.
 */
#include "itembox/layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace itembox {
// Lets gtest print a Rect's edges and size in failure messages.
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.left << ", " << r.top << ") " << r.width << " x " << r.height;
}
}  // namespace itembox

namespace {

using itembox::LayoutParts;
using itembox::PlaceButtons;
using itembox::Rect;
using itembox::Variant;

constexpr int kW = itembox::kTemplateBoxWidth;
constexpr int kH = itembox::kTemplateBoxHeight;

TEST(Layout, DesignPlacesInPixels) {
  const auto launcher = itembox::DesignPlacesOf(Variant::kLauncher, 96);
  EXPECT_EQ(launcher.box, (Rect{0, 0, 319, 131}));
  EXPECT_EQ(launcher.image, (Rect{7, 31, 48, 48}));
  EXPECT_EQ(launcher.go, (Rect{136, 103, 81, 21}));
  const auto creator = itembox::DesignPlacesOf(Variant::kCreator, 96);
  EXPECT_EQ(creator.image, (Rect{8, 32, 48, 48}));
  EXPECT_EQ(creator.header, (Rect{1, 1, 312, 23}));
}

TEST(Layout, TheTemplateBoxPlacesDescriptionAndMask) {
  const auto layout = LayoutParts(kW, kH, 23, 13, 96);
  ASSERT_TRUE(layout.complete);
  EXPECT_TRUE(layout.header_placed);
  EXPECT_EQ(layout.header_width, 319);
  EXPECT_EQ(layout.label_top, 5);
  EXPECT_EQ(layout.description, (Rect{60, 32, 251, 59}));
  // The mask's right edge, 294 + 17 = 311, meets the description's, 60 + 251 = 311. The mask also
  // reaches two pixels above and below the description: it spans 30 to 93, against 32 to 91.
  EXPECT_EQ(layout.mask, (Rect{294, 30, 17, 63}));
}

TEST(Layout, ABoxTooSmallForTheDescriptionAbandonsTheRun) {
  const struct {
    int width, height;
    bool header_placed;
  } cases[] = {{69, 129, true}, {321, 69, true}, {0, 129, false}, {1, 129, false}};
  for (const auto& c : cases) {
    const auto layout = LayoutParts(c.width, c.height, 23, 13, 96);
    EXPECT_FALSE(layout.complete) << c.width << " x " << c.height;
    EXPECT_EQ(layout.header_placed, c.header_placed) << c.width << " x " << c.height;
  }
  // 70 x 70 passes while 69 in either direction fails, so with these arguments 70 is the smallest
  // size in each direction.
  EXPECT_TRUE(LayoutParts(70, 70, 23, 13, 96).complete);
}

TEST(Layout, ButtonPlacement) {
  const Rect go_now{136, 103, 81, 21};
  const Rect sec_now{231, 103, 81, 21};
  // In these rows the go width is seven pixels per caption character (10 → 70, 30 → 210). The
  // launcher's secondary is eight per character plus ten (8 → 74, 20 → 170), and the creator's
  // secondary is seven per character (8 → 56). A button with an empty caption keeps its current
  // width of 81.
  const struct {
    const char* what;
    Variant variant;
    int btn_sec_ena;
    std::size_t go_length, sec_length;
    Rect go, sec;
    bool sec_shown;
  } cases[] = {
      {"default captions",
       Variant::kLauncher,
       0,
       10,
       8,
       {157, 98, 70, 21},
       {237, 98, 74, 21},
       true},
      {"empty primary", Variant::kLauncher, 0, 0, 8, {146, 98, 81, 21}, {237, 98, 74, 21}, true},
      {"empty secondary", Variant::kLauncher, 0, 10, 0, {150, 98, 70, 21}, {230, 98, 81, 21}, true},
      {"long captions",
       Variant::kLauncher,
       0,
       30,
       20,
       {-79, 98, 210, 21},
       {141, 98, 170, 21},
       true},
      {"secondary off", Variant::kLauncher, 1, 10, 8, {241, 98, 70, 21}, {230, 98, 81, 21}, false},
      {"secondary off (-1)",
       Variant::kLauncher,
       -1,
       10,
       8,
       {241, 98, 70, 21},
       {230, 98, 81, 21},
       false},
      {"secondary off, empty primary",
       Variant::kLauncher,
       1,
       0,
       8,
       {230, 98, 81, 21},
       {230, 98, 81, 21},
       false},
      {"creator default", Variant::kCreator, 0, 10, 8, {175, 98, 70, 21}, {255, 98, 56, 21}, true},
      {"creator long", Variant::kCreator, 0, 10, 20, {91, 98, 70, 21}, {171, 98, 140, 21}, true},
      {"creator secondary off",
       Variant::kCreator,
       1,
       10,
       8,
       {241, 98, 70, 21},
       {230, 98, 81, 21},
       false},
  };
  // Every expected place sits at top 98, not the 103 passed in. The secondary ends at 311, with
  // the go button ending ten pixels left of it. When btn_sec_ena is non-zero (1 or -1 here), the
  // secondary is hidden and the go button takes the right-hand place, ending at 311.
  for (const auto& c : cases) {
    const auto placed = PlaceButtons(c.variant, kW, kH, c.btn_sec_ena, c.go_length, c.sec_length,
                                     go_now, sec_now, 96);
    EXPECT_EQ(placed.go, c.go) << c.what;
    EXPECT_EQ(placed.sec, c.sec) << c.what;
    EXPECT_EQ(placed.sec_shown, c.sec_shown) << c.what;
  }
}

TEST(Layout, AButtonWithAnEmptyCaptionKeepsItsEarlierWidth) {
  const Rect go_now{0, 0, 42, 21};
  const Rect sec_now{0, 0, 81, 30};
  // With both captions empty, each button keeps its earlier size. The 30-pixel-tall secondary
  // moves to top 89, so both bottoms sit at 119 and the go button ends at 220, ten pixels left of
  // 230.
  const auto placed = PlaceButtons(Variant::kLauncher, kW, kH, 0, 0, 0, go_now, sec_now, 96);
  EXPECT_EQ(placed.go.width, 42);
  EXPECT_EQ(placed.sec, (Rect{230, 89, 81, 30}));
  EXPECT_EQ(placed.go, (Rect{178, 98, 42, 21}));
}

// The template box at each common scale: the box from its twips, every part
// from its design pixels grown by dpi / 96, so that nothing crowds or spills.
TEST(Layout, TheTemplateBoxAtEveryScale) {
  const struct {
    int dpi;
    int box_width, box_height;  // 4815 x 1935 twips
    int header_height;
    Rect image, description, mask, go, sec;
  } cases[] = {
      // clang-format off
      {96,  321, 129, 23, {7, 31, 48, 48},  {60, 32, 251, 59},   {294, 30, 17, 63},
       {157, 98, 70, 21},   {237, 98, 74, 21}},
      {120, 401, 161, 29, {9, 39, 60, 60},  {75, 40, 313, 73},   {367, 37, 21, 79},
       {194, 122, 88, 26},  {295, 122, 93, 26}},
      {144, 482, 194, 35, {11, 47, 72, 72}, {90, 48, 377, 89},   {441, 45, 26, 95},
       {236, 147, 105, 32}, {356, 147, 111, 32}},
      {192, 642, 258, 46, {14, 62, 96, 96}, {120, 64, 502, 118}, {588, 60, 34, 126},
       {314, 196, 140, 42}, {474, 196, 148, 42}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    const auto design = itembox::DesignPlacesOf(Variant::kLauncher, c.dpi);
    EXPECT_EQ(design.image, c.image);
    EXPECT_EQ(itembox::HeaderHeight(c.dpi), c.header_height);
    const auto layout = LayoutParts(c.box_width, c.box_height, c.header_height, 13, c.dpi);
    ASSERT_TRUE(layout.complete);
    EXPECT_EQ(layout.description, c.description);
    EXPECT_EQ(layout.mask, c.mask);
    const auto placed = PlaceButtons(Variant::kLauncher, c.box_width, c.box_height, 0, 10, 8,
                                     design.go, design.sec, c.dpi);
    EXPECT_EQ(placed.go, c.go);
    EXPECT_EQ(placed.sec, c.sec);
    // Nothing leaves the box or runs into its neighbour.
    EXPECT_GE(placed.go.left, layout.description.left);
    EXPECT_LE(placed.go.right(), placed.sec.left);
    EXPECT_LE(placed.sec.right(), c.box_width);
    EXPECT_LE(placed.sec.bottom(), c.box_height);
    EXPECT_LE(layout.mask.right(), c.box_width);
  }
}

}  // namespace
