#include "win32/design_layout.h"

#include <algorithm>
#include <string>

#include "win32/handles.h"
#include "win32/screen_units.h"
#include "win32/window.h"

namespace win {

namespace {

// The text's size in the control's own font; a text without characters is
// one line high.
SIZE TextSize(HWND control, const std::wstring& text) {
  SIZE size = {0, 0};
  WindowDc dc(control);
  if (!dc.get()) return size;
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  Selection selected(dc.get(),
                     font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
  if (size.cy == 0) {
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc.get(), &metrics);
    size.cy = metrics.tmHeight;
  }
  return size;
}

RECT PlaceInParent(HWND control) {
  RECT place = {};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

}  // namespace

void DesignLayout::Add(HWND control, const Place& place, Fit fit) {
  if (control) entries_.push_back({control, place, std::move(fit)});
}

RECT DesignLayout::ToPixels(const Place& place, int dpi) {
  const auto px = [&place, dpi](int value) {
    return place.unit == kTwips ? TwipsToPixels(value, dpi) : ScalePixels(value, dpi);
  };
  const int left = px(place.left);
  const int top = px(place.top);
  return {left, top, left + px(place.width), top + px(place.height)};
}

void DesignLayout::Apply(int dpi, HFONT font) const {
  for (const Entry& entry : entries_) {
    const RECT r = ToPixels(entry.place, dpi);
    SetWindowPos(entry.control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (font) SendMessageW(entry.control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (entry.fit) entry.fit(entry.control, dpi);
    InvalidateRect(entry.control, nullptr, TRUE);
  }
}

RECT DesignLayout::PlaceOf(HWND control, int dpi) const {
  for (const Entry& entry : entries_) {
    if (entry.control == control) return ToPixels(entry.place, dpi);
  }
  return {};
}

void FitToText(HWND label) {
  const SIZE size = TextSize(label, GetText(label));
  SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(label, nullptr, TRUE);
}

void FitFieldLabel(HWND label, int right, int min_left) {
  if (!label) return;
  const RECT place = PlaceInParent(label);
  const SIZE size = TextSize(label, GetText(label));
  const int left = std::max(min_left, std::min<int>(place.left, right - size.cx - 1));
  // No room for all of it: rather its end cut off than a second line that
  // does not show.
  const LONG style = GetWindowLongW(label, GWL_STYLE);
  const LONG wanted =
      (style & ~SS_TYPEMASK) | (right - left <= size.cx ? SS_LEFTNOWORDWRAP : SS_RIGHT);
  if (wanted != style) SetWindowLongW(label, GWL_STYLE, wanted);
  SetWindowPos(label, nullptr, left, place.top, right - left, place.bottom - place.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win
