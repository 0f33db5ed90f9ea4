#include "win32/design_layout.h"

#include <algorithm>
#include <string>

#include "win32/handles.h"
#include "win32/screen_units.h"
#include "win32/window.h"
#include "win32/window_dpi.h"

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

void DesignLayout::SetFit(HWND control, Fit fit) {
  for (Entry& entry : entries_) {
    if (entry.control == control) entry.fit = std::move(fit);
  }
}

void DesignLayout::Apply(int dpi, HFONT font) const {
  for (const Entry& entry : entries_) {
    const RECT r = ToPixels(entry.place, dpi);
    SetWindowPos(entry.control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (font) SendMessageW(entry.control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    InvalidateRect(entry.control, nullptr, TRUE);
  }
  for (const Entry& entry : entries_) {
    if (entry.fit) entry.fit(entry.control, dpi);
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

void KeepBefore(HWND label, HWND field) {
  RECT text = {}, box = {};
  if (!label || !field || !GetWindowRect(label, &text) || !GetWindowRect(field, &box)) return;
  const int overlap = text.right - (box.left - 1);
  if (overlap <= 0 || text.bottom <= box.top || text.top >= box.bottom) return;
  MapWindowPoints(nullptr, GetParent(label), reinterpret_cast<POINT*>(&text), 2);
  const int left = std::max(0, static_cast<int>(text.left) - overlap);
  SetWindowPos(label, nullptr, left, text.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FitCheckBox(HWND check_box, int dpi) {
  const SIZE text = TextSize(check_box, GetText(check_box));
  // The text starts two edges right of the check mark.
  const int needed = MetricAt(SM_CXMENUCHECK, dpi) + 2 * MetricAt(SM_CXEDGE, dpi) + text.cx + 1;
  RECT client = {};
  if (!GetClientRect(check_box, &client) || client.right >= needed) return;
  SetWindowPos(check_box, nullptr, 0, 0, needed, client.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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
