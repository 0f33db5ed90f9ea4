// The main window's design: its client size and the places of its children,
// in twips as designed, and the arithmetic that puts the item panel over the
// tab strip's display area.
#pragma once

namespace launcher {

inline constexpr int kTwipsPerPixel = 15;

// A place in the parent's client area: left, top, width, height.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Place& a, const Place& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  }
};

// Design places, in twips.
inline constexpr int kClientWidthTwips = 11250;
inline constexpr int kClientHeightTwips = 8160;
inline constexpr Place kDiskInfoPlace{120, 120, 3135, 735};
inline constexpr Place kPanelPlace{120, 1395, 11055, 6615};
inline constexpr Place kTemplateBoxPlace{360, 360, 4815, 1935};  // inside the panel
inline constexpr Place kTabStripPlace{120, 1080, 11055, 6975};
inline constexpr Place kText1Place{3360, 120, 7815, 735};

// Twips to pixels at 96 dots per inch, to the nearest pixel.
int TwipsToPixels(int twips);
Place ToPixels(const Place& twips);

// The item panel's place over the tab strip's display area (both in pixels):
// 2 px in from the left, 21 px down from the top, 6 px narrower and 25 px lower.
Place PanelOverTabStrip(const Place& tab_strip);

}  // namespace launcher
