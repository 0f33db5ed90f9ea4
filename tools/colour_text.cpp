/*
 * Turns document colour values into printable text: hex RGB, the index carried by a system colour
 * value, and a name for that index.
 */
#include "tools/colour_text.h"

namespace check {

std::string HexRgb(document::Colour rgb) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  // Shifts 0, 8, 16 read red, green, blue from 0x00BBGGRR: 0x00336699 prints as "#996633".
  for (int shift : {0, 8, 16}) {
    const unsigned channel = (rgb >> shift) & 0xFF;
    text += kDigits[channel >> 4];
    text += kDigits[channel & 0xF];
  }
  return text;
}

std::optional<std::uint32_t> SystemColourIndex(document::Colour value) {
  if ((value & document::kSystemColourFlag) == 0) return std::nullopt;
  // Clearing the flag leaves the index.
  return value & ~document::kSystemColourFlag;
}

std::string SystemColourName(std::uint32_t index) {
  static const char* const kNames[] = {
      "scroll bar",
      "desktop",
      "active caption",
      "inactive caption",
      "menu",
      "window",
      "window frame",
      "menu text",
      "window text",
      "caption text",
      "active border",
      "inactive border",
      "application workspace",
      "highlight",
      "highlight text",
      "button face",
      "button shadow",
      "grey text",
      "button text",
      "inactive caption text",
      "button highlight",
      "3D dark shadow",
      "3D light",
      "tooltip text",
      "tooltip background",
      "",
      "hot-tracked item",
      "active caption gradient",
      "inactive caption gradient",
      "menu highlight",
      "menu bar",
  };
  // Returns "" for an index past the table or one StandardSystemColour rejects; otherwise the
  // entry as it stands.
  if (index >= sizeof kNames / sizeof kNames[0] || !document::StandardSystemColour(index))
    return "";
  return kNames[index];
}

}  // namespace check
