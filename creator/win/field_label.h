// A field's label that ends just before its field, as the designs place
// them, however wide the font makes its text (so it never wraps).
#pragma once

#include <windows.h>

namespace creator {

// Moves and sizes `label` (right-aligned text) to end at `right`, its top
// kept, wide enough for its text in its font; it starts no further left
// than `min_left`, and when even that is too narrow its text is cut at the
// end rather than wrapped.
void FitFieldLabel(HWND label, int right, int min_left = 0);

}  // namespace creator
