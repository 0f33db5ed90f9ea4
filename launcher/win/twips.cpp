/*
 * Turns the screen's dots per inch on each axis into whole twips per pixel.
 */
#include "launcher/win/twips.h"

#include <windows.h>

#include <algorithm>

#include "win32/handles.h"

namespace launcher {

namespace {

int TwipsPerPixel(int logpixels_index) {
  win::WindowDc screen(nullptr);
  const int dpi = screen.get() ? GetDeviceCaps(screen.get(), logpixels_index) : 0;
  // Integer division truncates: 120 dpi gives 12, anything above 1440 dpi stays 1, and an
  // unreadable screen gives 15.
  return dpi > 0 ? std::max(1, 1440 / dpi) : 15;
}

}  // namespace

int ScreenTwipsPerPixelX() { return TwipsPerPixel(LOGPIXELSX); }
int ScreenTwipsPerPixelY() { return TwipsPerPixel(LOGPIXELSY); }

}  // namespace launcher
