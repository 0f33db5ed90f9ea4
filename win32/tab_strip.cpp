/*
 * Keeps a tab control together with the font it shows. The face, size, boldness and dpi are stored
 * so that SetFont, SetBold and SetDpi can rebuild the font from them. font_ keeps that font alive
 * while the control uses it. AddTab takes a 1-based index, while TabCaption takes the 0-based
 * position. HandleNotify must see TCN_SELCHANGING before TCN_SELCHANGE to report the old and new
 * tabs through TabChanged.
 */
#include "win32/tab_strip.h"

#include <commctrl.h>

#include <vector>

#include "win32/point_font.h"
#include "win32/window.h"

namespace win {

bool TabStrip::Create(HWND parent, int left, int top, int width, int height, int id, int dpi) {
  // dpi_ is stored before the font below is made, so the font gets this dpi's size.
  dpi_ = dpi;
  hwnd_ = CreateControl(WC_TABCONTROLW, L"", WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, left,
                        top, width, height, parent, id);
  if (!hwnd_) return false;
  // The font comes from whatever face, size and boldness the members hold at this point.
  SetFont(face_, hundredths_of_point_, bold_);
  return true;
}

bool TabStrip::AddTab(const std::wstring& caption, int index) {
  if (!hwnd_ || index < 1) return false;
  const int count = TabCount();
  // Index 1 inserts first, and an index past the end appends: with 3 tabs, index 7 gives position
  // 3.
  const int position = index - 1 < count ? index - 1 : count;
  // The caption is copied because TCITEMW takes a non-const pointer.
  std::wstring text = caption;
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = text.data();
  return SendMessageW(hwnd_, TCM_INSERTITEMW, position, reinterpret_cast<LPARAM>(&item)) >= 0;
}

int TabStrip::TabCount() const {
  return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, TCM_GETITEMCOUNT, 0, 0)) : 0;
}

std::wstring TabStrip::TabCaption(int tab) const {
  std::vector<wchar_t> buffer(1024);
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = buffer.data();
  item.cchTextMax = static_cast<int>(buffer.size());
  // Without a control, or when the lookup fails, the caption is empty; a longer caption comes back
  // cut to the 1024-slot buffer.
  if (!hwnd_ || !SendMessageW(hwnd_, TCM_GETITEMW, tab, reinterpret_cast<LPARAM>(&item))) {
    return {};
  }
  return item.pszText;
}

int TabStrip::SelectedTab() const {
  return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, TCM_GETCURSEL, 0, 0)) : -1;
}

void TabStrip::SetFont(const std::wstring& face, int hundredths_of_point, bool bold) {
  face_ = face;
  hundredths_of_point_ = hundredths_of_point;
  bold_ = bold;
  OwnedFont font = PointFont(face_, hundredths_of_point_, bold_, dpi_);
  // A font that cannot be made leaves the old one in use, although the members already hold the
  // new values.
  if (!font) return;
  if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  // The old font goes only once the control no longer uses it.
  font_ = std::move(font);
}

void TabStrip::SetBold(bool bold) {
  // The font is also rebuilt when none exists yet, for instance after an earlier failure.
  if (bold != bold_ || !font_) SetFont(face_, hundredths_of_point_, bold);
}

void TabStrip::SetDpi(int dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  SetFont(face_, hundredths_of_point_, bold_);
}

void TabStrip::SetEnabled(bool enabled) {
  if (hwnd_) EnableWindow(hwnd_, enabled);
}

bool TabStrip::Enabled() const { return hwnd_ && IsWindowEnabled(hwnd_); }

RECT TabStrip::PlaceInParent() const {
  RECT r = {};
  if (!hwnd_) return r;
  GetWindowRect(hwnd_, &r);
  // The screen rectangle's two corners are mapped into the parent's client coordinates.
  MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void TabStrip::Move(int left, int top, int width, int height) {
  if (hwnd_) MoveWindow(hwnd_, left, top, width, height, TRUE);
}

bool TabStrip::HandleNotify(const NMHDR& header) {
  if (!hwnd_ || header.hwndFrom != hwnd_) return false;
  if (header.code == TCN_SELCHANGING) {
    // previous_ is taken before the selection moves, so TCN_SELCHANGE can compare the old tab with
    // the new one.
    previous_ = SelectedTab();
  } else if (header.code == TCN_SELCHANGE) {
    const int next = SelectedTab();
    // TabChanged fires only when it is set and the selection really moved; every notification from
    // this control counts as handled.
    if (TabChanged && next != previous_) TabChanged(previous_, next);
    previous_ = next;
  }
  return true;
}

}  // namespace win
