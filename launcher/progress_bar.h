// The disk strip's usage bar without Windows: how Min, Max and Value hold
// each other in range, what each redraw shows, and the colours of the small
// pictures the bar is drawn from.
#pragma once

#include <cstdint>

namespace launcher {

// The bar is always this high; its end caps are this wide; the track starts
// one pixel in (twips).
constexpr std::int32_t kBarHeightTwips = 225;
constexpr std::int32_t kBarCapWidthTwips = 30;
constexpr std::int32_t kBarTrackLeftTwips = 15;
// The fill of an empty bar: one pixel.
constexpr std::int32_t kBarEmptyFillTwips = 15;

// What one redraw of the bar shows.
struct BarLook {
  std::int32_t fill_width = 0;  // twips, from the left edge
  bool left_on = false;
  bool right_on = false;
};

// `VistaProg`'s values. Max stays above Min, Min stays at 0 or above, Value
// stays within Min..Max; out-of-range assignments are pulled in, never refused.
class VistaProgValues {
 public:
  std::int32_t Max() const { return max_; }
  std::int32_t Min() const { return min_; }
  std::int32_t Value() const { return value_; }

  void SetMax(std::int32_t max);
  void SetMin(std::int32_t min);
  void SetValue(std::int32_t value);

  // The bar's look at `width` twips: the fill covers Value / Max of it (Min
  // does not enter), the left cap lights once anything is used, the right
  // cap when Value reaches Max.
  BarLook UpdateBar(std::int32_t width) const;

 private:
  std::int32_t max_ = 100;
  std::int32_t min_ = 0;
  std::int32_t value_ = 50;
};

// The pictures of the bar, each 2 × 15 pixels.
enum class BarPicture { kTrack, kFill, kLeftOn, kLeftOff, kRightOn, kRightOff };
constexpr int kBarPictureWidth = 2;
constexpr int kBarPictureHeight = 15;

// RGB (0xRRGGBB) of the pixel at `column` (0 left, 1 right) and `row` (0 at
// the top) of `picture`.
std::uint32_t BarPicturePixel(BarPicture picture, int column, int row);

}  // namespace launcher
