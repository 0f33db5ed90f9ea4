/*
 * Checks VistaProgValues, which keeps a bar's Max, Min and Value consistent as each is set.
 * UpdateBar turns them into a fill width and two cap flags. Range and its operators let one
 * assertion compare and print a whole state.
 */
#include "launcher/progress_bar.h"

#include <gtest/gtest.h>

namespace {

using launcher::VistaProgValues;

struct Range {
  int max, min, value;
};

Range Of(const VistaProgValues& v) { return {v.Max(), v.Min(), v.Value()}; }

bool operator==(const Range& a, const Range& b) {
  return a.max == b.max && a.min == b.min && a.value == b.value;
}

std::ostream& operator<<(std::ostream& os, const Range& r) {
  return os << "max " << r.max << " min " << r.min << " value " << r.value;
}

// Max stays at least 1 and above Min, Min stays at least 0 and below Max, and Value is pulled into
// [Min, Max] whenever any of them changes. For example, Max 0 becomes 1 and pulls Value 50 down to
// 1. Each case sets Max first, so Min and Value are clamped against the intended Max.
TEST(VistaProgValues, SettersPullValuesIntoRange) {
  enum Which { kMax, kMin, kValue };
  const struct {
    const char* what;
    Range start;
    Which which;
    int assigned;
    Range expected;
  } cases[] = {
      {"a new bar", {100, 0, 50}, kValue, 50, {100, 0, 50}},
      {"Max 0 becomes 1", {100, 0, 50}, kMax, 0, {1, 0, 1}},
      {"a negative Max becomes 1", {100, 0, 0}, kMax, -7, {1, 0, 0}},
      {"Max not above Min becomes Min + 1", {100, 40, 50}, kMax, 30, {41, 40, 41}},
      {"a lower Max pulls Value down", {100, 0, 80}, kMax, 60, {60, 0, 60}},
      {"Min at Max becomes Max - 1", {100, 0, 50}, kMin, 100, {100, 99, 99}},
      {"a negative Min becomes 0", {100, 20, 50}, kMin, -5, {100, 0, 50}},
      {"a higher Min pulls Value up", {100, 0, 10}, kMin, 30, {100, 30, 30}},
      {"Value above Max", {100, 0, 50}, kValue, 250, {100, 0, 100}},
      {"Value below Min", {100, 10, 50}, kValue, -3, {100, 10, 10}},
  };
  for (const auto& c : cases) {
    VistaProgValues v;
    v.SetMax(c.start.max);
    v.SetMin(c.start.min);
    v.SetValue(c.start.value);
    ASSERT_EQ(Of(v), c.start) << c.what;
    switch (c.which) {
      case kMax:
        v.SetMax(c.assigned);
        break;
      case kMin:
        v.SetMin(c.assigned);
        break;
      case kValue:
        v.SetValue(c.assigned);
        break;
    }
    EXPECT_EQ(Of(v), c.expected) << c.what;
  }
}

// The fill is Value / Max of the width, rounded half to even, and a zero value still gets 15.
// left_on is set from Value 1 and right_on only at Max. For example, 1/100 of 2415 is 24.15,
// giving 24.
TEST(VistaProgValues, FillWidthAndCapsFollowValue) {
  constexpr int kWidth = 2415;  // the strip's bar, 161 px
  const struct {
    int max, value;
    int fill;
    bool left_on, right_on;
  } cases[] = {
      {100, 0, 15, false, false},    // an empty bar keeps one pixel of fill
      {100, 1, 24, true, false},     // 24.15
      {100, 50, 1208, true, false},  // 1207.5 rounds to even
      {100, 99, 2391, true, false}, {100, 100, kWidth, true, true},
      {7, 7, kWidth, true, true},   {200, 100, 1208, true, false},
  };
  for (const auto& c : cases) {
    VistaProgValues v;
    v.SetMax(c.max);
    v.SetValue(c.value);
    const launcher::BarLook look = v.UpdateBar(kWidth);
    EXPECT_EQ(look.fill_width, c.fill) << c.value << "/" << c.max;
    EXPECT_EQ(look.left_on, c.left_on) << c.value << "/" << c.max;
    EXPECT_EQ(look.right_on, c.right_on) << c.value << "/" << c.max;
  }
}

// Value 50 fills half of 1000 even though Min is 50, so the fill is measured from zero rather than
// from Min.
TEST(VistaProgValues, MinDoesNotShiftTheFill) {
  VistaProgValues v;
  v.SetMin(50);
  v.SetValue(50);
  EXPECT_EQ(v.UpdateBar(1000).fill_width, 500);
}

}  // namespace
