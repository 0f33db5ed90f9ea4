/*
 * Bridges document colours to Windows: SystemColour looks up system colours by index, and
 * ToColorref resolves values through document::ToRgb using it.
 */
#include "win32/system_colour.h"

namespace win {

std::optional<document::Colour> SystemColour(std::uint32_t index) {
  if (index > COLOR_MENUBAR) return std::nullopt;
  return GetSysColor(static_cast<int>(index)) & 0x00FFFFFFu;
}

std::optional<COLORREF> ToColorref(document::Colour value) {
  auto rgb = document::ToRgb(value, &SystemColour);
  if (!rgb) return std::nullopt;
  return static_cast<COLORREF>(*rgb & 0x00FFFFFFu);
}

}  // namespace win
