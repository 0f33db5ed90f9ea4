/*
 * Builds a font from a face and a point size, its height taken from FontHeight at the given dpi.
 */
#include "win32/point_font.h"

#include "win32/screen_units.h"

namespace win {

OwnedFont PointFont(const std::wstring& face, int hundredths_of_point, bool bold, int dpi,
                    BYTE charset) {
  LOGFONTW lf = {};
  lf.lfHeight = FontHeight(hundredths_of_point, dpi);
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = charset;
  lf.lfQuality = DEFAULT_QUALITY;
  // At most 31 characters are copied; the zeroed struct supplies the terminator.
  face.copy(lf.lfFaceName, LF_FACESIZE - 1);
  return OwnedFont(CreateFontIndirectW(&lf));
}

}  // namespace win
