#include "win32/tab_strip.h"

#include <commctrl.h>

#include <vector>

#include "win32/point_font.h"
#include "win32/window.h"

namespace win {

TabStrip::~TabStrip() {
  if (cover_ && IsWindow(hwnd_)) RemoveWindowSubclass(hwnd_, &TabStrip::PaintProc, 0);
}

bool TabStrip::Create(HWND parent, int left, int top, int width, int height, int id, int dpi) {
  dpi_ = dpi;
  hwnd_ = CreateControl(WC_TABCONTROLW, L"", WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, left,
                        top, width, height, parent, id);
  if (!hwnd_) return false;
  SetFont(face_, hundredths_of_point_, bold_);
  return true;
}

bool TabStrip::AddTab(const std::wstring& caption, int index) {
  if (!hwnd_ || index < 1) return false;
  const int count = TabCount();
  const int position = index - 1 < count ? index - 1 : count;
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
  if (!font) return;
  if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  // The old font goes only once the control no longer uses it.
  font_ = std::move(font);
}

void TabStrip::SetBold(bool bold) {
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
  MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void TabStrip::Move(int left, int top, int width, int height) {
  if (hwnd_) MoveWindow(hwnd_, left, top, width, height, TRUE);
}

void TabStrip::PaintAround(HWND cover) {
  if (!hwnd_) return;
  if (!cover_ && cover) {
    SetWindowSubclass(hwnd_, &TabStrip::PaintProc, 0, reinterpret_cast<DWORD_PTR>(this));
  }
  if (cover_ && !cover) RemoveWindowSubclass(hwnd_, &TabStrip::PaintProc, 0);
  cover_ = cover;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

LRESULT CALLBACK TabStrip::PaintProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                     DWORD_PTR data) {
  auto* strip = reinterpret_cast<TabStrip*>(data);
  if (msg == WM_PAINT && wparam == 0 && IsWindowVisible(strip->cover_)) {
    RECT covered;
    GetWindowRect(strip->cover_, &covered);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&covered), 2);
    strip->PaintUncovered(covered);
    return 0;
  }
  if (msg == WM_NCDESTROY) RemoveWindowSubclass(hwnd, &TabStrip::PaintProc, 0);
  return DefSubclassProc(hwnd, msg, wparam, lparam);
}

// The strip as the system paints it, one band around the cover at a time: a
// band clips the page to itself, and the system then draws only that much of
// it. Painted whole, the page would be drawn first and clipped after.
void TabStrip::PaintUncovered(RECT covered) {
  RECT client;
  GetClientRect(hwnd_, &client);
  if (!IntersectRect(&covered, &covered, &client)) {
    DefSubclassProc(hwnd_, WM_PAINT, 0, 0);
    return;
  }
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  if (!dc) return;
  const RECT bands[] = {
      {client.left, client.top, client.right, covered.top},
      {client.left, covered.top, covered.left, covered.bottom},
      {covered.right, covered.top, client.right, covered.bottom},
      {client.left, covered.bottom, client.right, client.bottom},
  };
  for (const RECT& band : bands) {
    RECT part;
    if (!IntersectRect(&part, &band, &ps.rcPaint)) continue;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, part.left, part.top, part.right, part.bottom);
    DefSubclassProc(hwnd_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    RestoreDC(dc, saved);
  }
  EndPaint(hwnd_, &ps);
}

bool TabStrip::HandleNotify(const NMHDR& header) {
  if (!hwnd_ || header.hwndFrom != hwnd_) return false;
  if (header.code == TCN_SELCHANGING) {
    previous_ = SelectedTab();
  } else if (header.code == TCN_SELCHANGE) {
    const int next = SelectedTab();
    if (TabChanged && next != previous_) TabChanged(previous_, next);
    previous_ = next;
  }
  return true;
}

}  // namespace win
