#include "win32/text_width.h"

#include <algorithm>

namespace win {

SIZE DrawnTextSize(HDC dc, const std::wstring& text) {
  SIZE extent = {};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  // The glyphs as the rasteriser makes them, one after the other: their
  // advances and how far the last ink reaches.
  const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  int pen = 0;
  int ink_right = 0;
  for (const wchar_t c : text) {
    GLYPHMETRICS glyph = {};
    if (GetGlyphOutlineW(dc, c, GGO_BITMAP, &glyph, 0, nullptr, &identity) == GDI_ERROR) {
      // Not in the font itself (drawn from a linked one): its metrics will do.
      INT width = 0;
      GetCharWidth32W(dc, c, c, &width);
      pen += width;
      continue;
    }
    const int glyph_right =
        pen + static_cast<int>(glyph.gmptGlyphOrigin.x) + static_cast<int>(glyph.gmBlackBoxX);
    ink_right = std::max(ink_right, glyph_right);
    pen += glyph.gmCellIncX;
  }
  extent.cx = std::max({static_cast<int>(extent.cx), pen, ink_right});
  return extent;
}

}  // namespace win
