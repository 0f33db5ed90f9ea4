// Integer division rounded to the nearest integer, ties to even: the rounding
// of the item box's gradient and of the panel's and usage bar's twips.
#pragma once

#include <cstdint>

namespace document {

inline std::int64_t DivideRoundingToEven(std::int64_t numerator, std::int64_t denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  std::int64_t q = numerator / denominator;
  std::int64_t r = numerator % denominator;
  if (r < 0) {  // floor division
    q -= 1;
    r += denominator;
  }
  const std::int64_t twice = 2 * r;
  if (twice > denominator || (twice == denominator && q % 2 != 0)) ++q;
  return q;
}

}  // namespace document
