#include "launcher/scroll_math.h"

#include <algorithm>
#include <limits>

#include "document/rounding.h"
#include "win32/screen_units.h"

namespace launcher {

namespace {

std::int32_t Narrow(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A bar's page and step: the bar refuses anything below 1.
void SetChanges(ScrollBarValues& bar, std::int64_t large) {
  bar.large_change = Narrow(std::max<std::int64_t>(large, 1));
  bar.small_change =
      Narrow(std::max<std::int64_t>(document::DivideRoundingToEven(bar.large_change, 10), 1));
}

// One wheel step on the horizontal bar, landing exactly on its end when a
// full step would pass it.
void StepHorizontal(ScrollBarValues& h, bool forward) {
  if (forward) {
    if (std::int64_t{h.max} - h.small_change < h.value) {
      h.SetValue(h.max);
    } else {
      h.SetValue(std::int64_t{h.value} + h.small_change);
    }
  } else if (h.value < h.small_change) {
    h.SetValue(h.min);
  } else {
    h.SetValue(std::int64_t{h.value} - h.small_change);
  }
}

}  // namespace

bool ScrollBarValues::SetValue(std::int64_t v) {
  const std::int32_t held = Narrow(std::clamp<std::int64_t>(v, min, std::max(min, max)));
  if (held == value) return false;
  value = held;
  return true;
}

PanelScroll::PanelScroll(std::int32_t bar_thickness, std::int32_t dpi)
    : bar_thickness_(std::max(bar_thickness, 0)), dpi_(std::max(dpi, 1)) {}

void PanelScroll::SetDpi(std::int32_t bar_thickness, std::int32_t dpi) {
  bar_thickness_ = std::max(bar_thickness, 0);
  dpi_ = std::max(dpi, 1);
  // What was applied is in twips: the children are placed anew for the new
  // dpi, so none of it is applied there yet.
  applied_h_ = 0;
  applied_v_ = 0;
}

std::int32_t PanelScroll::ToPixels(std::int64_t twips) const {
  return Narrow(win::TwipsToPixels(Narrow(twips), dpi_));
}

std::int64_t PanelScroll::ToTwips(std::int64_t pixels) const {
  return win::PixelsToTwips(Narrow(pixels), dpi_);
}

void PanelScroll::Resize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  width_ = Narrow(ToTwips(width));
  height_ = Narrow(ToTwips(height));
  const std::int32_t t = bar_thickness_;
  // The pane's own border lies outside the visible area on every side.
  const std::int32_t out = win::ScalePixels(kPaneOverhangPixels, dpi_);
  parts_.pane = {-out, -out, width + 2 * out, height + 2 * out};
  parts_.vscroll = {width - t, 0, t, height};
  parts_.hscroll = {0, height + t, width - t, t};
  parts_.corner = {width + t, height - t, t, t};
}

void PanelScroll::UpdateRanges(const std::vector<PixelRect>& children) {
  // Measured where the children would be without scrolling.
  const std::int64_t shift_x = ToPixels(applied_h_);
  const std::int64_t shift_y = ToPixels(applied_v_);
  const std::int64_t padding = win::ScalePixels(kContentPaddingPixels, dpi_);
  std::int64_t content_width = 0;
  std::int64_t content_height = 0;
  for (const PixelRect& c : children) {
    content_width = std::max(content_width, ToTwips(c.left + shift_x + c.width + padding));
    content_height = std::max(content_height, ToTwips(c.top + shift_y + c.height + padding));
  }
  const std::int64_t bar_width = ToTwips(bar_thickness_);
  const std::int64_t bar_height = ToTwips(bar_thickness_);
  const std::int64_t visible_width = width_ - bar_width;
  // The horizontal bar's thickness counts although that bar is never seen,
  // so the content can scroll that much further than the visible height.
  const std::int64_t visible_height = height_ - bar_height;
  if (content_width <= 0) content_width = visible_width;
  if (content_height <= 0) content_height = visible_height;

  horizontal_.enabled = content_width > visible_width;
  vertical_.enabled = content_height > visible_height;

  if (horizontal_.enabled) {
    horizontal_.max = Narrow(content_width - visible_width);
    if (horizontal_.value > horizontal_.max) horizontal_.value = horizontal_.max;
    SetChanges(horizontal_, horizontal_.max > visible_width ? visible_width : horizontal_.max);
  } else {
    horizontal_.max = 0;
    horizontal_.value = 0;
  }
  if (vertical_.enabled) {
    vertical_.max = Narrow(content_height - visible_height);
    // The vertical bar spans the whole height, so its page is always the
    // visible height.
    SetChanges(vertical_, visible_height);
    if (vertical_.value > vertical_.max) vertical_.value = vertical_.max;
  } else {
    vertical_.max = 0;
    vertical_.value = 0;
  }
}

PixelShift PanelScroll::TakeShift() {
  PixelShift shift;
  shift.dx = ToPixels(applied_h_) - ToPixels(horizontal_.value);
  shift.dy = ToPixels(applied_v_) - ToPixels(vertical_.value);
  applied_h_ = horizontal_.value;
  applied_v_ = vertical_.value;
  return shift;
}

bool PanelScroll::StepDown() {
  const ScrollBarValues before_h = horizontal_;
  const ScrollBarValues before_v = vertical_;
  ScrollBarValues& v = vertical_;
  if (v.value <= std::int64_t{v.max} - v.small_change) {
    v.SetValue(std::int64_t{v.value} + v.small_change);
  } else if (v.value == v.max) {
    StepHorizontal(horizontal_, true);
  } else {
    v.SetValue(v.max);
  }
  return before_h.value != horizontal_.value || before_v.value != vertical_.value;
}

bool PanelScroll::StepUp() {
  const ScrollBarValues before_h = horizontal_;
  const ScrollBarValues before_v = vertical_;
  ScrollBarValues& v = vertical_;
  if (v.value >= v.small_change) {
    v.SetValue(std::int64_t{v.value} - v.small_change);
  } else if (v.value == v.min) {
    StepHorizontal(horizontal_, false);
  } else {
    v.SetValue(v.min);
  }
  return before_h.value != horizontal_.value || before_v.value != vertical_.value;
}

namespace {

// The change of one bar's value that brings [start, start + extent) inside
// [0, visible) with the margins; 0 when it is already there.
std::int64_t IntoViewDelta(std::int64_t start, std::int64_t extent, std::int64_t visible) {
  if (start - kViewMarginBefore < 0) return start - kViewMarginBefore;
  if (extent > visible) extent = visible - kOversizeReduction;
  const std::int64_t end = start + extent + kViewMarginAfter;
  return end > visible ? end - visible : 0;
}

}  // namespace

bool PanelScroll::ScrollIntoView(const PixelRect& child) {
  // The child's place in twips under the current values (not the pixels it
  // was rounded to), so that the margins come out exact.
  const std::int64_t top =
      ToTwips(child.top + std::int64_t{ToPixels(applied_v_)}) - vertical_.value;
  const std::int64_t left =
      ToTwips(child.left + std::int64_t{ToPixels(applied_h_)}) - horizontal_.value;
  const std::int64_t visible_height = height_;
  const std::int64_t visible_width = width_ - ToTwips(bar_thickness_);

  bool changed = false;
  const std::int64_t dv = IntoViewDelta(top, ToTwips(child.height), visible_height);
  if (dv != 0) changed |= vertical_.SetValue(std::int64_t{vertical_.value} + dv);
  const std::int64_t dh = IntoViewDelta(left, ToTwips(child.width), visible_width);
  if (dh != 0) changed |= horizontal_.SetValue(std::int64_t{horizontal_.value} + dh);
  return changed;
}

}  // namespace launcher
