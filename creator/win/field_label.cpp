/*
 * Positions a right-aligned field label so that it ends at a given x in its parent's client area.
 * It measures the text in the label's font, or the default GUI font when it has none, and moves
 * the label's left edge to fit, keeping its top and height.
 */
#include "creator/win/field_label.h"

#include <algorithm>

#include "win32/dialog.h"
#include "win32/handles.h"

namespace creator {

void FitFieldLabel(HWND label, int right, int min_left) {
  RECT place = {};
  if (!label || !GetWindowRect(label, &place)) return;
  MapWindowPoints(nullptr, GetParent(label), reinterpret_cast<POINT*>(&place), 2);
  const std::wstring text = win::GetText(label);
  SIZE size = {};
  {
    win::WindowDc dc(label);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    win::Selection selected(dc.get(),
                            font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
  }
  // For a right edge at 960 and text 100 wide: left at 900 gives min(900, 859) = 859, 101 wide;
  // with min_left 900 it stays 900, only 60 wide, so the text is cut.
  const int left = std::max(min_left, std::min<int>(place.left, right - size.cx - 1));
  if (right - left <= size.cx) {
    // No room for all of it: rather its end cut off than a second line
    // that does not show.
    const LONG style = GetWindowLongW(label, GWL_STYLE);
    SetWindowLongW(label, GWL_STYLE, (style & ~SS_TYPEMASK) | SS_LEFTNOWORDWRAP);
  }
  SetWindowPos(label, nullptr, left, place.top, right - left, place.bottom - place.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace creator
