// The display scale the programs run at, and what the design's places become
// there: a test that knows a window's 96-dpi places checks them at any scale.
#pragma once

#include <windows.h>

#include <string>

namespace ui {

// The dots per inch of the display the tests drive (96, or 144 in the
// suite's second Wine prefix).
int DisplayDpi();

// Whether `shown` is the 96-dpi place `design` grown by the display's scale:
// exactly at 96 dpi; elsewhere within the rounding of its edges (a pixel for
// an edge, two for a size). On failure `why` says how.
bool PlaceIsScaled(const RECT& shown, const RECT& design, std::string* why = nullptr);

}  // namespace ui
