// PanelScroll: the scrolling panel's arithmetic. The panel thinks in twips
// (its scroll values, its margins); Windows places windows in device pixels,
// which the panel's dpi turns into twips and back. This class takes and gives
// pixels and keeps everything else in twips.
#pragma once

#include <cstdint>
#include <vector>

namespace launcher {

struct PixelRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

struct PixelShift {
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  bool IsZero() const { return dx == 0 && dy == 0; }
};

// One scroll bar's values in twips. Values are 32-bit so that content of any
// length stays reachable.
struct ScrollBarValues {
  std::int32_t min = 0;
  std::int32_t max = 0;
  std::int32_t value = 0;
  std::int32_t small_change = 1;
  std::int32_t large_change = 1;
  bool enabled = false;

  // Assigns `v` held within min..max; true when the value changed.
  bool SetValue(std::int64_t v);
};

// Where the panel's own parts go, in pixels relative to the panel.
struct PanelParts {
  PixelRect pane;     // the background pane, its border outside the visible area
  PixelRect vscroll;  // at the right edge, full height
  PixelRect hscroll;  // just below the visible area, never seen
  PixelRect corner;   // just right of the visible area, never seen
};

// Spacing kept around a child that is scrolled into view, and the reduction
// applied to a child taller (or wider) than the visible area.
constexpr std::int32_t kViewMarginBefore = 50;
constexpr std::int32_t kViewMarginAfter = 75;
constexpr std::int32_t kOversizeReduction = 175;
// Room left after the furthest child, and how far the background pane's
// border lies outside the visible area, in pixels at 96 dpi.
constexpr std::int32_t kContentPaddingPixels = 8;
constexpr std::int32_t kPaneOverhangPixels = 10;

class PanelScroll {
 public:
  // `bar_thickness` is the system's scroll bar thickness in pixels at the
  // panel's `dpi` (15 twips a pixel at 96 dpi).
  PanelScroll(std::int32_t bar_thickness, std::int32_t dpi);

  // The panel moved to a monitor of another dpi. The values stay: in twips
  // they mean the same there. Resize and UpdateRanges follow.
  void SetDpi(std::int32_t bar_thickness, std::int32_t dpi);

  // The panel's client size in pixels; places the parts.
  void Resize(std::int32_t width, std::int32_t height);
  const PanelParts& parts() const { return parts_; }

  // Enables the bars and sets their ranges from the children's current
  // places (pixels, relative to the panel). The children are measured as if
  // not scrolled, so that a recount while scrolled keeps everything reachable.
  void UpdateRanges(const std::vector<PixelRect>& children);

  // How far the children must move (pixels) to follow the bars' values since
  // the last call; afterwards the values count as applied. Pixels are derived
  // from the applied twips each time, so repeated steps never drift.
  PixelShift TakeShift();

  // Where a child placed at (0, 0) without scrolling lies now, in pixels:
  // a child added while scrolled goes at its own place plus this.
  PixelShift ContentOrigin() const { return {-ToPixels(applied_h_), -ToPixels(applied_v_)}; }

  // One mouse-wheel step: vertical by the small change; once the vertical
  // bar is at its end (or has no range), horizontal. True when a value changed.
  bool StepDown();
  bool StepUp();

  // Scrolls so that a child (pixels, relative to the panel) lies inside the
  // visible area with the margins above. True when a value changed.
  bool ScrollIntoView(const PixelRect& child);

  // A bar moved by the user (line, page, thumb): the new value, held in range.
  bool SetVertical(std::int64_t value) { return vertical_.SetValue(value); }
  bool SetHorizontal(std::int64_t value) { return horizontal_.SetValue(value); }

  const ScrollBarValues& vertical() const { return vertical_; }
  const ScrollBarValues& horizontal() const { return horizontal_; }

 private:
  std::int32_t ToPixels(std::int64_t twips) const;
  std::int64_t ToTwips(std::int64_t pixels) const;

  std::int32_t bar_thickness_;
  std::int32_t dpi_;
  std::int32_t width_ = 0;   // twips
  std::int32_t height_ = 0;  // twips
  PanelParts parts_;
  ScrollBarValues horizontal_;
  ScrollBarValues vertical_;
  std::int32_t applied_h_ = 0;  // twips already applied to the children
  std::int32_t applied_v_ = 0;
};

}  // namespace launcher
