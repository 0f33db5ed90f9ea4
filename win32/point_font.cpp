#include "win32/point_font.h"

namespace win {

OwnedFont PointFont(const std::wstring& face, int hundredths_of_point, bool bold) {
  int dpi = 96;
  {
    WindowDc screen(nullptr);
    if (screen.get()) dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
  }
  LOGFONTW lf = {};
  lf.lfHeight = -MulDiv(hundredths_of_point, dpi, 7200);
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  face.copy(lf.lfFaceName, LF_FACESIZE - 1);
  return OwnedFont(CreateFontIndirectW(&lf));
}

}  // namespace win
