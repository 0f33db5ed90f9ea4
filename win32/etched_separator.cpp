/*
 * Draws a disabled child window that holds an etched horizontal line, with an optional caption
 * painted twice, light and then dark, for an engraved look. Create, PlaceAt and SetCaption each
 * end in Layout. Layout measures the caption in the font made for the current dpi, recreates a
 * child etched static after the caption or across the full width, and sets the window's own
 * height. The font is rebuilt only when the dpi changes.
 */
#include "win32/etched_separator.h"

#include "win32/point_font.h"
#include "win32/screen_units.h"

namespace win {

namespace {

// The caption's layers: a light one a pixel right of and below the dark one,
// which gives the engraved look. Pixels at 96 dpi.
constexpr POINT kDarkAt = {0, -2};
constexpr POINT kLightAt = {1, -1};
// The caption band's height at 96 dpi, before the twips adjustment in Layout.
constexpr int kCaptionHeight = 13;
// How far down the band the line sits when there is a caption.
constexpr int kLineTop = 5;
// The space between the caption's end and the line's start.
constexpr int kLineGap = 6;

}  // namespace

bool EtchedSeparator::Create(HWND parent, int x, int y, int width, const std::wstring& caption,
                             int dpi, COLORREF back) {
  caption_ = caption;
  back_ = back;
  back_brush_.reset(CreateSolidBrush(back));
  dpi_ = dpi;
  font_ = PointFont(L"MS Sans Serif", 800, false, dpi_);
  // WS_DISABLED keeps clicks and keys from reaching it. The 2-pixel height is provisional, since
  // Layout sets the real one.
  if (!CreateWin(L"FablinoEtchedSeparator", 0, WS_CHILD | WS_VISIBLE | WS_DISABLED, caption.c_str(),
                 x, y, width, 2, parent, nullptr)) {
    return false;
  }
  Layout();
  return true;
}

void EtchedSeparator::PlaceAt(int x, int y, int width, int dpi) {
  if (!hwnd()) return;
  if (dpi != dpi_) {
    dpi_ = dpi;
    // The caption is measured and drawn in this font, so a new dpi needs a new font before Layout.
    font_ = PointFont(L"MS Sans Serif", 800, false, dpi_);
  }
  SetWindowPos(hwnd(), nullptr, x, y, width, 2, SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void EtchedSeparator::SetCaption(const std::wstring& caption) {
  caption_ = caption;
  if (!hwnd()) return;
  SetWindowTextW(hwnd(), caption.c_str());
  Layout();
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void EtchedSeparator::Layout() {
  RECT client = {};
  GetClientRect(hwnd(), &client);
  const int width = client.right;
  // Layout runs again on every move or caption change. Destroying the old line first keeps lines
  // from piling up.
  if (line_) DestroyWindow(line_);
  int caption_width = 0;
  if (!caption_.empty()) {
    WindowDc dc(hwnd());
    // Declared after `dc`, so the old font is selected back before the DC is released.
    Selection font(dc.get(), font_.get());
    SIZE size = {};
    GetTextExtentPoint32W(dc.get(), caption_.c_str(), static_cast<int>(caption_.size()), &size);
    caption_width = size.cx;
  }
  const auto px = [this](int design) { return ScalePixels(design, dpi_); };
  int line_x = 0, line_y = 0, line_width = width - px(1), height = px(2);
  if (!caption_.empty()) {
    line_x = px(kDarkAt.x) + caption_width + px(kLineGap);
    line_y = px(kLineTop);
    line_width = width - (line_x - px(2));
    // At 96 dpi this is MulDiv(13, 14, 15) = 182 / 15 = 12 pixels.
    height = MulDiv(px(kCaptionHeight), 14, 15);  // 14 twips a caption pixel
  }
  line_ = CreateWindowExW(0, L"Static", L"STATIC", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_ETCHEDHORZ,
                          line_x, line_y, line_width, px(2), hwnd(), nullptr, Instance(), nullptr);
  // SWP_NOMOVE keeps the position given by Create or PlaceAt; only the height changes here.
  SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void EtchedSeparator::Paint(HDC dc) {
  RECT client = {};
  GetClientRect(hwnd(), &client);
  FillRect(dc, &client, back_brush_.get());
  if (caption_.empty()) return;
  Selection font(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);
  const int length = static_cast<int>(caption_.size());
  const auto px = [this](int design) { return ScalePixels(design, dpi_); };
  SetTextColor(dc, RGB(255, 255, 255));
  // The light copy is drawn first, so the dark one lies on top of it and the light one shows only
  // at the offset edge.
  TextOutW(dc, px(kLightAt.x), px(kLightAt.y), caption_.c_str(), length);
  SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
  TextOutW(dc, px(kDarkAt.x), px(kDarkAt.y), caption_.c_str(), length);
}

LRESULT EtchedSeparator::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_ERASEBKGND:
      // Paint fills the whole client area itself, so skipping the erase avoids a flicker.
      return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      PaintWith(hwnd(), msg, wparam, [this](HDC dc) { Paint(dc); });
      return 0;
    case WM_NCDESTROY:
      // The line is a child and is destroyed along with this window, so its stale handle is
      // dropped.
      line_ = nullptr;
      break;
    default:
      break;
  }
  return Default(msg, wparam, lparam);
}

}  // namespace win
