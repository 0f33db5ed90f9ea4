/*
 * Converts colour values between hexadecimal text and numbers, and turns system colours (top bit
 * set) into RGB through a lookup that defaults to a built-in table.
 */
#include "document/colour.h"

#include <array>

namespace document {

std::optional<Colour> ParseColour(const std::string& text) {
  // At most eight digits, so the value fits in 32 bits without overflow; "8000000F" gives
  // 0x8000000F.
  if (text.empty() || text.size() > 8) return std::nullopt;
  Colour value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return std::nullopt;
    }
    value = (value << 4) | static_cast<Colour>(digit);
  }
  return value;
}

std::string FormatColour(Colour value, ColourPadding padding) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  // Only a one-digit text is padded: 5 gives "000005", while 0x12 stays "12".
  if (padding == ColourPadding::kOneDigitToSix && text.size() == 1) text.insert(0, 5, '0');
  return text;
}

std::optional<Colour> StandardSystemColour(std::uint32_t index) {
  // Indexes 0 (scroll bar) to 30 (menu bar), as RGB values 0x00BBGGRR.
  static constexpr std::array<Colour, 31> kTable = {
      0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
      0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933, 0xFFFFFF, 0xF0F0F0,
      0xA0A0A0, 0x6D6D6D, 0x000000, 0x544E43, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
      0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,
  };
  // The table has 31 entries, so index 31 and above give nullopt.
  if (index >= kTable.size()) return std::nullopt;
  return kTable[index];
}

std::optional<Colour> ToRgb(Colour value, SystemColourLookup lookup) {
  // kButtonFace (0x8000000F) has the flag set, so index 15 is passed to lookup.
  if ((value & kSystemColourFlag) == 0) return value;
  return lookup(value & ~kSystemColourFlag);
}

}  // namespace document
