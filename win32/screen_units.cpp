/*
 * Reads the screen's horizontal dpi once, falling back to 96, and converts twips at that dpi.
 */
#include "win32/screen_units.h"

#include <windows.h>

#include "win32/handles.h"

namespace win {

int ScreenDpi() {
  static const int dpi = [] {
    WindowDc screen(nullptr);
    const int read = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
    return read > 0 ? read : 96;
  }();
  return dpi;
}

int TwipsToPixels(int twips) { return MulDiv(twips, ScreenDpi(), 1440); }

}  // namespace win
