// Painting the parts that the item box draws itself, from its state.
#include <algorithm>

#include "itembox/win/item_box.h"
#include "itembox/win/shared_gdi.h"

namespace itembox {

namespace {

void Fill(HDC dc, int left, int top, int width, int height, COLORREF colour) {
  const RECT area = {left, top, left + width, top + height};
  SetBkColor(dc, colour);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

// Row y of `area` in lines[y], as far as both go.
void PaintLines(HDC dc, const std::vector<COLORREF>& lines, const Rect& area) {
  const int rows = std::min(area.height, static_cast<int>(lines.size()));
  if (rows <= 0) return;
  if (HDC strip = ColourStrip(lines, area.width)) {
    BitBlt(dc, area.left, area.top, area.width, rows, strip, 0, 0, SRCCOPY);
    return;
  }
  for (int y = 0; y < rows; ++y) {
    Fill(dc, area.left, area.top + y, area.width, 1, lines[static_cast<std::size_t>(y)]);
  }
}

}  // namespace

void ItemBox::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd(), &ps);
  LoadPendingImage(ps.rcPaint);
  RECT client;
  GetClientRect(hwnd(), &client);
  // Painted off the screen first, so the box never flickers through its layers.
  if (HDC back = BackBuffer(client.right, client.bottom)) {
    const int saved = SaveDC(back);
    IntersectClipRect(back, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom);
    Paint(back);
    RestoreDC(back, saved);
    BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
           ps.rcPaint.bottom - ps.rcPaint.top, back, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
  } else {
    Paint(dc);
  }
  EndPaint(hwnd(), &ps);
}

// Paints only the layers that reach into `dc`'s clipping box: the themed
// buttons ask for the box behind them each time they paint, and most of a
// repaint is one part of the box.
void ItemBox::Paint(HDC dc) const {
  RECT client, clip;
  GetClientRect(hwnd(), &client);
  if (GetClipBox(dc, &clip) == NULLREGION) return;
  auto reaches = [&clip](const Rect& r) {
    const RECT area = ToRect(r);
    RECT common;
    return IntersectRect(&common, &area, &clip) != FALSE;
  };
  const int saved = SaveDC(dc);
  Fill(dc, 0, 0, client.right, client.bottom, box_back_);
  PaintLines(dc, body_lines_, {0, 0, client.right, client.bottom});
  if (header_shown_ && reaches(header_)) PaintHeader(dc);
  if (reaches(image_) && image_part_ == ImagePart::kPicture) {
    Fill(dc, image_.left, image_.top, image_.width, image_.height, image_back_);
    picture_.Draw(dc, image_.left, image_.top);
  } else if (reaches(image_)) {
    alpha_image_.Draw(dc, image_.left, image_.top);
  }
  if (border_shown_ && border_.width > 0 && border_.height > 0) {
    const int line = OutlineWidth(dpi_);
    Fill(dc, border_.left, border_.top, border_.width, line, border_colour_);
    Fill(dc, border_.left, border_.bottom() - line, border_.width, line, border_colour_);
    Fill(dc, border_.left, border_.top, line, border_.height, border_colour_);
    Fill(dc, border_.right() - line, border_.top, line, border_.height, border_colour_);
  }
  RestoreDC(dc, saved);
}

void ItemBox::PaintHeader(HDC dc) const {
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, header_.left, header_.top, header_.right(), header_.bottom());
  if (header_lines_.empty()) {
    // A header never painted shows a picture box's own colour.
    Fill(dc, header_.left, header_.top, header_.width, header_.height, GetSysColor(COLOR_BTNFACE));
  }
  PaintLines(dc, header_lines_, header_);
  SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, title_colour_);
  SelectObject(dc, TitleFont(dpi_));
  RECT title = ToRect(TitleRect());
  DrawTextW(dc, title_.c_str(), -1, &title, DT_NOPREFIX | DT_LEFT | DT_TOP | DT_NOCLIP);
  RestoreDC(dc, saved);
}

LRESULT ItemBox::PartColours(HDC dc, HWND part) const {
  COLORREF back = box_back_;
  if (part == description_) {
    back = description_back_;
    ::SetTextColor(dc, description_text_);
  } else if (part == mask_) {
    back = mask_back_;
  }
  SetBkColor(dc, back);
  SetDCBrushColor(dc, back);
  return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

}  // namespace itembox
