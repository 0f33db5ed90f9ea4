// The main window's design: its client size and the places of its children,
// in twips as designed, and where they go at a window's dpi, the item panel
// over the tab strip's display area included.
#pragma once

namespace launcher {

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
// How far right of the window the panel waits while a tab's boxes are made.
inline constexpr int kPanelAwayTwips = 500;

// A place in twips, in device pixels at `dpi`.
Place ToPixels(const Place& twips, int dpi);

// The item panel's place over the tab strip's display area (both in device
// pixels at `dpi`): 2 px in from the left, 21 px down from the top, 6 px
// narrower and 25 px lower, as the design gives them at 96 dpi.
Place PanelOverTabStrip(const Place& tab_strip, int dpi);

// Every place of the window at `dpi`, in device pixels.
struct MainWindowLayout {
  int client_width = 0;
  int client_height = 0;
  Place disk_info;
  Place tab_strip;
  Place panel;  // over the tab strip's display area
  Place text1;
  Place template_box;  // in the panel
};
MainWindowLayout MainWindowAt(int dpi);

}  // namespace launcher
