// How wide a line of text comes out once drawn, for windows that size
// themselves to their text.
#pragma once

#include <windows.h>

#include <string>

namespace win {

// The size in pixels that `text`, drawn on one line in the font selected
// into `dc`, takes: its extent's height, and the width from its start to the
// end of its last glyph. Usually the text's extent; wider when the glyphs
// drawn are wider than the font's metrics say (Wine draws a font's embedded
// bitmaps at their own advances while it measures the outlines: Tahoma at
// 9 px comes out 5 % wider).
SIZE DrawnTextSize(HDC dc, const std::wstring& text);

}  // namespace win
