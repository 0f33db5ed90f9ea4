// Display scale: the designs give places and sizes in twips or in pixels at
// 96 dots per inch; a window shows them in device pixels at its own dpi. One
// rule turns either into device pixels, to the nearest pixel with halves away
// from zero (as MulDiv rounds), so that at 96 dpi the design's pixels hold
// exactly. Without <windows.h>: the layout arithmetic of both programs uses it
// with the dpi as a parameter, and is tested natively.
#pragma once

#include <cstdint>

namespace win {

inline constexpr int kDesignDpi = 96;
inline constexpr int kTwipsPerInch = 1440;

// `value` units of which `per_inch` make an inch, in pixels at `dpi`.
constexpr int DevicePixels(int value, int per_inch, int dpi) {
  const std::int64_t n = std::int64_t{value} * dpi;
  const std::int64_t half = per_inch / 2;
  return static_cast<int>(n >= 0 ? (n + half) / per_inch : -((-n + half) / per_inch));
}

// Design twips at `dpi` (15 twips a pixel at 96).
constexpr int TwipsToPixels(int twips, int dpi) { return DevicePixels(twips, kTwipsPerInch, dpi); }

// Design pixels, which are pixels at 96 dpi, at `dpi`.
constexpr int ScalePixels(int design_pixels, int dpi) {
  return DevicePixels(design_pixels, kDesignDpi, dpi);
}

// Device pixels at `dpi` back to twips, for what keeps its own scale in twips.
constexpr int PixelsToTwips(int pixels, int dpi) {
  return DevicePixels(pixels, dpi, kTwipsPerInch);
}

// A font's height at `dpi` as LOGFONT takes it (negative: the characters'
// height without the leading) for a size in hundredths of a point (825 for
// 8.25 pt).
constexpr int FontHeight(int hundredths_of_point, int dpi) {
  return -DevicePixels(hundredths_of_point, 7200, dpi);
}

}  // namespace win
