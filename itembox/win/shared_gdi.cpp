#include "itembox/win/shared_gdi.h"

#include <algorithm>
#include <array>
#include <utility>

#include "win32/handles.h"
#include "win32/memory_picture.h"
#include "win32/point_font.h"

namespace itembox {

namespace {

// One font at each dpi asked for.
class FontsByDpi {
 public:
  FontsByDpi(bool bold, BYTE charset) : bold_(bold), charset_(charset) {}
  HFONT At(int dpi) {
    for (const auto& [made_for, font] : fonts_) {
      if (made_for == dpi) return font.get();
    }
    fonts_.emplace_back(dpi, win::PointFont(L"Tahoma", 825, bold_, dpi, charset_));
    return fonts_.back().second.get();
  }

 private:
  bool bold_;
  BYTE charset_;
  std::vector<std::pair<int, win::OwnedFont>> fonts_;
};

// One painted strip.
class Strip {
 public:
  bool Holds(const std::vector<COLORREF>& lines, int width) const {
    return picture_.dc() && width == picture_.width() && lines == lines_;
  }
  HDC Paint(const std::vector<COLORREF>& lines, int width) {
    lines_.clear();
    if (!picture_.MakeLikeScreen(width, static_cast<int>(lines.size()))) return nullptr;
    for (std::size_t y = 0; y < lines.size(); ++y) {
      const RECT row = {0, static_cast<LONG>(y), width, static_cast<LONG>(y + 1)};
      SetBkColor(picture_.dc(), lines[y]);
      ExtTextOutW(picture_.dc(), 0, 0, ETO_OPAQUE, &row, nullptr, 0, nullptr);
    }
    lines_ = lines;
    return picture_.dc();
  }
  HDC dc() const { return picture_.dc(); }

 private:
  win::MemoryPicture picture_;
  std::vector<COLORREF> lines_;
};

}  // namespace

HFONT ControlFont(int dpi) {
  static FontsByDpi fonts(false, DEFAULT_CHARSET);
  return fonts.At(dpi);
}

HFONT TitleFont(int dpi) {
  static FontsByDpi fonts(true, EASTEUROPE_CHARSET);
  return fonts.At(dpi);
}

SIZE MeasureTitle(const std::wstring& text, int dpi) {
  static win::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
  RECT rect = {0, 0, 0, 0};
  if (!dc) return {0, 0};
  win::Selection font(dc.get(), TitleFont(dpi));
  // A label keeps one line's height even when its caption is empty.
  DrawTextW(dc.get(), text.empty() ? L" " : text.c_str(), -1, &rect,
            DT_CALCRECT | DT_NOPREFIX | DT_LEFT | DT_TOP);
  return {text.empty() ? 0 : rect.right - rect.left, rect.bottom - rect.top};
}

HDC ColourStrip(const std::vector<COLORREF>& lines, int width) {
  // A few strips: the launcher's boxes all share one header, the creator's
  // preview has a header or a body and goes through the themes.
  static std::array<Strip, 4> strips;
  static std::size_t next = 0;
  if (lines.empty() || width <= 0) return nullptr;
  for (const Strip& strip : strips) {
    if (strip.Holds(lines, width)) return strip.dc();
  }
  Strip& strip = strips[next];
  next = (next + 1) % strips.size();
  return strip.Paint(lines, width);
}

HDC BackBuffer(int width, int height) {
  // Kept and grown when needed; at least the size of a launcher box.
  static win::MemoryPicture buffer;
  if (buffer.dc() && width <= buffer.width() && height <= buffer.height()) return buffer.dc();
  return buffer.MakeLikeScreen(std::max(width, 320), std::max(height, 130)) ? buffer.dc() : nullptr;
}

}  // namespace itembox
