#include "itembox/win/shared_gdi.h"

#include <algorithm>
#include <array>

#include "win32/handles.h"

namespace itembox {

namespace {

// 8.25 pt at the screen's resolution.
int FontHeight() {
  win::WindowDc screen(nullptr);
  return -MulDiv(825, GetDeviceCaps(screen.get(), LOGPIXELSY), 7200);
}

HFONT MakeTahoma(int weight, BYTE charset) {
  LOGFONTW font = {};
  font.lfHeight = FontHeight();
  font.lfWeight = weight;
  font.lfCharSet = charset;
  font.lfQuality = DEFAULT_QUALITY;
  lstrcpynW(font.lfFaceName, L"Tahoma", LF_FACESIZE);
  return CreateFontIndirectW(&font);
}

class Buffer {
 public:
  Buffer() = default;
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer() { Release(); }

  HDC Get(int width, int height) {
    if (dc_ && width <= width_ && height <= height_) return dc_.get();
    Release();
    win::WindowDc screen(nullptr);
    dc_.reset(CreateCompatibleDC(screen.get()));
    width_ = std::max(width, 320);
    height_ = std::max(height, 130);
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), width_, height_));
    if (!dc_ || !bitmap_) {
      Release();
      return nullptr;
    }
    selection_ = SelectObject(dc_.get(), bitmap_.get());
    return dc_.get();
  }

 private:
  void Release() {
    if (dc_ && selection_) SelectObject(dc_.get(), selection_);
    selection_ = nullptr;
    bitmap_.reset();
    dc_.reset();
    width_ = height_ = 0;
  }
  win::OwnedMemoryDc dc_;
  win::OwnedBitmap bitmap_;
  HGDIOBJ selection_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// One painted strip.
class Strip {
 public:
  bool Holds(const std::vector<COLORREF>& lines, int width) const {
    return dc_ && width == width_ && lines == lines_;
  }
  HDC Paint(const std::vector<COLORREF>& lines, int width) {
    Release();
    win::WindowDc screen(nullptr);
    dc_.reset(CreateCompatibleDC(screen.get()));
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), width, static_cast<int>(lines.size())));
    if (!dc_ || !bitmap_) {
      Release();
      return nullptr;
    }
    selection_ = SelectObject(dc_.get(), bitmap_.get());
    for (std::size_t y = 0; y < lines.size(); ++y) {
      const RECT row = {0, static_cast<LONG>(y), width, static_cast<LONG>(y + 1)};
      SetBkColor(dc_.get(), lines[y]);
      ExtTextOutW(dc_.get(), 0, 0, ETO_OPAQUE, &row, nullptr, 0, nullptr);
    }
    lines_ = lines;
    width_ = width;
    return dc_.get();
  }
  HDC dc() const { return dc_.get(); }
  Strip() = default;
  Strip(const Strip&) = delete;
  Strip& operator=(const Strip&) = delete;
  ~Strip() { Release(); }

 private:
  void Release() {
    if (dc_ && selection_) SelectObject(dc_.get(), selection_);
    selection_ = nullptr;
    bitmap_.reset();
    dc_.reset();
    lines_.clear();
    width_ = 0;
  }
  win::OwnedMemoryDc dc_;
  win::OwnedBitmap bitmap_;
  HGDIOBJ selection_ = nullptr;
  std::vector<COLORREF> lines_;
  int width_ = 0;
};

}  // namespace

HFONT ControlFont() {
  static win::OwnedFont font(MakeTahoma(FW_NORMAL, DEFAULT_CHARSET));
  return font.get();
}

HFONT TitleFont() {
  static win::OwnedFont font(MakeTahoma(FW_BOLD, EASTEUROPE_CHARSET));
  return font.get();
}

SIZE MeasureTitle(const std::wstring& text) {
  static win::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
  RECT rect = {0, 0, 0, 0};
  if (!dc) return {0, 0};
  win::Selection font(dc.get(), TitleFont());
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
  static Buffer buffer;
  return buffer.Get(width, height);
}

}  // namespace itembox
