#include "creator/win/appearance_controls.h"

#include "creator/win/colour_dialog.h"
#include "win32/dialog.h"
#include "win32/handles.h"
#include "win32/screen_units.h"
#include "win32/system_colour.h"
#include "win32/window.h"

namespace creator {

namespace {

SIZE TextSize(HWND window, HFONT font, const std::wstring& text) {
  SIZE size = {0, 0};
  win::WindowDc dc(window);
  if (!dc.get()) return size;
  win::Selection selected(dc.get(), font);
  GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
  if (size.cy == 0) {
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc.get(), &metrics);
    size.cy = metrics.tmHeight;
  }
  return size;
}

// Wine lets the owner come above the windows it owns (the preview) when a
// modal dialog of the owner closes; Windows keeps them above it. They go back
// on top, without taking the activation.
BOOL CALLBACK RaiseIfOwnedBy(HWND window, LPARAM owner) {
  if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(owner) && IsWindowVisible(window)) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  return TRUE;
}

void RaiseOwnedWindows(HWND owner) {
  EnumThreadWindows(GetCurrentThreadId(), &RaiseIfOwnedBy, reinterpret_cast<LPARAM>(owner));
}

}  // namespace

POINT Placer::At(int left, int top) const {
  return {origin_.x + win::TwipsToPixels(left), origin_.y + win::TwipsToPixels(top)};
}

Placer Placer::Inside(int left, int top) const { return Placer(parent_, font_, At(left, top)); }

Placer Placer::Frame(const wchar_t* caption, int left, int top, int width, int height) const {
  // The frame paints only its line and caption. Transparent, it is left out
  // of the page's clipping, so the page paints the ground inside it.
  Control(L"BUTTON", caption, BS_GROUPBOX, WS_EX_TRANSPARENT, left, top, width, height);
  return Inside(left, top);
}

HWND Placer::Control(const wchar_t* class_name, const wchar_t* text, DWORD style, DWORD ex_style,
                     int left, int top, int width, int height, int id) const {
  const POINT at = At(left, top);
  HWND control =
      win::CreateControl(class_name, text, style | WS_VISIBLE, ex_style, at.x, at.y,
                         win::TwipsToPixels(width), win::TwipsToPixels(height), parent_, id);
  if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return control;
}

HWND Placer::AutoLabel(const wchar_t* text, int left, int top, bool right_aligned) const {
  HWND label = Control(L"STATIC", text, (right_aligned ? SS_RIGHT : SS_LEFT) | SS_NOPREFIX, 0, left,
                       top, 0, 0);
  if (label) FitLabel(label);
  return label;
}

HWND Placer::Label(const wchar_t* text, int left, int top, int width, int height) const {
  return Control(L"STATIC", text, SS_LEFT | SS_NOPREFIX, 0, left, top, width, height);
}

void FitLabel(HWND label) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
  const SIZE size = TextSize(label, font, win::GetText(label));
  SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(label, nullptr, TRUE);
}

void KeepBefore(HWND label, HWND field) {
  RECT text = {}, box = {};
  if (!label || !field || !GetWindowRect(label, &text) || !GetWindowRect(field, &box)) return;
  const int overlap = text.right - (box.left - 1);
  if (overlap <= 0 || text.bottom <= box.top || text.top >= box.bottom) return;
  MapWindowPoints(nullptr, GetParent(label), reinterpret_cast<POINT*>(&text), 2);
  const int left = text.left - overlap < 0 ? 0 : text.left - overlap;
  SetWindowPos(label, nullptr, left, text.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FitCheckBox(HWND check_box) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(check_box, WM_GETFONT, 0, 0));
  const SIZE text = TextSize(check_box, font, win::GetText(check_box));
  // The text starts two edges right of the check mark.
  const int needed =
      GetSystemMetrics(SM_CXMENUCHECK) + 2 * GetSystemMetrics(SM_CXEDGE) + text.cx + 1;
  RECT client = {};
  if (!GetClientRect(check_box, &client) || client.right >= needed) return;
  SetWindowPos(check_box, nullptr, 0, 0, needed, client.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool ColourPicker::Create(const Placer& in, const Design& design, int picker_id) {
  HWND label =
      in.AutoLabel(design.label, design.label_at.x, design.label_at.y, design.label_right_aligned);
  // The label names the box for screen readers; the box paints no text.
  picker_ = in.Control(L"BUTTON", design.label, BS_OWNERDRAW | WS_TABSTOP, 0, design.picker_at.x,
                       design.picker_at.y, 300, 300, picker_id);
  KeepBefore(label, picker_);
  sample_ = in.AutoLabel(L"", design.sample_at.x, design.sample_at.y);
  if (!picker_ || !sample_) return false;
  SetColour(colour_);
  return true;
}

std::wstring ColourPicker::SampleCaption() const { return win::GetText(sample_); }

void ColourPicker::SetColour(document::Colour colour) {
  colour_ = colour;
  InvalidateRect(picker_, nullptr, TRUE);
  win::SetText(sample_, SampleText(row_, colour_));
  FitLabel(sample_);
}

bool ColourPicker::Choose(HWND owner) {
  const std::int32_t chosen = ShowColorDialog(owner);
  RaiseOwnedWindows(owner);
  if (chosen == kNoColour) return false;
  SetColour(static_cast<document::Colour>(chosen));
  return true;
}

void ColourPicker::Draw(const DRAWITEMSTRUCT& item) const {
  RECT box = item.rcItem;
  DrawEdge(item.hDC, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  const COLORREF fill = win::ToColorref(colour_).value_or(GetSysColor(COLOR_BTNFACE));
  win::OwnedBrush brush(CreateSolidBrush(fill));
  FillRect(item.hDC, &box, brush.get());
  if (item.itemState & ODS_FOCUS) {
    InflateRect(&box, -1, -1);
    DrawFocusRect(item.hDC, &box);
  }
}

}  // namespace creator
