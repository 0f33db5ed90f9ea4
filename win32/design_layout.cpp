/*
 * Places controls from design coordinates, twips or design pixels, scaled to a dpi. Each control
 * is kept with its place and a fit rule, so that Apply can re-place, re-font and re-fit all of
 * them when the dpi or font changes. Fit rules size a label to its text, make it end before a
 * position, keep it left of a field, or widen a check box to its text. Away from the design dpi, a
 * static or check box also grows taller when its text needs more lines. The free functions measure
 * text in the control's own font, or in the default GUI font when it has none.
 */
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
  // Measuring an empty string gives a height of 0, so the font's line height is used instead.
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
  // The window rectangle comes in screen coordinates and is mapped into the parent's client
  // coordinates.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

}  // namespace

HWND DesignLayout::Make(HWND parent, const wchar_t* class_name, const wchar_t* text, DWORD style,
                        DWORD ex_style, const Place& place, int id, Fit fit) {
  // Scaled at the layout's current dpi. The font is set without a redraw, and the entry is kept so
  // that later Apply calls move the control.
  const RECT r = ToPixels(place, dpi_);
  HWND control = CreateControl(class_name, text, style, ex_style, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, parent, id);
  if (!control) return nullptr;
  if (font_) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  entries_.push_back({control, place, fit});
  return control;
}

void DesignLayout::Add(HWND control, const Place& place, Fit fit) {
  if (!control) return;
  const RECT r = ToPixels(place, dpi_);
  SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (font_) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  entries_.push_back({control, place, fit});
}

// Twips go through TwipsToPixels; any other unit goes through ScalePixels.
int DesignLayout::ToPixels(Unit unit, int value, int dpi) {
  return unit == kTwips ? TwipsToPixels(value, dpi) : ScalePixels(value, dpi);
}

RECT DesignLayout::ToPixels(const Place& place, int dpi) {
  const int left = ToPixels(place.unit, place.left, dpi);
  const int top = ToPixels(place.unit, place.top, dpi);
  return {left, top, left + ToPixels(place.unit, place.width, dpi),
          top + ToPixels(place.unit, place.height, dpi)};
}

void DesignLayout::SetFit(HWND control, Fit fit) {
  for (Entry& entry : entries_) {
    // Every entry for the control is updated. The new rule takes effect only at the next FitAll or
    // Apply.
    if (entry.control == control) entry.fit = fit;
  }
}

void DesignLayout::Fitted(const Entry& entry, int dpi) {
  // fit.at is in the same unit as the control's place.
  const int at = ToPixels(entry.place.unit, entry.fit.at, dpi);
  switch (entry.fit.kind) {
    case kAsPlaced:
      break;
    case kToText:
      FitToText(entry.control);
      break;
    case kEndAt:
      // Ends the label 3 scaled design pixels before at.
      FitFieldLabel(entry.control, at - ScalePixels(3, dpi));
      break;
    case kEndBefore:
      FitToText(entry.control);
      // Sized to its text first, then moved left of its field, but not left of at.
      KeepBefore(entry.control, entry.fit.field, at);
      break;
    case kCheckBoxText:
      FitCheckBox(entry.control, dpi);
      break;
  }
  // At the design's own dpi its heights hold: they are a line of the font
  // there. Sparing the measuring spares the windows' start.
  if (dpi != kDesignDpi) GrowToText(entry.control);
}

void DesignLayout::FitAll() const {
  for (const Entry& entry : entries_) Fitted(entry, dpi_);
}

// Positions and fonts are set first. The fit rules come afterwards because they measure text in
// the new font and read the new rectangles.
void DesignLayout::Apply(int dpi, HFONT font) {
  Use(dpi, font);
  for (const Entry& entry : entries_) {
    const RECT r = ToPixels(entry.place, dpi);
    SetWindowPos(entry.control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (font) SendMessageW(entry.control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    InvalidateRect(entry.control, nullptr, TRUE);
  }
  FitAll();
}

void FitToText(HWND label) {
  const SIZE size = TextSize(label, GetText(label));
  SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(label, nullptr, TRUE);
}

void KeepBefore(HWND label, HWND field, int min_left) {
  RECT text = {}, box = {};
  if (!label || !field || !GetWindowRect(label, &text) || !GetWindowRect(field, &box)) return;
  // The number of pixels by which the label's right edge passes one pixel left of the field. With
  // text.right 120 and box.left 110, overlap is 11, so the label moves to end at 109. The label is
  // left alone when it does not also overlap the field vertically.
  const int overlap = text.right - (box.left - 1);
  if (overlap <= 0 || text.bottom <= box.top || text.top >= box.bottom) return;
  // Overlap is measured in screen coordinates, and the rectangle is mapped into the parent only
  // for positioning.
  MapWindowPoints(nullptr, GetParent(label), reinterpret_cast<POINT*>(&text), 2);
  const int left = static_cast<int>(text.left) - overlap;
  if (left >= min_left) {
    SetWindowPos(label, nullptr, left, text.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  // Its lines wrap in what room there is, and it grows to their height.
  const int width = static_cast<int>(text.right) - overlap - min_left;
  SetWindowPos(label, nullptr, min_left, text.top, std::max(width, 1),
               static_cast<int>(text.bottom - text.top), SWP_NOZORDER | SWP_NOACTIVATE);
  GrowToText(label);
}

void GrowToText(HWND control) {
  // Class names are compared without regard to case. A name longer than the buffer is truncated
  // and then matches neither Static nor Button.
  wchar_t class_name[16] = {};
  GetClassNameW(control, class_name, 16);
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  RECT client = {};
  if (!GetClientRect(control, &client)) return;
  UINT format = DT_EXPANDTABS | DT_CALCRECT;
  int width = client.right;
  if (lstrcmpiW(class_name, L"Static") == 0) {
    const LONG type = style & SS_TYPEMASK;
    if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT) {
      // Wrapping statics are measured with word breaks at their current client width. Non-wrapping
      // statics and check or radio buttons are measured as single or unwrapped lines.
      format |= DT_WORDBREAK;
    } else if (type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE) {
      return;  // no text drawn
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  } else if (lstrcmpiW(class_name, L"Button") == 0) {
    const LONG type = style & BS_TYPEMASK;
    if (type != BS_CHECKBOX && type != BS_AUTOCHECKBOX && type != BS_RADIOBUTTON &&
        type != BS_AUTORADIOBUTTON) {
      return;
    }
    format |= DT_SINGLELINE;
  } else {
    return;
  }
  const std::wstring text = GetText(control);
  if (text.empty()) return;
  WindowDc dc(control);
  if (!dc.get()) return;
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  Selection selected(dc.get(),
                     font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  RECT needed = {0, 0, width, 0};
  DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &needed, format);
  // The control only grows, never shrinks. The outer height rises by exactly the missing client
  // height, so its borders are kept.
  if (needed.bottom <= client.bottom) return;
  RECT outer = {};
  GetWindowRect(control, &outer);
  SetWindowPos(control, nullptr, 0, 0, outer.right - outer.left,
               outer.bottom - outer.top + (needed.bottom - client.bottom),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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
  // The label moves left only as far as it must to end 1 pixel before right, and never left of
  // min_left. With place.left 10, right 100 and min_left 0, a 60-pixel text keeps left at 10. A
  // 95-pixel text moves left to 4, and a 120-pixel text stops at 0.
  const int left = std::max(min_left, std::min<int>(place.left, right - size.cx - 1));
  // No room for all of it: rather its end cut off than a second line that
  // does not show.
  const LONG style = GetWindowLongW(label, GWL_STYLE);
  // Right alignment lines the text's end up at right. When the text is wider than the room, it is
  // drawn left-aligned on one line and its end is cut off.
  const LONG wanted =
      (style & ~SS_TYPEMASK) | (right - left <= size.cx ? SS_LEFTNOWORDWRAP : SS_RIGHT);
  if (wanted != style) SetWindowLongW(label, GWL_STYLE, wanted);
  SetWindowPos(label, nullptr, left, place.top, right - left, place.bottom - place.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win
