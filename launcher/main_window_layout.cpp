#include "launcher/main_window_layout.h"

namespace launcher {

int TwipsToPixels(int twips) {
  const int half = kTwipsPerPixel / 2;
  return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

Place ToPixels(const Place& twips) {
  return {TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
          TwipsToPixels(twips.height)};
}

Place PanelOverTabStrip(const Place& tab_strip) {
  return {tab_strip.left + 2, tab_strip.top + 21, tab_strip.width - 6, tab_strip.height - 25};
}

}  // namespace launcher
