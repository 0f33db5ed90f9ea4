// A whole number in decimal digits as UTF-16 text, for the numbers the
// programs put into their texts. std::to_wstring formats through the C
// library's wide printf, whose mingw implementation (floating point included)
// would add about 25 KB to each program; std::to_string formats integers
// itself.
#pragma once

#include <string>
#include <type_traits>

namespace document {

template <typename Integer>
std::wstring DecimalText(Integer value) {
  static_assert(std::is_integral_v<Integer>, "whole numbers only");
  const std::string digits = std::to_string(value);
  return std::wstring(digits.begin(), digits.end());
}

}  // namespace document
