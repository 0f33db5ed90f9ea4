/*
 * Builds a vertical colour ramp, one colour per line. Both end colours go through ToRgb; if either
 * fails the result is nullopt. Each channel is interpolated linearly from the top colour to the
 * bottom colour, then clamped to a byte and packed with red lowest, then green, then blue.
 */
#include "itembox/gradient.h"

#include <algorithm>
#include <cstdint>

#include "document/rounding.h"

namespace itembox {

namespace {

struct Channels {
  std::int64_t red, green, blue;
};

// The channels as the colour's own bytes give them. Green keeps bits 24-31 as
// well, so a value with a non-zero top byte gives a green beyond 255, which
// Compose clamps.
Channels Split(document::Colour value) {
  // Red is the low byte and blue is bits 16-23.
  return {value % 256, (value & 0xFF00FF00u) / 256, (value & 0x00FF0000u) / 65536};
}

std::int64_t Between(std::int64_t a, std::int64_t b, std::int64_t y, std::int64_t last) {
  // This is a - y*(a-b)/last, scaled by last. With a=0, b=255, last=2 and y=1 the numerator is
  // 255, divided by 2 through DivideRoundingToEven; y=0 gives a and y=last gives b.
  return document::DivideRoundingToEven(a * last - y * (a - b), last);
}

document::Colour Compose(std::int64_t red, std::int64_t green, std::int64_t blue) {
  auto byte = [](std::int64_t v) {
    return static_cast<document::Colour>(std::clamp<std::int64_t>(v, 0, 255));
  };
  return byte(red) | byte(green) << 8 | byte(blue) << 16;
}

}  // namespace

std::optional<std::vector<document::Colour>> GradientLines(document::Colour top,
                                                           document::Colour bottom, int lines,
                                                           document::SystemColourLookup lookup) {
  auto top_rgb = document::ToRgb(top, lookup);
  auto bottom_rgb = document::ToRgb(bottom, lookup);
  if (!top_rgb || !bottom_rgb) return std::nullopt;
  std::vector<document::Colour> result;
  // No lines gives an empty vector, not nullopt.
  if (lines <= 0) return result;
  const Channels a = Split(*top_rgb);
  const Channels b = Split(*bottom_rgb);
  // For a single line, last=1 avoids dividing by zero, and that line takes the top colour.
  const std::int64_t last = std::max(lines - 1, 1);
  result.reserve(static_cast<std::size_t>(lines));
  for (std::int64_t y = 0; y < lines; ++y) {
    result.push_back(Compose(Between(a.red, b.red, y, last), Between(a.green, b.green, y, last),
                             Between(a.blue, b.blue, y, last)));
  }
  return result;
}

}  // namespace itembox
