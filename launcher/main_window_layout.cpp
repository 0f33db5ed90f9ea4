/*
 * Converts the window's twips design into device pixels at a given dpi. MainWindowAt converts each
 * design place on its own. The panel is the exception: it comes from the already converted tab
 * strip, not from kPanelPlace, so it follows the strip's pixel rounding.
 */
#include "launcher/main_window_layout.h"

#include "win32/screen_units.h"

namespace launcher {

Place ToPixels(const Place& twips, int dpi) {
  return {win::TwipsToPixels(twips.left, dpi), win::TwipsToPixels(twips.top, dpi),
          win::TwipsToPixels(twips.width, dpi), win::TwipsToPixels(twips.height, dpi)};
}

Place PanelOverTabStrip(const Place& tab_strip, int dpi) {
  // The offsets are design pixels at 96 dpi, scaled to `dpi`, not twips.
  const auto px = [dpi](int design) { return win::ScalePixels(design, dpi); };
  return {tab_strip.left + px(2), tab_strip.top + px(21), tab_strip.width - px(6),
          tab_strip.height - px(25)};
}

MainWindowLayout MainWindowAt(int dpi) {
  MainWindowLayout layout;
  layout.client_width = win::TwipsToPixels(kClientWidthTwips, dpi);
  layout.client_height = win::TwipsToPixels(kClientHeightTwips, dpi);
  layout.disk_info = ToPixels(kDiskInfoPlace, dpi);
  layout.tab_strip = ToPixels(kTabStripPlace, dpi);
  layout.panel = PanelOverTabStrip(layout.tab_strip, dpi);
  layout.text1 = ToPixels(kText1Place, dpi);
  layout.template_box = ToPixels(kTemplateBoxPlace, dpi);
  return layout;
}

}  // namespace launcher
