#include "creator/colour_text.h"

namespace creator {

document::Colour StartColour(ColourRow row) {
  switch (row) {
    case ColourRow::kWindowBack:
      // The picture box's own background: the author who never picks one
      // leaves the launcher window in the system's button face.
      return document::kButtonFace;
    case ColourRow::kWindowText:
      return 0x000000;
    case ColourRow::kBoxUpper:
    case ColourRow::kBoxBorder:
      return 0xE0E0E0;
    case ColourRow::kBoxBack:
      return 0xFFFFFF;
    case ColourRow::kBoxText:
      return 0x808080;
  }
  return 0;
}

std::wstring SampleText(ColourRow row, document::Colour colour) {
  const auto padding = row == ColourRow::kWindowBack ? document::ColourPadding::kNone
                                                     : document::ColourPadding::kOneDigitToSix;
  const std::string text = document::FormatColour(colour, padding);
  return std::wstring(text.begin(), text.end());  // hexadecimal digits only
}

}  // namespace creator
