#include "creator/win/appearance_controls.h"

#include "creator/win/colour_dialog.h"
#include "win32/handles.h"
#include "win32/screen_units.h"
#include "win32/system_colour.h"
#include "win32/window.h"

namespace creator {

namespace {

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

Placer Placer::Inside(int left, int top) const {
  return Placer(parent_, *layout_, {origin_.x + left, origin_.y + top});
}

Placer Placer::Frame(const wchar_t* caption, int left, int top, int width, int height) const {
  // The frame paints only its line and caption. Transparent, it is left out
  // of the page's clipping, so the page paints the ground inside it.
  Control(L"BUTTON", caption, BS_GROUPBOX, WS_EX_TRANSPARENT, left, top, width, height);
  return Inside(left, top);
}

HWND Placer::Control(const wchar_t* class_name, const wchar_t* text, DWORD style, DWORD ex_style,
                     int left, int top, int width, int height, int id,
                     win::DesignLayout::Fit fit) const {
  return layout_->Make(parent_, class_name, text, style | WS_VISIBLE, ex_style,
                       win::DesignLayout::Twips(origin_.x + left, origin_.y + top, width, height),
                       id, fit);
}

HWND Placer::AutoLabel(const wchar_t* text, int left, int top, bool right_aligned) const {
  return Control(L"STATIC", text, (right_aligned ? SS_RIGHT : SS_LEFT) | SS_NOPREFIX, 0, left, top,
                 0, 0, 0, {win::DesignLayout::kToText});
}

HWND Placer::Label(const wchar_t* text, int left, int top, int width, int height) const {
  return Control(L"STATIC", text, SS_LEFT | SS_NOPREFIX, 0, left, top, width, height);
}

void Placer::KeepBefore(HWND label, HWND field) const {
  // No further left than the frame that holds them.
  layout_->SetFit(label, {win::DesignLayout::kEndBefore, origin_.x, field});
}

bool ColourPicker::Create(const Placer& in, const Design& design, int picker_id) {
  HWND label =
      in.AutoLabel(design.label, design.label_at.x, design.label_at.y, design.label_right_aligned);
  // The label names the box for screen readers; the box paints no text.
  picker_ = in.Control(L"BUTTON", design.label, BS_OWNERDRAW | WS_TABSTOP, 0, design.picker_at.x,
                       design.picker_at.y, 300, 300, picker_id);
  in.KeepBefore(label, picker_);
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
  win::FitToText(sample_);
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
