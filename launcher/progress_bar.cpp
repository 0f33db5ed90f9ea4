/*
 * Keeps the bar's Min, Max and Value in range, works out what a redraw shows, and gives the colour
 * of each pixel of the small pictures the bar is built from. Each setter pulls the other values
 * back into range after assigning, rather than refusing. UpdateBar reads only Value and Max.
 */
#include "launcher/progress_bar.h"

#include <algorithm>

#include "document/rounding.h"

namespace launcher {

void VistaProgValues::SetMax(std::int32_t max) {
  // Max ends up at least 1 and above Min: with Min 10, SetMax(5) gives 11. Value is then pulled
  // down if it now exceeds Max.
  if (max <= 0) max = 1;
  if (max <= min_) max = min_ + 1;
  max_ = max;
  if (value_ > max_) value_ = max_;
}

void VistaProgValues::SetMin(std::int32_t min) {
  // The cap below Max comes first, then the floor at 0. With Max 1, SetMin(5) first becomes 0,
  // then stays 0.
  if (min >= max_) min = max_ - 1;
  if (min < 0) min = 0;
  min_ = min;
  if (value_ < min_) value_ = min_;
}

void VistaProgValues::SetValue(std::int32_t value) { value_ = std::clamp(value, min_, max_); }

BarLook VistaProgValues::UpdateBar(std::int32_t width) const {
  BarLook look;
  // An empty bar still shows one pixel of fill with both caps off. Max is at least 1, so Value 0
  // never equals it.
  if (value_ == 0) {
    look.fill_width = kBarEmptyFillTwips;
  } else {
    look.left_on = true;
    // The fill is width × Value / Max, computed in 64 bits so the product cannot overflow, with
    // halves rounded to even. A negative width counts as 0. For example, width 3000, Value 50, Max
    // 100 gives 1500.
    look.fill_width = static_cast<std::int32_t>(
        document::DivideRoundingToEven(std::int64_t{std::max(width, 0)} * value_, max_));
  }
  look.right_on = value_ == max_;
  return look;
}

namespace {

constexpr int kRows = kBarPictureHeight;

// Column colours from the top row down.
constexpr std::uint32_t kTrack[kRows] = {0xB2B2B2, 0xF3F3F3, 0xFCFCFC, 0xEFEFEF, 0xE6E6E6,
                                         0xDEDEDE, 0xDBDBDB, 0xCACACA, 0xCACACA, 0xCCCCCC,
                                         0xCECECE, 0xD1D1D1, 0xD5D5D5, 0xEAEAEA, 0x8C8C8C};
constexpr std::uint32_t kFill[kRows] = {0xB2B2B2, 0xCDFFCD, 0xCDFFCD, 0xC5FAC9, 0xADF3B8,
                                        0xA2EFAF, 0x9CEDAC, 0x00D228, 0x00D228, 0x01D329,
                                        0x05D62A, 0x0AD92C, 0x10DE2E, 0x1CE133, 0x8C8C8C};
constexpr std::uint32_t kCapOuter[kRows] = {0xF7F7F7, 0xBDBDBD, 0xAEAEAE, 0xABABAB, 0xA8A8A8,
                                            0xA5A5A5, 0xA1A1A1, 0x9E9E9E, 0x9E9E9E, 0x9B9B9B,
                                            0x979797, 0x949494, 0x919191, 0xA1A1A1, 0xF3F3F3};
constexpr std::uint32_t kCapInnerOff[kRows] = {0xC9C9C9, 0xDADADA, 0xF3F3F3, 0xEDEDED, 0xE5E5E5,
                                               0xE0E0E0, 0xDDDDDD, 0xD1D1D1, 0xD1D1D1, 0xD1D1D1,
                                               0xD2D2D2, 0xD1D1D1, 0xD3D3D3, 0xC3C3C3, 0x9E9E9E};
constexpr std::uint32_t kCapInnerOn[kRows] = {0xC9C9C9, 0xCDFFCD, 0xCDFFCD, 0xC5FAC9, 0xADF3B8,
                                              0xA2EFAF, 0x9CEDAC, 0x00D228, 0x00D228, 0x01D329,
                                              0x05D62A, 0x0AD92C, 0x10DE2E, 0x1CE133, 0x9E9E9E};

}  // namespace

std::uint32_t BarPicturePixel(BarPicture picture, int column, int row) {
  // Rows outside 0 to 14 take the nearest edge row. Any column of 0 or less counts as the left
  // column, and anything above counts as the right.
  row = std::clamp(row, 0, kRows - 1);
  const bool left_column = column <= 0;
  switch (picture) {
    case BarPicture::kTrack:
      return kTrack[row];
    case BarPicture::kFill:
      return kFill[row];
    // The outer column is the left one of the left caps and the right one of
    // the right caps.
    case BarPicture::kLeftOn:
      return left_column ? kCapOuter[row] : kCapInnerOn[row];
    case BarPicture::kLeftOff:
      return left_column ? kCapOuter[row] : kCapInnerOff[row];
    case BarPicture::kRightOn:
      return left_column ? kCapInnerOn[row] : kCapOuter[row];
    case BarPicture::kRightOff:
      return left_column ? kCapInnerOff[row] : kCapOuter[row];
  }
  // Reached only for a value outside the enumeration.
  return 0;
}

}  // namespace launcher
