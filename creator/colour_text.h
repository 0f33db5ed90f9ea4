// The six colour rows of the wizard's first two pages: the colour each starts
// with, and the text its sample label shows for a colour, which is the value
// the menu document gets.
#pragma once

#include <string>

#include "document/colour.h"

namespace creator {

enum class ColourRow {
  kWindowBack,  // page 0, `PictTest` / `WinBackColorlbl`
  kWindowText,  // page 0, `ForeColorPict` / `ForeColorSample`
  kBoxUpper,    // page 1, `BoxUpColorTest` / `UpperColoSample`
  kBoxBack,     // page 1, `BoxBackgroundColorTest` / `BoxBackColorSample`
  kBoxBorder,   // page 1, `BoxBorderColorTest` / `BoxBorderColorSample`
  kBoxText,     // page 1, `BoxTextColorTest` / `BoxTextColorSample`
};

// The picker box's colour when the wizard opens.
document::Colour StartColour(ColourRow row);

// The sample label's text for `colour`: upper-case hexadecimal without
// leading zeros, and on every row but the window background a one-digit text
// padded to six digits (black is "0" as window background, "000000" elsewhere).
std::wstring SampleText(ColourRow row, document::Colour colour);

}  // namespace creator
