// GDI objects that every item box of the process shares: made on first use,
// kept until the process ends. The fonts are made for each dpi a box is shown
// at (one, or a few with monitors of different scales).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace itembox {

// "Tahoma" 8.25 pt: buttons and description.
HFONT ControlFont(int dpi);
// "Tahoma" 8.25 pt bold, character set 238: the title.
HFONT TitleFont(int dpi);

// Size of `text` in the title font, as a label that sizes itself to its text.
SIZE MeasureTitle(const std::wstring& text, int dpi);

// A memory DC holding a strip `width` pixels wide whose row y has the colour
// lines[y]: a gradient painted once for every box with the same colours and
// width. Null when GDI cannot give one.
HDC ColourStrip(const std::vector<COLORREF>& lines, int width);

// An off-screen surface of at least width × height to paint a box into before
// it goes to the screen in one piece; null when GDI cannot give one.
HDC BackBuffer(int width, int height);

}  // namespace itembox
