#include "driver/display_scale.h"

#include <cstdlib>

namespace ui {

namespace {

std::string Show(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

}  // namespace

int DisplayDpi() {
  static const int dpi = [] {
    HDC screen = GetDC(nullptr);
    const int read = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return read > 0 ? read : 96;
  }();
  return dpi;
}

bool PlaceIsScaled(const RECT& shown, const RECT& design, std::string* why) {
  const int dpi = DisplayDpi();
  const int edge = dpi == 96 ? 0 : 1;
  const int size = dpi == 96 ? 0 : 2;
  auto off = [dpi](LONG got, LONG design_value, int allowed) {
    return std::abs(got * 96 - design_value * dpi) > allowed * 96;
  };
  const bool scaled = !off(shown.left, design.left, edge) && !off(shown.top, design.top, edge) &&
                      !off(shown.right - shown.left, design.right - design.left, size) &&
                      !off(shown.bottom - shown.top, design.bottom - design.top, size);
  if (!scaled && why) {
    *why = Show(shown) + " is not " + Show(design) + " at " + std::to_string(dpi) + " dpi";
  }
  return scaled;
}

}  // namespace ui
